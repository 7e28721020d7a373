// How a tour is chosen, and how it comes to fail.

#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>
#include <sys/wait.h>

#include "client/qa/tours/auto_captura.h"
#include "platform/app/app.h"
#include "platform/gui/gui.h"
#include "platform/io/files.h"
#include "platform/io/image.h"
#include "platform/scene/scene.h"
#include "tests/client/qa/tours/tour_test.h"

namespace kvr::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Arguments = std::vector<std::string>;

TEST(TourSwitches, TheFirstInPriorityThatMatchesExactlyWins) {
    // The order of the arguments does not decide: the combat proof wins although it comes second.
    // The plain "-capturar" yields to a more special switch. Some switches have variants, such as
    // "-capturar-rapido-largo", but "-capturar-largo" is none, and capitals do not match.
    const std::pair<Arguments, std::string_view> cases[] = {
        {{"-capturar-modos", "-capturar-prova-combate"}, "-capturar-prova-combate"},
        {{"-capturar", "-capturar-catalogo"}, "-capturar-catalogo"},
        {{"-capturar-rapido-largo"}, "-capturar-rapido"},
        {{"-capturar-onboarding-4x3"}, "-capturar-conta"},
        {{"-capturar-largo", "-capturar-objetivos-4x3", "-CAPTURAR"}, ""},
        {{"-qa-resultado-aleatorio", "-qa-online-output=x"}, ""},
    };
    for (const auto& [arguments, tour] : cases) {
        EXPECT_EQ(AutoCaptura::SelectedTour(arguments), tour) << arguments.front();
    }
}

// "first" is replaced by the second value, and the four after it are refused without clearing what
// holds. The second has 16 characters, though more bytes in UTF-8, and passes; the last has 17 and
// does not. The result carries a hyphen in front.
TEST(TourSwitches, TheLastValidSuffixHolds) {
    Arguments arguments;
    for (const char* value :
         {"first", "ação-56789012345", "a_b", "", "../x", "12345678901234567"}) {
        arguments.push_back(std::string("-qa-capture-suffix=") + value);
    }
    EXPECT_EQ(CaptureOptions::Read(arguments).captureSuffix, "-ação-56789012345");
}

TEST(ShotCheck, WantsALargeEnoughPictureWithOneBrightSample) {
    const TemporaryFolder folder;
    const auto visible = [&](const Image& image) {
        SavePng(image, folder / "shot.png");
        return AutoCaptura::ImagemVisivel(folder / "shot.png");
    };
    Image dark(640, 360, {31, 31, 31, 255});
    EXPECT_FALSE(visible(dark));
    // One channel of one pixel, raised from 31 to 32, is enough to make the picture count as
    // visible.
    dark.pixels.front().g = 32;
    EXPECT_TRUE(visible(dark));
    // All white and tall enough, so the width of 319 alone is to blame.
    EXPECT_FALSE(visible(Image(319, 1080, {255, 255, 255, 255})));
    EXPECT_FALSE(AutoCaptura::ImagemVisivel(folder / "absent.png"));
    // A folder, like the missing file above, gives false and no exception.
    EXPECT_FALSE(AutoCaptura::ImagemVisivel(folder.Path()));
}

using Harness = TourTest;

TEST_F(Harness, StaysOutOfThePlayersBuild) {
    // Set before Launch, which replaces the arguments but leaves this fact as it is.
    Process::Facts().development = false;
    Launch({"-capturar-modos"});
    Step(3);
    EXPECT_FALSE(Scene::Find<AutoCaptura>());
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_FALSE(App::RequestedExitCode());
}

TEST_F(Harness, ClosingTheWindowHalfwayIsAFailure) {
    Launch({"-capturar-modos"});
    Step(3);
    App::Quit();
    // The quit was asked for from outside while the tour was under way, so the exit code must tell
    // of failure and not of an ordinary close.
    EXPECT_EQ(App::Run(), 4);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("antes do fim")));
}

class Blackout final : public Component {
public:
    void OnGui() override { gui::Fill({0, 0, 10'000, 10'000}, Color::Black()); }
};

