/*
 * Plays clips of constant level through one source and checks either when playing ends or what the
 * mixer puts out. Since a clip holds a single value, the last stereo pair of a recorded frame
 * shows gain, pan and mixing directly. The frames are stepped by hand, so clip lengths can be
 * checked in frames.
 */
#include <algorithm>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "tests/harness/app_test.h"

namespace kvr {
namespace {

class AudioTest : public test::AppTest {
protected:
    static AudioClipRef Level(float level, float seconds) {
        return std::make_shared<AudioClip>(AudioClip{
            .samples = std::vector<float>(static_cast<std::size_t>(seconds * 1000), level),
            .sampleRate = 1000});
    }

    // The last left and right samples of one more frame.
    static std::pair<float, float> Listen() {
        AudioMixer::StartRecording();
        Step();
        const std::vector<float> stereo = AudioMixer::StopRecording();
        return {stereo.at(stereo.size() - 2), stereo.back()};
    }

    AudioSource source;
};

TEST_F(AudioTest, AClipEndsOnTimeWithoutADeviceUnlessItLoops) {
    Step();
    source.SetClip(Level(0.1f, 1));
    // One second at double pitch lasts half a second, which must end between the 14th and 16th
    // frame.
    source.SetPitch(2);
    source.Play();
    Step(14);
    EXPECT_TRUE(source.IsPlaying());
    Step(2);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    StepSeconds(3);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, OneShotsKeepTheirOwnGainFollowThePanAndAreCutByStop) {
    source.SetVolume(0);
    source.SetPan(1);
    source.PlayOneShot(Level(0.5f, 5), 0.5f);
    // Level 0.5 times gain 0.5 gives 0.25, all on the right; the source's zero volume does not
    // count.
    EXPECT_EQ(Listen(), std::pair(0.0f, 0.25f));
    source.Stop();
    EXPECT_EQ(Listen(), std::pair(0.0f, 0.0f));
}

TEST_F(AudioTest, ALoudMixNeverClips) {
    for (int i = 0; i < 12; ++i) source.PlayOneShot(Level(1, 5), 1);
    const float left = Listen().first;
    EXPECT_GT(left, 0.9f);
    EXPECT_LT(left, 1.0f);
}

}  // namespace
}  // namespace kvr
