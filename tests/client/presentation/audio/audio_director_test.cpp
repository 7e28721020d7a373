/*
 * Plays sounds through the audio director and judges them by what the mixer records or the log
 * says. Loudness tests hand an action to Hear, which records while frames are stepped and reduces
 * the stereo samples to two peaks. Narration order is read back from the log by Spoken. The
 * volumes are static state of the director, so the fixture sets them before adding the component
 * and puts them back to 1 when it ends.
 */
#include "client/presentation/audio/audio_director.h"

#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "platform/app/app.h"
#include "platform/audio/audio_mixer.h"
#include "platform/gui/gui.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "tests/harness/gui_test.h"

namespace kvr::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using enum ReplayEventoTipo;

struct Peaks {
    float left = 0;
    float right = 0;
};

// The ambience is off unless a test turns it on.
class AudioDirectorTest : public GuiTest {
protected:
    AudioDirectorTest() {
        AudioDirector::DefinirVolumes(1, 1, 0);
        Scene::Create("root").Add<AudioDirector>();
        Step();
    }
    ~AudioDirectorTest() override { AudioDirector::DefinirVolumes(1, 1, 1); }

    template <class Action>
    static Peaks Hear(Action action, double seconds = 1.5) {
        // Recording starts before the action, so a sound that begins inside it is caught from its
        // first sample.
        AudioMixer::StartRecording();
        action();
        StepSeconds(seconds);
        const std::vector<float> stereo = AudioMixer::StopRecording();
        Peaks peaks;
        // Samples alternate left and right, so the loop relies on an even count. A silent
        // recording leaves both peaks at exactly 0.
        for (std::size_t i = 0; i < stereo.size(); i += 2) {
            peaks.left = std::max(peaks.left, std::abs(stereo[i]));
            peaks.right = std::max(peaks.right, std::abs(stereo[i + 1]));
        }
        return peaks;
    }

    std::vector<std::string> Spoken() const {
        constexpr std::string_view Prefix = "[audio] narração tocando: narracao-";
        std::vector<std::string> lines;
        for (const std::string& line : logLines) {
            if (!line.starts_with(Prefix)) continue;
            // If the bracket is absent, find gives npos, and the length stays so large that substr
            // runs to the end of the line.
            lines.push_back(line.substr(Prefix.size(), line.find(" (") - Prefix.size()));
        }
        return lines;
    }
};

TEST_F(AudioDirectorTest, SoundsComeFromTheSideOfThePictureAndFadeWithDistance) {
    App::SetSceneDrawing(false);
    // From 9 up and 9 back, a tilt of 45 degrees looks straight at the origin, so x = 0 is the
    // middle of the picture.
    auto& camera =
        Scene::Create("camera", nullptr, {.position = {0, 9, -9}, .rotation = Euler(45, 0, 0)})
            .Add<Camera>();
    const auto launchAt = [](float x) {
        return Hear([=] { AudioDirector::TocarLancamento({x, 0, 0}, true, true); });
    };
    const Peaks centre = launchAt(0);
    EXPECT_FLOAT_EQ(centre.left, centre.right);
    const Peaks aside = launchAt(40);
    EXPECT_GT(aside.right, 2 * aside.left);
    EXPECT_LT(aside.right, centre.right / 2);
    EXPECT_EQ(launchAt(69).right, 0);

    camera.mirrored = true;
    EXPECT_NEAR(launchAt(40).left, aside.right, 1e-3);
}

TEST_F(AudioDirectorTest, AttacksAreSpacedButAbilitiesAreNot) {
    // Both launches share one action with no frame between them, so the second falls within the
    // spacing started by the first. Slot 0 is held back by it, slot 7 is not.
    const auto afterASilentLaunch = [](int slot) {
        return Hear([=] {
            AudioDirector::TocarLancamento({}, std::string_view(), 1, true);
            AudioDirector::TocarLancamento({}, "brecha", slot, true);
        });
    };
    EXPECT_EQ(afterASilentLaunch(0).left, 0);
    EXPECT_GT(afterASilentLaunch(7).left, 0.01f);
}

TEST_F(AudioDirectorTest, AVoiceIsHeardOnASourceThatAnEnvelopeLeftSilent) {
    const auto voice = [] { AudioDirector::TocarVoz({}, "brecha", false); };
    const float fresh = Hear(voice, 4).left;
    for (int i = 0; i < 12; ++i) AudioDirector::TocarLancamento({}, true, true);
    // The wait keeps the launches out of the second recording, so the two peaks can be compared as
    // equals.
    StepSeconds(2);
    EXPECT_GT(fresh, 0.05f);
    EXPECT_FLOAT_EQ(Hear(voice, 4).left, fresh);
}

TEST_F(AudioDirectorTest, TheNarratorDropsTheOldestWaitingLineAndTheResultJumpsTheQueue) {
    for (const char* name : {"brecha", "talho", "cupim", "risco", "obus", "broca"}) {
        AudioDirector::TocarNarracao(std::string("morte-rival-") + name);
    }
    // The first line starts, leaving five for the queue. Talho is dropped and cupim follows, which
    // fits a queue of four. The result then arrives while lines are still waiting, and risco, obus
    // and broca are not spoken.
    ASSERT_TRUE(StepUntil([&] { return Spoken().size() == 2; }));
    AudioDirector::TocarResultado(true);
    AudioDirector::TocarMarco(Abate, false);
    AudioDirector::TocarMarco(Objetivo, true);  // too soon after the other
    StepSeconds(15);
    EXPECT_THAT(Spoken(),
                ElementsAre("morte-rival-brecha", "morte-rival-cupim", "vitoria", "abate-rival"));
}

TEST_F(AudioDirectorTest, AMissingClipIsReportedOnce) {
    AudioDirector::TocarNarracao("nada");
    AudioDirector::TocarNarracao("nada");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ausente: Resources/Audio/narracao-nada")));
}

TEST_F(AudioDirectorTest, TheMapsLoopComesAndGoesOverTheBed) {
    AudioDirector::DefinirVolumes(0, 0, 1);
    StepSeconds(1);
    const auto on = [](const char* map) {
        // The pause lets the change of loop settle before the eight seconds that are measured.
        AudioDirector::DefinirMapa(map);
        StepSeconds(1.7);
        return Hear([] {}, 8).left;
    };
    const float bed = on("");
    EXPECT_GT(bed, 0.005f);
    EXPECT_GT(on("fronteira-industrial-v3"), 1.5f * bed);
    EXPECT_LT(on(""), 1.3f * bed);
}

TEST_F(AudioDirectorTest, OnlyAReleaseOverAPressedControlClicks) {
    Show([] {
        AudioDirector::ObservarIMGUI();
        gui::Button({0, 0, 100, 100}, {.name = "ok"});
    });
    EXPECT_EQ(Hear([] { ClickAt({500, 500}); }, 0.2).left, 0);
    // The press is held across the two recordings; the release below needs it to count as a click.
    EXPECT_EQ(Hear([] { PressAt({50, 50}); }, 0.2).left, 0);
    EXPECT_GT(Hear([] { ReleaseAt({50, 50}); }, 0.2).left, 0.005f);
}

}  // namespace
}  // namespace kvr::test
