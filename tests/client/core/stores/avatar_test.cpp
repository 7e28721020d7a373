/*
 * Puts good, broken and oversized picture files through the avatar store and checks which problem
 * is named and which picture remains. Avatar writes bytes to one oddly named file and imports it;
 * AvatarPicker adds fake dialog programs that print that file's path. A pick ends in one of three
 * callbacks, which note the result in outcome, while Pick steps frames until it is over.
 * Restarting the stores shows that a picture comes from disk, not from memory.
 */
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "client/core/stores/avatar_file_picker.h"
#include "client/core/stores/avatar_local_store.h"
#include "platform/io/files.h"
#include "platform/render/texture.h"
#include "tests/client/core/stores/stores_test.h"
#include "tests/client/harness/fake_programs.h"

namespace kvr {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using enum ProblemaDeAvatar;

Bytes Png(int width, int height) {
    return EncodePng(Image(width, height));
}

Bytes Resized(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// A Huffman table, then a frame header or whatever else the marker says, and no picture.
Bytes JpegHeader(std::uint8_t marker, std::uint8_t height) {
    // The table's marker 0xC4 lies among the frame markers, so a reader must step over it; the
    // second 0xFF before the marker is legal filling. The frame gives a width of 64 and no
    // components.
    return {0xFF, 0xD8, 0xFF, 0xC4, 0, 3, 0, 0xFF, 0xFF, marker, 0, 8, 8, 0, height, 0, 64, 0};
}

class Avatar : public test::StoresTest {
protected:
    ProblemaDeAvatar Import(const Bytes& bytes) {
        WriteFileAtomically(picture, bytes);
        // Starts unset, so TentarImportar must write it on success as well as on failure.
        ProblemaDeAvatar problema;
        const bool imported = AvatarLocalStore::TentarImportar(picture, problema);
        EXPECT_EQ(imported, problema == Nenhum);
        return problema;
    }

    static int Width() {
        return AvatarLocalStore::TemAvatar() ? AvatarLocalStore::Textura()->Width() : 0;
    }

    // A shell would split or expand this name if it went unquoted.
    const std::string picture = dataFolder / "my picture; $(x).png";
};

TEST_F(Avatar, ABadFileNamesItsProblemAndLeavesTheOldPicture) {
    // Padded to exactly MaxBytes and 2048 high, so both limits are inclusive; MaxBytes + 1 and
    // 2049 fail below.
    ASSERT_EQ(Import(Resized(Png(32, 2048), AvatarLocalStore::MaxBytes)), Nenhum);
    Bytes huge = Png(40, 40);
    // Bytes 16 and 20 are the top bytes of a PNG's width and height: 40 becomes 0x7F000028, to be
    // refused for its size and not as a failed decoding.
    huge[16] = huge[20] = 0x7F;
    const std::pair<Bytes, ProblemaDeAvatar> cases[] = {
        {{}, ArquivoMuitoGrande},
        {Resized(Png(40, 40), AvatarLocalStore::MaxBytes + 1), ArquivoMuitoGrande},
        {ToBytes("GIF89a and some more bytes of it"), TipoNaoSuportado},
        {JpegHeader(0xDA, 64), TipoNaoSuportado},
        {Resized(JpegHeader(0xC0, 64), 15), TipoNaoSuportado},
        {Png(2049, 40), DimensoesInvalidas},
        {huge, DimensoesInvalidas},
        {JpegHeader(0xC0, 31), DimensoesInvalidas},
        {JpegHeader(0xC2, 64), DecodificacaoFalhou},
        {Resized(Png(40, 40), 30), DecodificacaoFalhou}};
    for (const auto& [bytes, problema] : cases) {
        EXPECT_EQ(ToString(Import(bytes)), ToString(problema)) << bytes.size() << " bytes";
    }
    for (const std::string& path : {dataFolder / "none.png", dataFolder.Path(), std::string()}) {
        ProblemaDeAvatar problema;
        EXPECT_FALSE(AvatarLocalStore::TentarImportar(path, problema));
        EXPECT_EQ(problema, ArquivoAusente);
    }
    // None of the refused pictures is 32 wide, so this is still the first one.
    EXPECT_EQ(Width(), 32);
    test::RestartStores();
    EXPECT_EQ(Width(), 32);
}

TEST_F(Avatar, AnInterruptedReplacementIsRepairedAndRemovalLeavesNothing) {
    const std::string path = AvatarLocalStore::CaminhoPersistido();
    // With no picture in place the 40 wide backup is restored; in the second round a picture
    // exists, so the 50 wide backup is just deleted.
    for (const int backupWidth : {40, 50}) {
        WriteFileAtomically(path + ".bak", Png(backupWidth, 40));
        test::RestartStores();
        EXPECT_EQ(Width(), 40);
        EXPECT_FALSE(FileExists(path + ".bak"));
    }
    WriteFileAtomically(path + ".tmp", Png(40, 40));
    ProblemaDeAvatar problema;
    EXPECT_TRUE(AvatarLocalStore::Remover(problema));
    EXPECT_EQ(Width(), 0);
    EXPECT_TRUE(fs::is_empty(dataFolder / "conta"));
}

class AvatarPicker : public Avatar {
protected:
    bool Start() {
        const auto chosen = [this](const std::string& path) {
            ProblemaDeAvatar problema;
            // Imported inside the callback, because the copy is deleted once the pick is over.
            outcome = AvatarLocalStore::TentarImportar(path, problema) ? "imported" : "refused";
            copy = path;
        };
        return AvatarFilePicker::TentarEscolher(
            chosen, [this] { outcome = "cancelled"; },
            [this](const std::string& code) { outcome = code; });
    }

    std::string Pick() {
        Start();
        // The dialog runs in real time, hence the sleep; 30,000 waits of 1 ms give it at least 30
        // seconds.
        for (int waits = 0; AvatarFilePicker::EmAndamento() && waits < 30'000; ++waits) {
            std::this_thread::sleep_for(1ms);
            Step();
        }
        return outcome;
    }

    test::FakePrograms programs;
    std::string outcome;
    std::string copy;
};

TEST_F(AvatarPicker, HandsOverACopyAndThenDeletesOnlyThat) {
    WriteFileAtomically(picture, Png(48, 48));
    programs.Install("kdialog", "echo '" + picture + "'");
    EXPECT_EQ(Pick(), "imported");
    EXPECT_EQ(Width(), 48);
    EXPECT_FALSE(FileExists(copy));

    // Finishing with the user's own file, or with a path that climbs out of the copy's folder by
    // "..", must not delete the picture.
    AvatarFilePicker::ConcluirEscolhido(picture);
    AvatarFilePicker::ConcluirEscolhido(fs::path(copy).parent_path() / "../.." /
                                        fs::path(picture).filename());
    EXPECT_TRUE(FileExists(picture));
}

// The game ignores a broken pipe; the dialog, a program of its own, does not.
TEST_F(AvatarPicker, TheDialogIsStartedAsAShellWouldStartIt) {
    WriteFileAtomically(picture, Png(48, 48));
    // An ignored signal stays ignored across exec. SIGPIPE is signal 13, bit 12 of the SigIgn
    // mask, hence 0x1000; if the bit is set, the script exits with 1 and the pick ends as
    // cancelled.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    // With builtins only: the fake programs are the whole search path.
    programs.Install("zenity",
                     "while read -r key value; do [ \"$key\" = SigIgn: ] && mask=$value; done "
                     "< /proc/$$/status; [ $((0x$mask & 0x1000)) = 0 ] || exit 1; echo '" +
                         picture + "'");
    EXPECT_EQ(Pick(), "imported");
    std::signal(SIGPIPE, previous);
}

TEST_F(AvatarPicker, EveryOtherEndingHasItsAnswer) {
    EXPECT_FALSE(Start());
    EXPECT_EQ(outcome, "launch_failed");

    // One byte over the limit; too_large instead of refused shows that the picker stops it before
    // the import.
    WriteFileAtomically(picture, Bytes(AvatarLocalStore::MaxBytes + 1));
    const std::pair<std::string, const char*> cases[] = {{"exit 1", "cancelled"},
                                                         {"exit 255", "launch_failed"},
                                                         {"echo", "read_failed"},
                                                         {"echo '" + picture + "'", "too_large"}};
    // Neighbouring answers differ, so an outcome left over from the round before cannot pass.
    for (const auto& [script, answer] : cases) {
        programs.Install("zenity", script);
        EXPECT_EQ(Pick(), answer);
    }
}

TEST_F(AvatarPicker, FramesGoOnAndASecondPickIsRefused) {
    programs.Install("zenity", "exec /bin/sleep 600");
    ASSERT_TRUE(Start());
    Step(3);
    EXPECT_FALSE(Start());
    EXPECT_EQ(outcome, "busy");

    AvatarFilePicker::ConcluirFalha("");
    EXPECT_EQ(outcome, "read_failed");
    EXPECT_FALSE(AvatarFilePicker::EmAndamento());
}

}  // namespace
}  // namespace kvr
