/*
 * Runs the operator presentation audit from its command-line switches and checks its exit code,
 * its pictures and the evidence it leaves in the output folder. A run picks operators by name
 * prefix, shows them in groups through a fixed sequence of frames, and logs events as it goes.
 * With the auto-quit switch it ends the process and leaves a final receipt; without it the game
 * goes on. The refusal tests cover prefixes, output folders and the product name, and one test
 * closes the window halfway.
 */
#include <filesystem>

#include <fmt/core.h>

#include "base/text.h"
#include "client/presentation/units/unit_view_factory.h"
#include "client/qa/animation/operator_device_presentation_audit.h"
#include "client/qa/animation/presentation_sequence.h"
#include "platform/app/app.h"
#include "platform/app/time.h"
#include "platform/io/files.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "tests/client/qa/tool_test.h"

namespace kvr::test {
namespace {

using namespace ::testing;

class PresentationAudit : public ToolTest {
protected:
    Switches Explicit(const std::string& prefixes) const {
        return {"-operatorDeviceAudit",   "-operatorAuditAutoQuit",
                "-operatorAuditPrefixes", prefixes,
                "-operatorAuditOutput",   output};
    }

    // Written by runs that quit by themselves, on failure too once the output folder has been
    // accepted.
    JsonReport Receipt() const { return JsonOf(output + "/terminal-result.json"); }

    // The commas in an operator's full name would split it.
    static std::string PrefixOf(int index) {
        return ToLower(Split(UnitViewFactory::OperatorNames().at(index), ',').front());
    }

