/*
 * Checks the replay file: a header, then blocks that each give a kind, a length and a body. Most
 * tests write only the bodies in hex and let a helper add the header and lengths, while the
 * damaged files are written out whole. They cover unit states rebuilt from frame to frame, vitals
 * and conditions merged into those frames by tick, and the refusal of false counts and lengths.
 */
#include "contract/replay_codec.h"

#include <gtest/gtest.h>

#include "base/encoding.h"
#include "tests/contract/samples.h"

namespace kvr::test {
namespace {

// Four identifying bytes, then format 2.5 as two integers.
const std::string Head = "50 52 56 4B 02000000 05000000";

Replay Decode(std::initializer_list<std::pair<int, std::string>> blocks) {
    ByteWriter out;
    out.WriteBytes(Hex(Head));
    for (const auto& [kind, digits] : blocks) {
        const Bytes body = Hex(digits);
        out.WriteInt32(kind);
        out.WriteInt32(static_cast<int>(body.size()));
        out.WriteBytes(body);
    }
    return ReplayCodec::Desserializar(out.Data());
}

std::string RefusalOfFile(const std::string& digits) {
    return RefusalOf([&] { ReplayCodec::Desserializar(Hex(digits)); });
}

TEST(ReplayCodec, WhatIsWrittenIsReadBack) {
    EXPECT_EQ(ReplayCodec::Desserializar(ReplayCodec::Serializar(SampleReplay())), SampleReplay());
    // A file with no blocks at all is valid and gives an empty replay.
    EXPECT_EQ(Decode({}), Replay{});
}

TEST(ReplayCodec, AppliesAbsoluteAndDeltaUpdates) {
    // Each unit gives an id, a two-byte mask and the values it announces. The first frame sets X
    // to 320 (4001) and health to 500 (E807, zigzag 1000). The second adds signed steps: 320 + 3,
    // 640 - 2, and 500 - 25 from 31. The last adds 1 to 32767, which wraps to -32768.
    const Replay replay = Decode({{3,
                                   "04000000"
                                   "1E000000 01 05 C701 4001 8002 E807 B009 00"
                                   "21000000 01 05 0700 03 FE 31 00"
                                   "24000000 01 05 F901 FF7F 04 03 07 02 00"
                                   "27000000 01 05 0100 01 00"}});
    const ReplayEstado expected[] = {
        {.Id = 5, .X = 320, .Y = 640, .Hp = 500, .MaxHp = 600},
        {.Id = 5, .X = 323, .Y = 638, .Hp = 475, .MaxHp = 600},
        {5, 32767, 638, 475, 2, -2, 7, 2},
        {5, -32768, 638, 475, 2, -2, 7, 2},
    };
    ASSERT_EQ(replay.Quadros.size(), std::size(expected));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(replay.Quadros[i], (ReplayQuadro{30 + 3 * i, {expected[i]}})) << i;
    }
}

TEST(ReplayCodec, ANewcomerTakesThePlaceFreedLastAndStartsFromZero) {
    // The first frame removes 1, 3 and the unknown 99 at its end, freeing places 0 and 2. Then 5
    // takes place 2, the returning 1 takes place 0, and 6 is appended. Unit 1 has X 1, not 10,
    // because its old 9 is forgotten.
    const Replay replay = Decode({{3,
                                   "02000000"
                                   "00000000 04 01 0100 09 02 0000 03 0000 04 0000 03 01 03 63"
                                   "03000000 03 05 0000 01 0100 01 06 0000 00"}});
    const std::vector<ReplayEstado> expected = {
        {.Id = 1, .X = 1}, {.Id = 2}, {.Id = 5}, {.Id = 4}, {.Id = 6}};
    EXPECT_EQ(replay.Quadros.at(1).Unidades, expected);
}

TEST(ReplayCodec, FramesShowTheLatestVitalsAndConditions) {
    // The second vitals block replaces the first, so its 63 values never show. Ticks are absolute:
    // the condition set at 4 first appears in the frame at 6, and the vitals of tick 9 in the
    // frame at 9.
    const Replay replay = Decode({
        {6, "00 01 01 63 63 00000000"},
        {6, "03 01 01 50 0A  09 01 01 00 14  AABBCCDD"},
        {7, "04 01 01 0101 00000000"},
        {3, "04000000 00000000 01 01 0000 00 03000000 00 00 06000000 00 00 09000000 00 00"},
    });
    std::vector<std::tuple<int, int, int>> shown;
    for (const ReplayQuadro& frame : replay.Quadros) {
        const ReplayEstado& state = frame.Unidades.at(0);
        shown.emplace_back(state.Carga, state.Xp, state.Estados);
    }
    EXPECT_EQ(shown, (decltype(shown){{0, 0, 0}, {80, 10, 0}, {80, 10, 257}, {0, 20, 257}}));
}

TEST(ReplayCodec, ReadsTheOtherBlocksAndSkipsWhatItDoesNotKnow) {
    // Kind 9 is unknown and only counted. The EEEE ending the first known block is ignored. In the
    // events, 0A stands for unit 9, 01 for unit 0 and 00 for nobody, and the type byte C8 (200) is
    // kept as it is.
    const Replay replay = Decode({
        {9, "0102030405"},
        {1, "FBFFFFFF 1E000000 03000000 0F000000 'Team2Wins' EEEE"},
        {2, "01000000 04000000 01000000 58020000 'Hero' 'Brecha' 'Top' 'corp' 'face'"},
        {4, "02000000 03 04 FEFFFFFF0F 0A 'nexus' 0F C8 01 00 00"},
        {5,
         "01000000 04000000 01000000 02000000 03000000 12000000 28230000 01000000 'Aço'"
         "'runes' 'spell' 01 02 03 04 05 06"},
        {8,
         "01000000 04000000 01000000 'brecha' '' '' '' 00000000 00000000 00000000 00000000"
         "28230000 01000000 'Aço' '' '' '' '' 02000000 '' 'rune' 00000000 00000000"
         "06000000 01000000 02000000 03000000 04000000 05000000 06000000"
         "01000000 'minuto' 0F000000 00000000"},
    });
    Replay expected = SampleReplay();
    expected.Quadros.clear();
    expected.BlocosIgnorados = 1;
    EXPECT_EQ(replay, expected);
    // An unknown block may claim more bytes than the file has left.
    EXPECT_EQ(RefusalOfFile(Head + "09000000 FFFFFF7F 00"), "");
}

TEST(ReplayCodec, OnlyAWinKeepsTheMatchSummary) {
    Replay draw = SampleReplay();
    draw.Desfecho = "Draw";
    EXPECT_TRUE(ReplayCodec::Desserializar(ReplayCodec::Serializar(draw)).ResumoDaPartida.empty());
}

TEST(ReplayCodec, RefusesForeignAndDamagedFiles) {
    // One row of zeros up to its personality count. The declared 256 bytes exceed what follows,
    // but the bad count is reported first.
    const std::string row =
        "08000000 00010000 01000000" + std::string(2 * (8 + 4 + 20 + 4 + 4 + 12), '0');
    // The length -8 would lead back over the 8-byte block header to the same block, without end.
    // Personality counts of 1 and 3 are refused, and the 3 is refused before any value is read.
    const std::pair<std::string, const char*> cases[] = {
        {"00000000", "Não é um replay de Karvu Vellomar."},
        {"50 52 56 4B 03000000 01000000",
         "Replay de formato 3.1; este cliente lê a família 2.x. Atualize o aplicativo."},
        {Head + "09000000 F8FFFFFF", "Bloco de replay com tamanho negativo."},
        {Head + "03000000 04000000 FFFFFF7F", "Fim inesperado dos dados."},
        {Head + "08000000 04000000 0B000000", "Quantidade pós-jogo inválida."},
        {Head + row + "07000000", "Quantidade pós-jogo inválida."},
        {Head + row + "01000000 00000000", "Personalidade pós-jogo inválida."},
        {Head + row + "03000000", "Personalidade pós-jogo inválida."},
    };
    for (const auto& [file, message] : cases) EXPECT_EQ(RefusalOfFile(file), message);
}

TEST(ReplayCodec, ASmallFileCannotExpandWithoutBound) {
    // 4096 frames, the first with 1024 units (8008). Each later frame takes six zero bytes and
    // repeats all the units, so under 29,000 bytes would unfold into 4,194,304 states.
    std::string frames = "00100000 00000000 8008";
    for (int id = 0; id < 1024; ++id) {
        // The id as a two-byte length-style number, low seven bits first, then an empty mask.
        frames += ToHex(
            Bytes{static_cast<std::uint8_t>(id | 0x80), static_cast<std::uint8_t>(id >> 7), 0, 0});
    }
    frames += std::string(2 * 6 * 4096, '0');
    EXPECT_EQ(RefusalOf([&] { Decode({{3, frames}}); }), "Replay com estados de unidade demais.");
}

}  // namespace
}  // namespace kvr::test
