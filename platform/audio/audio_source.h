// One stereo voice of the mix. Nothing here is spatial: the caller sets volume and pan.
#pragma once

#include <span>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace kvr {

class AudioSource {
public:
    AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    // What `Play` will start.
    const AudioClipRef& Clip() const { return clip; }
    void SetClip(AudioClipRef next) { clip = std::move(next); }
    void SetLoop(bool repeats) { loop = repeats; }

    float Volume() const { return volume; }
    float Pan() const { return pan; }
    float Pitch() const { return pitch; }
    void SetVolume(float level);  // 0..1
    void SetPan(float side);      // -1 is left, 1 is right
    void SetPitch(float speed);

    // From the beginning, in place of whatever `Play` started before.
    void Play();

    // Layers a clip over the rest at its own gain, which the source's volume does not change.
    void PlayOneShot(AudioClipRef shot, float gain);

    // Cuts the one-shots too.
    void Stop();
    bool IsPlaying() const;

private:
    friend class AudioMixer;

    struct Voice {
        AudioClipRef clip;
        bool oneShot = false;
        bool loop = false;
        float gain = 0;       // as last heard; follows the source's volume unless a one-shot
        double position = 0;  // in the clip's samples
    };

    // Adds the next stretch of sound to interleaved left and right samples.
    void MixInto(std::span<float> stereo);
    bool MixVoice(Voice& voice, std::span<float> stereo) const;

    AudioClipRef clip;
    bool loop = false;

    // Shared with the sound device's thread, under the mixer's lock.
    float volume = 1;
    float pan = 0;
    float pitch = 1;
    std::vector<Voice> voices;
};

}  // namespace kvr
