// A player who presses anything. KVR_RANDOM_SEED and KVR_RANDOM_ACTIONS make other and longer runs;
// KVR_RANDOM_TRACE names a file for the trace of the run.

#include <cstdlib>
#include <map>
#include <random>

#include <fmt/core.h>

#include "base/crypto.h"
#include "base/numbers.h"
#include "platform/app/app.h"
#include "platform/app/process.h"
#include "platform/app/screen.h"
#include "platform/app/time.h"
#include "platform/io/files.h"
#include "tests/client/game-harness/game_test.h"

namespace kvr::test {
namespace {

// Plays the game at random from a seed and checks that nothing fails, no error is logged and the
// lobby can still be reached. Play seeds the generator and launches; at each turn Act draws and
// performs an action, and the resulting screen and frame go into a Run. All draws pass through
// Below and its one generator, so adding, removing or reordering a draw changes the rest of the
// run. The length and the seed come from the environment, and a setting that is absent or not a
// number takes its fallback.
int Setting(const char* name, int fallback) {
    return ParseInt(Process::Environment(name).value_or("")).value_or(fallback);
}

class RandomPlay : public GameTest {
protected:
    RandomPlay() { setenv("PATH", "", 1); }  // or the avatar's button would open a file dialog
    ~RandomPlay() override { setenv("PATH", path.c_str(), 1); }

    // Returns what it did, for the run's trace.
    std::string Act() {
        // The bounds below are cumulative: 0 to 57 clicks a control, 68 to 76 turns the wheel, 98
        // and 99 skip time. Moving one changes what every seed plays.
        const int roll = Below(100);
        if (roll < 58) return ClickOn(OnSomeControl());
        if (roll < 68) return ClickOn(Anywhere());
        if (roll < 77) {
            const Vec2 at = OnSomeControl();
            const int notches = Below(9) - 5;
            Wheel(at, static_cast<float>(notches));
            return fmt::format("wheel {} at {}", notches, Where(at));
        }
        if (roll < 82) {
            // Two statements, since as arguments of one call their order would be the compiler's
            // choice, and the seed's run with it.
            const Vec2 from = OnSomeControl();
            const Vec2 to = Anywhere();
            Drag(from, to);
            return fmt::format("drag {} to {}", Where(from), Where(to));
        }
        if (roll < 84) {
            PressKey(Key::Escape);
            return "escape";
        }
        if (roll < 89) return PressSomeKey();
        if (roll < 93) {
            const std::string_view text = OneOf<std::string_view>(
                {"Ação", " ", "🔧e\u0301", "{0}%s|\"\\", "KVR-0000", "\n\t"});
            Type(text);
            // Only the length in bytes is recorded, which keeps the trace at one line an action
            // even when the text holds a line break.
            return fmt::format("type {}", text.size());
        }
        if (roll < 96) return Pinch();
        if (roll < 98) return Resize();
        const int seconds = Below(120);
        // Up to 119 seconds pass at once; the five steps let the game meet the jump before the
        // next action.
        Time::Skip(seconds);
        Step(5);
        return fmt::format("skip {}", seconds);
    }

    struct Run {
        // Each action and the screen that it left, and the frames run by then.
        std::vector<std::string> steps;
        // Runs parallel to steps: entry i of both belongs to the same action, and Trace relies on
        // it.
        std::vector<int> frames;
        std::map<std::string, int> surfaces;  // after how many actions each was shown

        std::string Trace() const {
            std::string trace;
            for (std::size_t i = 0; i < steps.size(); ++i) {
                trace += fmt::format("{} at frame {}\n", steps[i], frames[i]);
            }
            return trace;
        }
    };

    // From a launch, until the first failure. The run is the seed's, the same every time.
    Run Play(int actions, int seed) {
        constexpr int ActionsInARound = 125;
        constexpr int ActionsForAPicture = 60;
        random.seed(static_cast<unsigned>(seed));
        // The counts steer OnSomeControl and the resolution bounds Anywhere, so what an earlier
        // run left in either would change this one.
        presses.clear();
        Screen::SetResolution(1280, 720);
        LaunchToLobby();
        // Frames are counted from here, so that the length of the launch does not enter the trace.
        const int launched = Time::Frame();
        Run run;
        for (int action = 1; action <= actions && !HasFailure() && !LoggedAnError(); ++action) {
            SCOPED_TRACE(fmt::format("action {}", action));
            // Pictures are drawn only for the shot after each 60th action; the next turn switches
            // drawing off again. A run of 1000 actions takes 16 shots and tries the way back 8
            // times.
            App::SetPictureDrawing(false);
            const std::string what = Act();
            ++run.surfaces[std::string(Surface())];
            run.steps.push_back(fmt::format("{} {} -> {}", action, what, Surface()));
            run.frames.push_back(Time::Frame() - launched);
            if (action % ActionsForAPicture == 0) {
                App::SetPictureDrawing(true);
                ShotWithScene(fmt::format("random-{}", action));
            }
            if (action % ActionsInARound == 0) ExpectAWayBackToTheLobby();
            // A logged error alone would end the loop without failing the test, so it is made a
            // failure here, with its action.
            if (LoggedAnError()) ADD_FAILURE() << "An error was logged at action " << action << ".";
        }
        return run;
    }

