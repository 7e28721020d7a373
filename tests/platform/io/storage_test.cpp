/*
 * Checks that preferences survive saving, failure and sudden death, and that resource paths stay
 * inside their folder. The preference tests put a file or an obstacle at the path that Preferences
 * uses, then call Reset to drop what is in memory, so that the next read shows what the disk
 * holds.
 */
#include <csignal>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/io/files.h"
#include "platform/io/preferences.h"
#include "platform/io/resources.h"
#include "tests/harness/app_test.h"

namespace kvr {
namespace {

class PreferencesTest : public test::AppTest {
protected:
    const std::string file = dataFolder / "preferences.json";
};

TEST_F(PreferencesTest, AScriptCanSeedThemAndOnlySavedChangesLast) {
    // In the raw string \n is a JSON escape of two characters, which reads back as one newline.
    WriteFileAtomically(file, AsBytes(R"({"terms": 3, "team": "a\nb"})"));
    EXPECT_EQ(Preferences::GetString("team"), "a\nb");
    // The stored value is a number, so the text getter falls back to its default.
    EXPECT_EQ(Preferences::GetString("terms", "none"), "none");
    Preferences::DeleteKey("team");
    Preferences::SetInt("zero", 0);
    Preferences::Save();
    // Set after the save, so the reset loses it and 3 comes back.
    Preferences::SetInt("terms", 4);

    Preferences::Reset();
    EXPECT_EQ(Preferences::GetInt("terms"), 3);
    EXPECT_TRUE(Preferences::HasKey("zero"));
    EXPECT_FALSE(Preferences::HasKey("team"));
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAside) {
    WriteFileAtomically(file, AsBytes(R"({"profile": "preci)"));
    Preferences::SetInt("fresh", 1);
    Preferences::Save();
    // The broken bytes are kept unchanged under a new name, not overwritten by the save.
    EXPECT_EQ(ReadFile(file + ".damaged-1"), ToBytes(R"({"profile": "preci)"));
}

TEST_F(PreferencesTest, AFailedSaveIsLoggedAndTriedAgain) {
    Preferences::SetInt("kept", 1);
    // A folder in the file's place makes the save fail.
    std::filesystem::create_directory(file);
    Preferences::Save();
    EXPECT_EQ(TakeErrors().size(), 1u);

    std::filesystem::remove(file);
    // Nothing was set since the failure, so the change must still count as unsaved.
    Preferences::Save();
    Preferences::Reset();
    EXPECT_EQ(Preferences::GetInt("kept"), 1);
}

TEST_F(PreferencesTest, AKillLeavesAWholeFile) {
    const auto save = [](int round) {
        Preferences::SetInt("round", round);
        // The letter follows from the round, for example 'b' for round 27, so text and number from
        // different saves would not match.
        Preferences::SetString("text", std::string(200'000, static_cast<char>('a' + round % 26)));
        Preferences::Save();
    };
    // Leaves a whole file to read even if a writer dies before its first save.
    save(0);
    for (int attempt = 0; attempt < 20; ++attempt) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child never leaves this loop, so it cannot run on into the rest of the test.
            for (int round = 1;; ++round) save(round);
        }
        // The kill comes 2 ms after the fork at first and 34.3 ms after it in the last attempt, to
        // hit different moments of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + 1700 * attempt));
        kill(writer, SIGKILL);
        // Waits until the writer is gone before the file is read.
        waitpid(writer, nullptr, 0);

        Preferences::Reset();
        const auto letter = static_cast<char>('a' + Preferences::GetInt("round") % 26);
        // Compared as a bool so that a failure does not print 200,000 characters.
        ASSERT_TRUE(Preferences::GetString("text") == std::string(200'000, letter));
    }
}

TEST(Resources, APathThatLeavesTheFolderIsMissing) {
    const std::string inside = "UI/Fonts/Fallback";
    ASSERT_TRUE(Resources::Exists(inside, ".ttf"));
    EXPECT_THAT(Resources::List("UI/Fonts", ".ttf"), ::testing::Contains(inside));

    EXPECT_FALSE(Resources::Read("../resources/" + inside, ".ttf"));
    EXPECT_FALSE(Resources::Read('/' + inside, ".ttf"));
    // Read as a C string, this path would end at the zero byte and name the existing font.
    EXPECT_FALSE(Resources::Read(inside + ".ttf" + '\0', ".png"));
    // The path ends up inside the folder again, but a step upwards is enough to find nothing.
    EXPECT_TRUE(Resources::List("UI/../UI/Fonts", ".ttf").empty());
}

}  // namespace
}  // namespace kvr
