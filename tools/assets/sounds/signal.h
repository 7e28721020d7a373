// Mono sound as samples, and the filters and finishing that effects and speech share.
#pragma once

#include <cstdint>
#include <vector>

#include "base/bytes.h"

namespace kvr::assets {

constexpr int SampleRate = 22050;

using Signal = std::vector<float>;

constexpr std::size_t Samples(float seconds) {
    return std::size_t(seconds * SampleRate);
}

// A two-pole state-variable filter, which stays stable while it is being swept.
class Filter {
public:
    struct Outputs {
        float low, band, high;
    };

    Filter(float hertz, float resonance) : damping(1 / resonance) { Tune(hertz); }
    void Tune(float hertz);
    Outputs operator()(float input);

private:
    float damping;
    float slope = 0, first = 0, second = 0;
};

// The same white noise, in [-1, 1), for the same seed.
class WhiteNoise {
public:
    explicit WhiteNoise(std::uint32_t seed) : state(seed * 2654435761u | 1) {}
    float operator()();

private:
    std::uint32_t state;
};

// Lengthens `mix` as needed.
void MixInto(Signal& mix, const Signal& part, std::size_t start, float gain);

// Adds the echo of hard walls, and the time that it takes to die away.
Signal Reverberated(const Signal& dry, float seconds, float wet);

// Scales the loudest tenth of a second to that RMS level, and rounds off peaks short of clipping.
Signal Levelled(Signal signal, float loudness);

// Cuts off an inaudible tail and fades the new end.
Signal Trimmed(Signal signal);

// 16-bit PCM.
Bytes EncodeWav(const Signal& signal);

}  // namespace kvr::assets
