/*
 * Starts and ends the voices of a source and adds them into the mixer's buffer. The source
 * registers with the mixer for its whole life. Calls that change the voices, volume, pan or pitch
 * take the mixer's lock, since mixing shares them with the sound device's thread. MixInto and
 * MixVoice take no lock themselves, so they must run with it held.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "platform/audio/audio_mixer.h"

namespace kvr {
namespace {

// Volume arrives once a frame; sliding to it over 10 ms keeps the steps from clicking.
constexpr float GainStep = 100.0f / AudioMixer::SampleRate;

}  // namespace

AudioSource::AudioSource() {
    AudioMixer::Add(*this);
}

AudioSource::~AudioSource() {
    AudioMixer::Remove(*this);
}

void AudioSource::SetVolume(float level) {
    const auto lock = AudioMixer::Lock();
    volume = Clamp01(level);
}

void AudioSource::SetPan(float side) {
    const auto lock = AudioMixer::Lock();
    pan = Clamp(side, -1.0f, 1.0f);
}

void AudioSource::SetPitch(float speed) {
    const auto lock = AudioMixer::Lock();
    // The lower bound keeps the step in MixVoice above zero, so a voice that does not loop reaches
    // its end.
    pitch = Clamp(speed, 0.1f, 3.0f);
}

void AudioSource::Play() {
    const auto lock = AudioMixer::Lock();
    // One-shots play on. The earlier voice goes even when there is no clip to replace it.
    std::erase_if(voices, [](const Voice& voice) { return !voice.oneShot; });
    // MixVoice reads a sample before it checks the length, so an empty clip must never become a
    // voice. The loop flag is copied here, and a later SetLoop does not reach a voice already
    // started.
    if (clip && !clip->samples.empty())
        voices.push_back({.clip = clip, .loop = loop, .gain = volume});
}

void AudioSource::PlayOneShot(AudioClipRef shot, float gain) {
    if (!shot || shot->samples.empty()) return;
    const auto lock = AudioMixer::Lock();
    voices.push_back({.clip = std::move(shot), .oneShot = true, .gain = gain});
}

void AudioSource::Stop() {
    const auto lock = AudioMixer::Lock();
    voices.clear();
}

bool AudioSource::IsPlaying() const {
    const auto lock = AudioMixer::Lock();
    return !voices.empty();
}

void AudioSource::MixInto(std::span<float> stereo) {
    for (auto voice = voices.begin(); voice != voices.end();) {
        // Erasing returns the voice after the one that ended, so none is skipped.
        voice = MixVoice(*voice, stereo) ? voice + 1 : voices.erase(voice);
    }
}

// False once the voice has ended.
bool AudioSource::MixVoice(Voice& voice, std::span<float> stereo) const {
    const std::vector<float>& samples = voice.clip->samples;
    const auto length = static_cast<double>(samples.size());
    // Clip samples for each output frame: a 22050 Hz clip at pitch 1 moves on by 0.5, so every
    // second frame falls halfway between two samples.
    const double step =
        static_cast<double>(pitch) * voice.clip->sampleRate / AudioMixer::SampleRate;
    const float left = std::sqrt((1 - pan) / 2);  // equal power on every side
    const float right = std::sqrt((1 + pan) / 2);

    for (std::size_t frame = 0; frame < stereo.size(); frame += 2) {
        const auto index = static_cast<std::size_t>(voice.position);
        // The last sample of a loop blends into the first, so the seam is smooth; otherwise it
        // blends into silence.
        const float next = index + 1 < samples.size() ? samples[index + 1]
                           : voice.loop               ? samples.front()
                                                      : 0;
        const auto between = static_cast<float>(voice.position - static_cast<double>(index));
        // Going from 0 to 1 takes 441 frames. A one-shot keeps the gain it was given.
        if (!voice.oneShot) voice.gain = MoveTowards(voice.gain, volume, GainStep);
        const float sample = Lerp(samples[index], next, between) * voice.gain;
        stereo[frame] += sample * left;
        stereo[frame + 1] += sample * right;

        voice.position += step;
        if (voice.position < length) continue;
        if (!voice.loop) return false;
        // Keeps the overshoot, so the loop stays in time: with 100 samples, position 100.5 becomes
        // 0.5. The remainder also holds when one step spans a very short clip more than once.
        voice.position = std::fmod(voice.position, length);
    }
    return true;
}

}  // namespace kvr