    static bool InPicture(const UnitView* view) {
        const Vec3 at = Camera::Main()->WorldToViewport(view->Object().Position());
        return at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1;
    }
};

TEST(PresentationSequence, WalksBackAndForthBetweenStandingGestures) {
    // The frames sit on both sides of the changes. After the opening walk, gestures come every 180
    // frames from frame 120, standing first and moving 90 frames later: the first moves from 210
    // to 300, the fifteenth from 2730 to 2820.
    const std::pair<int, float> velocities[] = {{29, 0},  {30, -0.65f}, {60, 0.65f}, {90, 0},
                                                {209, 0}, {210, -3},    {240, 3},    {299, -3},
                                                {300, 0}, {2819, -3},   {2820, 0}};
    for (const auto& [frame, velocity] : velocities)
        EXPECT_EQ(PresentationSequence::VelocityAt(frame), velocity) << frame;
}

TEST_F(PresentationAudit, SixOperatorsStayInThePictureThroughBothPasses) {
    std::vector<std::string> prefixes;
    // Operator 0 is named twice and each prefix has a leading space; the run must trim them and
    // still show six operators, in the order of first mention.
    for (const int index : {5, 0, 1, 0, 2, 3, 4}) prefixes.push_back(" " + PrefixOf(index));
    Launch(Explicit(Join(prefixes, ",")));

    constexpr int FramesBetweenLooks = 510;
    for (int look = 0; look < 24; ++look) {
        // The picture takes one frame itself, so looks are 510 frames apart and 24 of them span
        // the 12240 frames of the sequence.
        Step(look == 0 ? 140 : FramesBetweenLooks - 1);
        ShotOfNextFrame(fmt::format("audit-{:02}", look));
        // Six looks cover the 3060 frames of one group's pass. The groups hold four and two
        // operators and take turns: looks 0 to 5 see four, 6 to 11 see two, and then the second
        // pass begins.
        const std::vector<UnitView*> views = Scene::FindAll<UnitView>();
        EXPECT_THAT(views, AllOf(SizeIs(look / 6 % 2 == 0 ? 4 : 2), Each(Truly(InPicture))))
            << look;
    }
    ASSERT_EQ(AwaitExit(), 0);

    JsonReport receipt = Receipt();
    EXPECT_EQ(receipt["status"], "complete");
    EXPECT_EQ(receipt["sequenceFrames"], 12240);
    EXPECT_EQ(receipt["expectedSequenceFrames"], 12240);
    EXPECT_EQ(receipt["driverMatchAbsent"], true);
    EXPECT_EQ(receipt["operators"][0], UnitViewFactory::OperatorNames()[5]);
    EXPECT_EQ(JsonOf(output + "/run.json")["operators"].size(), 6);
    EXPECT_TRUE(FileExists(output + "/sequence-complete.txt"));
    EXPECT_THAT(LinesOf(output + "/district-device-materials.csv"),
                Contains(StartsWith("maquina_abandonada-")));

    const std::vector<std::string> rows = LinesOf(output + "/sequence.csv");
    // Each of the 15 gestures gives a standing and a moving event. With the 8 others that makes 38
    // for one group's pass, so the file has 1 + 4 * 38 + 1 = 154 rows, counting the header and the
    // closing row.
    constexpr int EventsOfAPass = 1 + 2 * 15 + 7;
    EXPECT_THAT(rows, SizeIs(1 + 4 * EventsOfAPass + 1));
    EXPECT_THAT(rows, IsSupersetOf({
                          MatchesRegex(R"(0,0,120,[0-9]+\.[0-9]{4},Basic-standing,.*;.*;.*;.*)"),
                          MatchesRegex(R"(0,1,2730,.*,Acionar-moving,.*)"),
                          MatchesRegex(R"(1,1,2940,.*,death-through-UnitView,4\.5000,.*)"),
                          MatchesRegex(R"(1,2,0,.*,complete,4\.5000,"")"),
                      }));
}

TEST_F(PresentationAudit, APrefixMustNameExactlyOneOperator) {
    // The trailing comma leaves an empty prefix, which every name starts with, so it is refused
    // like the one that matches nobody.
    for (const std::string& prefixes : {std::string("nobody"), PrefixOf(0) + ","}) {
        // The audit refuses a folder that already exists, so the one from the previous round has
        // to go first.
        std::filesystem::remove_all(output);
        EXPECT_EQ(Run(Explicit(prefixes)), 1);
        JsonReport receipt = Receipt();
        EXPECT_THAT(receipt["error"].get<std::string>(), StartsWith("StateError: Prefix"));
        EXPECT_EQ(receipt["expectedSequenceFrames"], 0);
    }
}

TEST_F(PresentationAudit, RefusesAnOutputThatIsNotAFreshAbsoluteFolder) {
    CreateFolder(output);
    // A switch in place of the value, a path relative to a drive's current folder, and a folder
    // that already exists. The reason goes to the log, and the existing folder stays empty.
    const std::pair<std::string, std::string> refusals[] = {
        {"-other", "requires an absolute fresh directory."},
        {"C:evidence", "must be fully absolute"},
        {output, "previous evidence is preserved"},
    };
    for (const auto& [folder, reason] : refusals) {
        EXPECT_EQ(
            Run({"-operatorDeviceAudit", "-operatorAuditAutoQuit", "-operatorAuditOutput", folder}),
            1);
        EXPECT_THAT(logLines, Contains(HasSubstr(reason)));
    }
    EXPECT_TRUE(std::filesystem::is_empty(output));
}

TEST_F(PresentationAudit, OnlyTheQaProductMayQuitByItself) {
    Process::Facts().productName = "Karvu Vellomar";
    // Exit code 2 sets this refusal apart from a failed audit, which ends with 1, and no audit
    // object is left in the scene.
    EXPECT_EQ(Run(Explicit("")), 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("requires the separate")));
    EXPECT_FALSE(Scene::Find<OperatorDevicePresentationAudit>());
}

TEST_F(PresentationAudit, ClosingTheWindowHalfwayIsAFailure) {
    Launch(Explicit(PrefixOf(0)));
    Step(10);
    // Makes the next frame a full second long; the sequence may catch up by only a few steps.
    Time::Skip(1);
    Step();
    App::Quit();
    EXPECT_EQ(App::Run(), 1);

    JsonReport receipt = Receipt();
    EXPECT_EQ(receipt["error"], "Player quit before the sequence completed.");
    // Two frames of preparation, and no more than four steps for the long frame.
    EXPECT_THAT(receipt["sequenceFrames"].get<int>(), AllOf(Ge(7 + 4), Le(8 + 4)));
}

TEST_F(PresentationAudit, APlainRunKeepsTheGameGoing) {
    Launch({"-operatorDeviceAudit", "-operatorAuditPrefixes", PrefixOf(0)});
    // With no order to quit, the audit disables itself at the end and requests no exit code.
    ASSERT_TRUE(
        StepUntil([] { return !Scene::Find<OperatorDevicePresentationAudit>()->enabled; }, 300));
    EXPECT_FALSE(App::RequestedExitCode());

    // No output folder was given, so the audit chose one below the data folder; the run's evidence
    // is taken from the first entry there.
    const std::string folder =
        std::filesystem::directory_iterator(dataFolder / "OperatorPresentationAudit")->path();
    EXPECT_TRUE(FileExists(folder + "/sequence-complete.txt"));
    EXPECT_FALSE(FileExists(folder + "/terminal-result.json"));
}

}  // namespace
}  // namespace kvr::test
