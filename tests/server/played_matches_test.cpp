// The file that tells a later start which matches were played to their end.
#include "server/played_matches.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/text.h"
#include "tests/support/temporary_folder.h"

namespace kvr::test {
namespace {

using server::PlayedMatches;

constexpr long long WholeFile = PlayedMatches::Slots * PlayedMatches::SlotBytes;

// The file's size, and the room that it holds of its own.
std::pair<long long, long long> Room(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0);
    return {status.st_size, status.st_blocks * 512LL};
}

std::string Id(int n) {
    return "match_" + std::to_string(n);
}

TEST(PlayedMatches, AMarkOutlivesTheServerUntilItIsCleared) {
    const TemporaryFolder folder;
    const std::string path = folder / "karvu.played";
    {
        PlayedMatches marks(path);
        EXPECT_TRUE(marks.Mark(Id(1)));
        EXPECT_TRUE(marks.Mark(Id(2)));
        EXPECT_TRUE(marks.Mark(Id(2)));
    }
    {
        PlayedMatches marks(path);
        EXPECT_TRUE(marks.Holds(Id(1)));
        EXPECT_EQ(marks.Held(), (std::vector{Id(1), Id(2)}));
        marks.Clear(Id(1));
        EXPECT_FALSE(marks.Holds(Id(1)));
    }
    EXPECT_EQ(PlayedMatches(path).Held(), std::vector{Id(2)});
}

// The room is taken when the file is made, so that marking needs none: the file neither grows nor
// takes more blocks, and a mark that finds no free slot is refused rather than making one.
TEST(PlayedMatches, TheFileHoldsItsRoomAheadAndMarksAreWrittenInPlace) {
    const TemporaryFolder folder;
    const std::string path = folder / "karvu.played";
    PlayedMatches marks(path);
    const auto made = Room(path);
    EXPECT_EQ(made.first, WholeFile);
    EXPECT_GE(made.second, WholeFile);
    for (int i = 0; i < PlayedMatches::Slots; ++i) ASSERT_TRUE(marks.Mark(Id(i)));
    EXPECT_FALSE(marks.Mark(Id(PlayedMatches::Slots)));
    EXPECT_EQ(Room(path), made);
    marks.Clear(Id(7));
    EXPECT_TRUE(marks.Mark(Id(PlayedMatches::Slots)));
    EXPECT_EQ(Room(path), made);
}

// A slot that a crash cut short, and a file cut short or with holes, lose only the marks that they
// spoiled, and the file is whole again, its room its own.
TEST(PlayedMatches, ADamagedFileLosesOnlyTheMarksThatWereSpoiled) {
    struct Damage {
        const char* name;
        void (*spoil)(const std::string& path);
        std::vector<std::string> kept;
    };
    const Damage damages[] = {
        {.name = "a slot torn",
         .spoil =
             [](const std::string& path) {
                 std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
                 file.seekp(PlayedMatches::SlotBytes + 3);
                 file.put('x');
             },
         .kept = {Id(0), Id(2)}},
        {.name = "cut short in the second slot",
         .spoil =
             [](const std::string& path) {
                 std::filesystem::resize_file(path, PlayedMatches::SlotBytes * 3 / 2);
             },
         .kept = {Id(0)}},
        {.name = "with holes after its marks",
         .spoil =
             [](const std::string& path) {
                 std::filesystem::resize_file(path, 3 * PlayedMatches::SlotBytes);
                 std::filesystem::resize_file(path, WholeFile);
             },
         .kept = {Id(0), Id(1), Id(2)}},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        const TemporaryFolder folder;
        const std::string path = folder / "karvu.played";
        {
            PlayedMatches marks(path);
            for (int i = 0; i < 3; ++i) marks.Mark(Id(i));
        }
        damage.spoil(path);
        PlayedMatches marks(path);
        EXPECT_EQ(marks.Held(), damage.kept);
        EXPECT_EQ(Room(path).first, WholeFile);
        EXPECT_GE(Room(path).second, WholeFile);
    }
}

TEST(PlayedMatches, AFileThatCannotBeMadeRefusesEveryMarkAndIsToldOnce) {
    const TemporaryFolder folder;
    const std::string path = folder / "karvu.played";
    std::filesystem::create_directory(path);
    testing::internal::CaptureStderr();
    {
        PlayedMatches marks(path);
        EXPECT_FALSE(marks.Mark(Id(1)));
        marks.Complete();
        EXPECT_FALSE(marks.Mark(Id(1)));
        EXPECT_FALSE(marks.Holds(Id(1)));
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_TRUE(Contains(log, "não pôde ser aberto: Há uma pasta com esse nome.")) << log;
}

}  // namespace
}  // namespace kvr::test