TEST_F(Harness, ABlankScreenFailsItsTourEvenOverAnOldShot) {
    // A bright picture from before lies under the very name of the shot; a tour that only looked
    // for a visible file there would pass.
    SavePng(Image(640, 360, {255, 255, 255, 255}), output + "/qa-modos-phone.png");
    const auto breakScreen = [] {
        // The check keeps it to one blackout, however often the tour's run calls this.
        if (!Scene::Find<Blackout>()) Scene::Create("blackout").Add<Blackout>();
    };
    EXPECT_EQ(RunTour({"-capturar-modos"}, FrameSeconds, breakScreen), 4);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("qa-modos-phone FALHOU")));
}

class RunnerScript : public ::testing::Test {
protected:
    int Run(const std::string& programs, std::string_view switches) {
        return RunScript(programs, fmt::format("--fast --timeout 300 --output '{}' {}",
                                               folder.Path(), switches));
    }

    // Blanks the server address and the capture folder, so that the tester's own environment
    // cannot steer the script. Both output streams go to one file, which is read back into log.
    int RunScript(const std::string& programs, std::string_view arguments) {
        const std::string command =
            fmt::format("KVR_SERVER_URL= KVR_CAPTURE_DIR= KVR_BIN='{}' '{}' {} >'{}' 2>&1",
                        programs, KVR_QA_SCRIPT, arguments, folder / "log");
        const int status = std::system(command.c_str());
        log = AsText(ReadFile(folder / "log").value());
        // std::system returns a wait status and not the exit code itself; on Linux an exit code of
        // 5 arrives as 1280.
        return WEXITSTATUS(status);
    }

    // A program in place of karvu-qa that tells what it was given.
    std::string Echo() {
        const std::string program = folder / "karvu-qa";
        // The variables stay unexpanded in this text; the shell fills them in when the script runs
        // the program.
        WriteFileAtomically(program, AsBytes("#!/bin/sh\necho \"switches: $*\"\n"
                                             "echo \"output: $KVR_CAPTURE_DIR\"\n"));
        // A newly written file is not executable by itself, and the script could not start it.
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        return folder.Path();
    }

    TemporaryFolder folder;
    std::string log;
};

TEST_F(RunnerScript, PassesTheConsentPageAndBringsAServer) {
    // With the server address blanked, this tour can reach a server only if the script brings one.
    EXPECT_EQ(Run(Process::ExecutableFolder(), "-qa-profile-opening -qa-capture-suffix=one"), 0)
        << log;
    EXPECT_THAT(log, HasSubstr("qa-profile-opening-16x9 tela=onboarding"));
    EXPECT_TRUE(AutoCaptura::ImagemVisivel(folder / "qa-profile-opening-16x9.png"));
}

TEST_F(RunnerScript, FailsOnAnExitCodeAndOnALoggedError) {
    EXPECT_EQ(Run(Process::ExecutableFolder(), "-qa-online-human"), 5) << log;

    const std::string program = folder / "karvu-qa";
    // The program ends with 0, the status of its echo, so the script must find the failure in the
    // log alone.
    WriteFileAtomically(program, AsBytes("#!/bin/sh\necho 'error: [interface] broken' >&2\n"));
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    EXPECT_EQ(Run(folder.Path(), "-capturar-modos"), 1) << log;
}

// As docs/qa.md writes it, with the options after a switch, and the older order too.
TEST_F(RunnerScript, TakesItsOptionsAnywhereAmongTheSwitches) {
    const std::string programs = Echo();
    const std::string shots = folder / "shots";
    for (const std::string& arguments :
         {fmt::format("--fast -capturar-modos --output '{}' -qa-capture-suffix=one", shots),
          fmt::format("--output '{}' --fast -capturar-modos -qa-capture-suffix=one", shots),
          fmt::format("-capturar-modos -qa-capture-suffix=one --output '{}' --fast", shots)}) {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(RunScript(programs, arguments), 0) << log;
        // The line break closes the match, so the script's own options must not appear among the
        // switches passed on, and the virtual clock is added last.
        EXPECT_THAT(log, HasSubstr("switches: -capturar-modos -qa-capture-suffix=one "
                                   "-qa-virtual-clock\n"));
        EXPECT_THAT(log, HasSubstr("output: " + shots + "\n"));
    }
    // An option without its value, or one it does not know, is a mistake wherever it stands.
    EXPECT_EQ(RunScript(programs, "-capturar-modos --output"), 64) << log;
    EXPECT_EQ(RunScript(programs, "-capturar-modos --outptu x"), 64) << log;
    // Options alone name nothing to run, which is refused as well.
    EXPECT_EQ(RunScript(programs, "--fast"), 64) << log;
}

}  // namespace
}  // namespace kvr::test
