// Sums the audio sources for the sound device. Without a device the frame loop drives the mix, so
// sounds still end on time.
#pragma once

#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace kvr {

class AudioSource;

class AudioMixer {
public:
    static constexpr int SampleRate = 44100;

    // For the frame loop. Having no sound device is not a failure.
    static void OpenDevice();
    static void CloseDevice();
    static void Advance(float seconds);

    // Keeps what is mixed from now on, as interleaved left and right samples.
    static void StartRecording();
    static std::vector<float> StopRecording();

    // A 16-bit stereo WAV file; raises IoError.
    static void SaveRecording(std::span<const float> stereo, const std::string& path);

private:
    friend class AudioSource;

    static std::unique_lock<std::mutex> Lock();
    static void Add(AudioSource& source);
    static void Remove(AudioSource& source);
    static void Mix(std::span<float> stereo);
};

}  // namespace kvr
