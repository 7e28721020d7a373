// A player who presses anything. KVR_RANDOM_SEED and KVR_RANDOM_ACTIONS make other and longer runs.

#include <cstdlib>
#include <map>
#include <random>

#include <fmt/core.h>

#include "base/numbers.h"
#include "platform/app/app.h"
#include "platform/app/process.h"
#include "platform/app/screen.h"
#include "platform/app/time.h"
#include "tests/client/game-harness/game_test.h"

namespace kvr::test {
namespace {

int Setting(const char* name, int fallback) {
    return ParseInt(Process::Environment(name).value_or("")).value_or(fallback);
}

class RandomPlay : public GameTest {
protected:
    RandomPlay() { setenv("PATH", "", 1); }  // or the avatar's button would open a file dialog
    ~RandomPlay() override { setenv("PATH", path.c_str(), 1); }

    void Act() {
        const int roll = Below(100);
        if (roll < 58) return ClickAt(OnSomeControl());
        if (roll < 68) return ClickAt(Anywhere());
        if (roll < 77) return Wheel(OnSomeControl(), static_cast<float>(Below(9) - 5));
        if (roll < 82) return Drag(OnSomeControl(), Anywhere());
        if (roll < 84) return PressKey(Key::Escape);
        if (roll < 89) return PressSomeKey();
        if (roll < 93)
            return Type(OneOf({"Ação", " ", "🔧e\u0301", "{0}%s|\"\\", "KVR-0000", "\n\t"}));
        if (roll < 96) return Pinch();
        if (roll < 98) return Resize();
        Time::Skip(Below(120));
        Step(5);
    }

    // The back key leaves everything but the consent pages, which a restart leaves.
    void ExpectAWayBackToTheLobby() {
        Screen::SetResolution(1280, 720);
        for (int i = 0; i < 30 && Surface() != "lobby" && Surface() != "privacidade"; ++i) {
            PressKey(Key::Escape);
            for (const char* way : {"leave-confirm", "remote-continue", "onboarding-lobby",
                                    "NameCancelButton", "DeleteCancelButton", "CloseButton"}) {
                if (Has(way) && IsEnabled(way)) Click(way);
            }
            StepSeconds(1);
        }
        if (Surface() == "privacidade") LaunchToLobby();
        EXPECT_EQ(Surface(), "lobby");
    }

private:
    int Below(int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); }

    template <class T>
    T OneOf(std::initializer_list<T> values) {
        return values.begin()[Below(static_cast<int>(values.size()))];
    }

    Vec2 Anywhere() {
        const int x = Below(Screen::Width());
        return {x, Below(Screen::Height())};
    }

    // Prefers what has been pressed least, so that deep screens get their turn.
    Vec2 OnSomeControl() {
        std::vector<const gui::ControlRecord*> usable;
        for (const gui::ControlRecord& control : gui::LastFrame().controls) {
            if (control.enabled && !control.Visible().Empty()) usable.push_back(&control);
        }
        if (usable.empty()) return Anywhere();
        const gui::ControlRecord* first = usable[Below(static_cast<int>(usable.size()))];
        const gui::ControlRecord* second = usable[Below(static_cast<int>(usable.size()))];
        if (presses[second->id.name] < presses[first->id.name]) first = second;
        ++presses[first->id.name];
        return first->Visible().Center();
    }

    void PressSomeKey() {
        const Key key = OneOf({Key::Return, Key::Backspace, Key::Delete, Key::Left, Key::Home,
                               Key::End, Key::A, Key::C, Key::V, Key::X});
        PressKey(key, {.shift = Below(2) == 0, .control = Below(2) == 0});
    }

    void Pinch() {
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
            for (const int finger : {0, 1}) TouchAt(Anywhere(), phase, finger);
        }
    }

    void Resize() {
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
    }

    const std::string path = Process::Environment("PATH").value_or("");
    std::mt19937 random{static_cast<unsigned>(Setting("KVR_RANDOM_SEED", 1))};
    std::map<std::string, int> presses;
};

TEST_F(RandomPlay, NothingFailsAndNoScreenIsADeadEnd) {
    constexpr int ActionsInARound = 125;
    constexpr int ActionsForAPicture = 60;
    LaunchToLobby();
    std::map<std::string, int> surfaces;
    const int actions = Setting("KVR_RANDOM_ACTIONS", 1000);
    for (int action = 1; action <= actions && !HasFailure(); ++action) {
        App::SetPictureDrawing(false);
        Act();
        ++surfaces[std::string(Surface())];
        if (action % ActionsForAPicture == 0) {
            App::SetPictureDrawing(true);
            ShotWithScene(fmt::format("random-{}", action));
        }
        if (action % ActionsInARound == 0) ExpectAWayBackToTheLobby();
    }
    for (const auto& [surface, count] : surfaces) fmt::print("{:>18} {}\n", surface, count);
    EXPECT_GE(surfaces.size(), 5u) << "The random player got nowhere.";
}

}  // namespace
}  // namespace kvr::test
