/*
 * Runs the match runner as a separate process and checks its printed text and exit code. One test
 * plays the same match inside the test process and compares it with the JSON line that the runner
 * printed. The other gives it bad command lines and looks for the matching message.
 */
#include <cstdio>
#include <fstream>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "base/text.h"
#include "sim/content/team_build_codec.h"
#include "sim/engine/enum_names.h"
#include "sim/engine/map_library.h"
#include "sim/engine/match.h"
#include "sim/engine/playout.h"
#include "tests/support/temporary_folder.h"

namespace kvr {
namespace {

struct Result {
    int exitCode = 0;
    std::string output;
};

// The shell sends stderr into stdout, so results and error messages arrive in one string. The
// arguments reach the shell as written, so a caller quotes its own paths.
Result RunWith(const std::string& arguments) {
    Result result;
    FILE* const pipe = popen(fmt::format("'{}' {} 2>&1", KVR_MATCH_RUNNER, arguments).c_str(), "r");
    // An int keeps EOF distinct from the byte 0xFF.
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;) result.output += static_cast<char>(c);
    const int status = pclose(pipe);
    // pclose returns a wait status, not an exit code. A process that did not exit normally becomes
    // -1, which neither test expects.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(MatchRunner, PrintsALineForEachSeedOfTheMatchThatWasAskedFor) {
    const test::TemporaryFolder folder;
    const std::string teamText = "Top|bigorna|||||||\n";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // runner opens the file.
    std::ofstream(folder / "team") << teamText;
    const Result result = RunWith(
        fmt::format("--seed -1 --count 2 --map oficina-modular --team2 '{}'", folder / "team"));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto lines = Split(Trim(result.output), '\n');
    ASSERT_EQ(lines.size(), 2u);

    const TeamBuild team = TeamBuildCodec::Ler(teamText);
    // Two seeds from -1 are -1 and 0, so lines[1] belongs to this match.
    Match match(Match::TicksPerSecond, 0, nullptr, &team, MapLibrary::Obter("oficina-modular"));
    const Playout playout = PlayOut(match);
    const auto line = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(line["seed"], 0);
    EXPECT_EQ(line["outcome"], std::string(ToString(match.Outcome)));
    EXPECT_EQ(line["ticks"], match.Tick);
    EXPECT_EQ(line["peakUnits"], playout.peakUnits);
    EXPECT_EQ(line["heroes"].size(), 10u);
    EXPECT_EQ(line["heroes"][1], "bigorna");
    EXPECT_EQ(line["hash"], fmt::format("{:016x}", playout.hash));
    EXPECT_GT(line["usPerTick"], 0);
}

TEST(MatchRunner, ExplainsABadArgumentAndExitsWithTwo) {
    // For the overflow case, the second seed would be 2147483648, one more than a signed 32-bit
    // integer holds.
    const std::pair<const char*, const char*> cases[] = {
        {"", "--seed is required"},
        {"--seed", "--seed needs a value"},
        {"--seed 1x", "not '1x'"},
        {"--seed 1 --count 0", "at least 1"},
        {"--seed 2147483647 --count 2", "would not fit"},
        {"--seed 1 --map moon", "no map 'moon'"},
        {"--seed 1 --team1 /", "cannot read the team file '/'"},
        {"--seed 1 --fast", "unknown option '--fast'"},
    };
    for (const auto& [arguments, message] : cases) {
        const Result result = RunWith(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments;
        EXPECT_THAT(result.output, testing::HasSubstr(message));
    }
}

}  // namespace
}  // namespace kvr
