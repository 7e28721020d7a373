/*
 * Runs the game with the animation trace switched on, plays two seconds of a match and checks the
 * CSV that the trace writes. Before a match starts the file holds its header alone; afterwards the
 * rows are regrouped by column name so that single columns can be checked. A jump of the clock
 * past the deadline must then stop the sampling.
 */
#include <map>

#include "base/numbers.h"
#include "base/text.h"
#include "client/core/driver/match_driver.h"
#include "platform/app/time.h"
#include "platform/scene/scene.h"
#include "tests/client/qa/tool_test.h"

namespace kvr::test {
namespace {

using namespace ::testing;

using AnimationTrace = ToolTest;

TEST_F(AnimationTrace, SamplesTheHeroesOfAMatchUntilItsDeadline) {
    const std::string csv = dataFolder / "operator-animation-trace.csv";
    Launch({"-operatorAnimationTrace"});
    StepSeconds(1);
    ASSERT_THAT(LinesOf(csv), ElementsAre(StartsWith("\xEF\xBB\xBFtime,frame,unit,")));

    Scene::Find<MatchDriver>()->IniciarPartida(77001);
    StepSeconds(2);
    const std::vector<std::string> lines = LinesOf(csv);
    // The first name still carries the byte order mark, so that column cannot be looked up as
    // plain "time".
    const std::vector<std::string> header = Split(lines.front(), ',');
    ASSERT_THAT(header, SizeIs(29 + 7 * 7));

    std::map<std::string, std::vector<std::string>> columns;
    for (const std::string& line : std::span(lines).subspan(1)) {
        const std::vector<std::string> fields = Split(line, ',');
        ASSERT_THAT(fields, SizeIs(header.size())) << line;
        for (std::size_t i = 0; i < fields.size(); ++i) columns[header[i]].push_back(fields[i]);
    }
    // Each sample writes one row per hero. 60 frames at four apart give 15 samples, or 150 rows;
    // 61 at three apart give at most 21, or 210.
    constexpr int Heroes = 10;
    // As the clock rounds, two seconds are 60 or 61 frames, and samples three or four frames apart.
    EXPECT_THAT(columns["unit"], SizeIs(AllOf(Ge(15 * Heroes), Le(21 * Heroes))));
    EXPECT_THAT(columns["operator"], Each(EndsWith("(animado)")));
    EXPECT_THAT(columns["clip"], testing::Contains("Walking"));
    // Four decimals and a whole part of 0 or 1, as suits a quaternion component; a value that is
    // not a number would not match.
    EXPECT_THAT(columns["rightFootQw"], Each(MatchesRegex(R"(-?[01]\.[0-9]{4})")));
    EXPECT_GT(ParseDouble(columns["hipY"].back()), ParseDouble(columns["leftKneeY"].back()));
    EXPECT_EQ(JsonOf(dataFolder / "operator-animation-runtime.json").begin().key(), "appVersion");

    Time::Skip(1800);
    StepSeconds(1);
    EXPECT_THAT(LinesOf(csv), SizeIs(lines.size()));
}

}  // namespace
}  // namespace kvr::test