    // The back key leaves everything but the consent pages, which a restart leaves.
    void ExpectAWayBackToTheLobby() {
        // The last random size may be as small as 1x1, where the controls below could not be
        // clicked.
        Screen::SetResolution(1280, 720);
        for (int i = 0; i < 30 && Surface() != "lobby" && Surface() != "privacidade"; ++i) {
            PressKey(Key::Escape);
            for (const char* way : {"leave-confirm", "remote-continue", "onboarding-lobby",
                                    "NameCancelButton", "DeleteCancelButton", "CloseButton"}) {
                // Asked anew for each name, because the key or an earlier click may have closed
                // the dialog that held it.
                if (Has(way) && IsEnabled(way)) Click(way);
            }
            StepSeconds(1);
        }
        if (Surface() == "privacidade") LaunchToLobby();
        EXPECT_EQ(Surface(), "lobby");
    }

private:
    // Gives 0 to limit - 1, so the limit must be above zero. The standard fixes the numbers of
    // mt19937 but not those of its distributions, hence the plain remainder.
    int Below(int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); }

    template <class T>
    T OneOf(std::initializer_list<T> values) {
        return values.begin()[Below(static_cast<int>(values.size()))];
    }

    static std::string Where(Vec2 point) { return fmt::format("{},{}", point.x, point.y); }

    static std::string ClickOn(Vec2 point) {
        ClickAt(point);
        return "click " + Where(point);
    }

    Vec2 Anywhere() {
        const int x = Below(Screen::Width());
        return {x, Below(Screen::Height())};
    }

    // Prefers what has been pressed least, so that deep screens get their turn.
    Vec2 OnSomeControl() {
        // The pointers lead into the last frame's records, so they are used up before anything
        // steps the game.
        std::vector<const gui::ControlRecord*> usable;
        for (const gui::ControlRecord& control : gui::LastFrame().controls) {
            if (control.enabled && !control.Visible().Empty()) usable.push_back(&control);
        }
        if (usable.empty()) return Anywhere();
        // Two draws, possibly of the same control; the less pressed one wins and a tie keeps the
        // first. With counts of 3 and 1 the second is taken.
        const gui::ControlRecord* first = usable[Below(static_cast<int>(usable.size()))];
        const gui::ControlRecord* second = usable[Below(static_cast<int>(usable.size()))];
        if (presses[second->id.name] < presses[first->id.name]) first = second;
        ++presses[first->id.name];
        // The centre of the visible part, since that of a half-scrolled control may lie outside
        // what is shown.
        return first->Visible().Center();
    }

    std::string PressSomeKey() {
        const Key key = OneOf({Key::Return, Key::Backspace, Key::Delete, Key::Left, Key::Home,
                               Key::End, Key::A, Key::C, Key::V, Key::X});
        const Modifiers modifiers{.shift = Below(2) == 0, .control = Below(2) == 0};
        PressKey(key, modifiers);
        return fmt::format("key {} {}{}", static_cast<int>(key), modifiers.shift ? "shift " : "",
                           modifiers.control ? "control" : "");
    }

    std::string Pinch() {
        std::string points;
        // The phase is the outer loop, so both fingers are down before either moves, and both move
        // before either lifts.
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
            for (const int finger : {0, 1}) {
                const Vec2 at = Anywhere();
                TouchAt(at, phase, finger);
                points += " " + Where(at);
            }
        }
        return "pinch" + points;
    }

    std::string Resize() {
        // The usual size stands three times and so comes up in 3 of 8 draws, which keeps the game
        // from staying long in the extreme ones.
        const ImageSize size = OneOf<ImageSize>({{1, 1},
                                                 {40, 700},
                                                 {900, 30},
                                                 {640, 480},
                                                 {1280, 720},
                                                 {1280, 720},
                                                 {1280, 720},
                                                 {2400, 1080}});
        Screen::SetResolution(size.width, size.height);
        Step();
        return fmt::format("resize {}x{}", size.width, size.height);
    }

    // Initialised before the constructor's body empties PATH, so it holds the value that the
    // destructor puts back.
    const std::string path = Process::Environment("PATH").value_or("");
    std::mt19937 random;
    std::map<std::string, int> presses;
};

TEST_F(RandomPlay, NothingFailsAndNoScreenIsADeadEnd) {
    const Run run = Play(Setting("KVR_RANDOM_ACTIONS", 1000), Setting("KVR_RANDOM_SEED", 1));
    for (const auto& [surface, count] : run.surfaces) fmt::print("{:>18} {}\n", surface, count);
    const std::string trace = run.Trace();
    // A short fingerprint, by which two runs can be compared without their traces.
    fmt::print("trace {}\n", Sha256Hex(trace).substr(0, 16));
    if (const auto file = Process::Environment("KVR_RANDOM_TRACE")) {
        WriteFileAtomically(*file, AsBytes(trace));
    }
    EXPECT_GE(run.surfaces.size(), 5u) << "The random player got nowhere.";
}

// Again on a new device against a new server. The frames may differ, since the second run starts at
// another virtual time, whose rounding can make a wait a frame longer; separate processes agree on
// them too.
TEST_F(RandomPlay, ASeedPlaysTheSameRunEveryTime) {
    constexpr int Actions = 250;
    const int seed = Setting("KVR_RANDOM_SEED", 2);  // whose run plays a match by then
    const std::vector<std::string> first = Play(Actions, seed).steps;
    // Declared in the test's own scope, so that it outlives the second run, which talks to it.
    const InProcessServer another;
    UseServer(another.Url());
    UseDevice("again");
    EXPECT_EQ(Play(Actions, seed).steps, first);
}

}  // namespace
}  // namespace kvr::test
