/*
 * Sums all registered sources into interleaved stereo, softens the peaks and can keep a copy of
 * the result. Mix does this work, driven by the device's callback while a device plays and by
 * Advance otherwise, so sources move on even without sound output. Sources enter and leave through
 * Add and Remove, under the same mutex that Mix holds.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <SDL.h>
#include <fmt/core.h>

#include "base/numbers.h"
#include "platform/app/log.h"
#include "platform/audio/audio_source.h"
#include "platform/io/files.h"

namespace kvr {
namespace {

constexpr int Channels = 2;
constexpr int DeviceBufferFrames = 1024;
constexpr float LongestCatchUpSeconds = 30;

// The mutex guards `sources` and `recording`, which the device's thread reaches through Mix. The
// other fields are used without it, by OpenDevice, CloseDevice and Advance.
struct MixerState {
    std::mutex mutex;
    std::vector<AudioSource*> sources;
    std::optional<std::vector<float>> recording;

    SDL_AudioDeviceID device = 0;
    double framesOwed = 0;
    std::vector<float> unheard;
};

// Never destroyed: the device's thread and static sources may both outlive `main`.
MixerState& State() {
    static MixerState& state = *new MixerState;
    return state;
}

// Leaves ordinary levels alone and bends the peaks of a busy fight, which would otherwise clip.
float Limit(float sample) {
    constexpr float Knee = 0.7f;
    constexpr float Headroom = 0.28f;
    // The output stays within 0.7 + 0.28 = 0.98. A sample of 1.0 has an excess of 0.3 and comes
    // out at about 0.92; one of 0.5 is unchanged.
    const float excess = std::abs(sample) - Knee;
    if (excess <= 0) return sample;
    return std::copysign(Knee + Headroom * std::tanh(excess / Headroom), sample);
}

}  // namespace

void AudioMixer::OpenDevice() {
    MixerState& state = State();
    if (state.device != 0) return;
    const SDL_AudioSpec format{
        .freq = SampleRate,
        .format = AUDIO_F32SYS,
        .channels = Channels,
        .samples = DeviceBufferFrames,
        .callback = [](void*, Uint8* buffer, int size) {
            // SDL gives the size in bytes: 8192 bytes are 2048 floats, or 1024 stereo frames.
            Mix({reinterpret_cast<float*>(buffer), static_cast<std::size_t>(size) / sizeof(float)});
        }};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        state.device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
    if (state.device == 0)
        return Log::Info(fmt::format("[audio] sem saída de som: {}", SDL_GetError()));
    // SDL opens a device paused; the callback begins to run only after this.
    SDL_PauseAudioDevice(state.device, 0);
}

void AudioMixer::CloseDevice() {
    // The mutex must not be held here: closing waits for the callback, which may itself be waiting
    // for the mutex in Mix.
    if (State().device != 0) SDL_CloseAudioDevice(std::exchange(State().device, 0));
}

void AudioMixer::Advance(float seconds) {
    MixerState& state = State();
    if (state.device != 0 && SDL_GetAudioDeviceStatus(state.device) == SDL_AUDIO_PLAYING) return;
    // The fraction of a frame is carried over: of 735.6 frames owed, 735 are mixed and 0.6 waits
    // for the next call. The cap bounds the buffer after a long stall.
    state.framesOwed += static_cast<double>(std::min(seconds, LongestCatchUpSeconds)) * SampleRate;
    const int frames = FloorToInt(state.framesOwed);
    state.framesOwed -= frames;
    state.unheard.resize(static_cast<std::size_t>(frames) * Channels);
    Mix(state.unheard);
}

void AudioMixer::Mix(std::span<float> stereo) {
    const auto lock = Lock();
    MixerState& state = State();
    std::ranges::fill(stereo, 0.0f);
    for (AudioSource* source : state.sources) source->MixInto(stereo);
    // Applied to the sum, since sources that are quiet alone can be loud together. The recording
    // is taken afterwards, so it holds what is heard.
    for (float& sample : stereo) sample = Limit(sample);
    if (state.recording)
        state.recording->insert(state.recording->end(), stereo.begin(), stereo.end());
}

void AudioMixer::StartRecording() {
    const auto lock = Lock();
    // Starting again discards a recording already under way.
    State().recording.emplace();
}

std::vector<float> AudioMixer::StopRecording() {
    const auto lock = Lock();
    // Gives an empty vector when no recording was started.
    return std::exchange(State().recording, std::nullopt).value_or(std::vector<float>());
}

void AudioMixer::SaveRecording(std::span<const float> stereo, const std::string& path) {
    constexpr std::uint32_t FormatSize = 16;
    // RIFF's size leaves out its own first 8 bytes: 4 for WAVE, 8 + 16 for the format and 8 for
    // the data's heading make 36. With 1000 samples, `dataSize` is 2000 and the size written is
    // 2036.
    constexpr std::uint32_t HeaderSize = 20 + FormatSize;
    constexpr std::uint16_t Pcm = 1;
    constexpr std::uint16_t SampleSize = 2;
    const auto dataSize = static_cast<std::uint32_t>(stereo.size() * SampleSize);

    ByteWriter wav;
    wav.WriteBytes(AsBytes("RIFF"));
    wav.WriteUInt32(HeaderSize + dataSize);
    wav.WriteBytes(AsBytes("WAVEfmt "));
    wav.WriteUInt32(FormatSize);
    wav.WriteUInt16(Pcm);
    wav.WriteUInt16(Channels);
    wav.WriteUInt32(SampleRate);
    wav.WriteUInt32(SampleRate * Channels * SampleSize);
    wav.WriteUInt16(Channels * SampleSize);
    wav.WriteUInt16(SampleSize * 8);
    wav.WriteBytes(AsBytes("data"));
    wav.WriteUInt32(dataSize);
    // Expects samples within -1..1, as Mix leaves them; 0.98 becomes 32112.
    for (const float sample : stereo)
        wav.WriteInt16(static_cast<std::int16_t>(RoundToInt(sample * INT16_MAX)));
    WriteFileAtomically(path, wav.Data());
}

// The caller holds the mutex for as long as it keeps the result. The mutex is not recursive, so
// that thread must not call Mix, Add, Remove or the recording methods meanwhile.
std::unique_lock<std::mutex> AudioMixer::Lock() {
    return std::unique_lock(State().mutex);
}

void AudioMixer::Add(AudioSource& source) {
    const auto lock = Lock();
    // Only the address is kept, so the source must stay where it is until Remove.
    State().sources.push_back(&source);
}

void AudioMixer::Remove(AudioSource& source) {
    // Waits for a Mix in progress, so once Remove returns the mixer no longer touches the source.
    const auto lock = Lock();
    std::erase(State().sources, &source);
}

}  // namespace kvr
