/*
 * Holds the building blocks for finishing sound: a filter and a noise source that carry state from
 * sample to sample, and functions over whole signals that mix, echo, level, trim and encode.
 * Levelled bounds every sample below 1, which EncodeWav needs, and it gives Trimmed's fixed
 * threshold a known scale.
 */
#include "tools/assets/sounds/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "base/error.h"

namespace kvr::assets {

void Filter::Tune(float hertz) {
    // The cap of 0.45, about 9900 Hz, stays short of half the sample rate, where the tangent grows
    // without bound.
    slope = std::tan(std::numbers::pi_v<float> * std::min(hertz / SampleRate, 0.45f));
}

Filter::Outputs Filter::operator()(float input) {
    // Solves the feedback loop for this very sample rather than using the last output; `first` and
    // `second` carry the two integrators on to the next call.
    const float high =
        (input - (damping + slope) * first - second) / (1 + slope * (damping + slope));
    const float band = slope * high + first;
    const float low = slope * band + second;
    first = band + slope * high;
    second = low + slope * band;
    return {low, band, high};
}

float WhiteNoise::operator()() {
    state = state * 1664525u + 1013904223u;
    // Takes the upper 24 bits, because the low bits of such a generator repeat quickly. Their
    // range of 0 to 2^24 - 1 is scaled to just under 2, then shifted.
    return float(state >> 8) / float(1 << 23) - 1;
}

void MixInto(Signal& mix, const Signal& part, std::size_t start, float gain) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

Signal Reverberated(const Signal& dry, float seconds, float wet) {
    // Primes, so that the echoes of two walls seldom fall together.
    constexpr std::size_t Walls[] = {557, 683, 809, 947, 1123, 1361};
    constexpr float Brightness = 0.55f, Faded = 0.001f;
    Signal mix = dry;
    for (const std::size_t delay : Walls) {
        // The echo falls to a thousandth after `seconds`, which must be above 0. For 0.6 seconds,
        // 13230 samples, the delay of 1361 gives 0.001^0.103, about 0.49 a trip.
        const float feedback = std::pow(Faded, float(delay) / float(Samples(seconds)));
        Signal echo(dry.size() + Samples(seconds));
        float dulled = 0;
        for (std::size_t i = delay; i < echo.size(); ++i) {
            const std::size_t before = i - delay;
            // A low-pass in the loop, so high tones die away sooner with every trip.
            dulled +=
                Brightness * (echo[before] + (before < dry.size() ? dry[before] : 0) - dulled);
            echo[i] = dulled * feedback;
        }
        MixInto(mix, echo, 0, wet / std::size(Walls));
    }
    return mix;
}

Signal Levelled(Signal signal, float loudness) {
    constexpr std::size_t Window = Samples(0.1f);
    constexpr float Ceiling = 0.95f;
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        energy += signal[i] * signal[i];
        // Keeps a running sum over the last Window samples. A shorter signal is measured as if
        // silence filled the rest.
        if (i >= Window) energy -= signal[i - Window] * signal[i - Window];
        most = std::max(most, energy);
    }
    if (most <= 0) throw DataError("the sound is silent");

    const float gain = loudness / float(std::sqrt(most / Window));
    // Quiet samples pass almost unchanged and none exceeds 0.95: a scaled value of 0.95 becomes
    // 0.72.
    for (float& sample : signal) sample = Ceiling * std::tanh(sample * gain / Ceiling);
    return signal;
}

Signal Trimmed(Signal signal) {
    constexpr float Audible = 0.006f;
    while (!signal.empty() && std::abs(signal.back()) < Audible) signal.pop_back();
    const std::size_t fade = std::min(signal.size(), Samples(0.02f));
    // Runs backwards from the end, so the last sample becomes exactly 0.
    for (std::size_t i = 0; i < fade; ++i) signal[signal.size() - 1 - i] *= float(i) / fade;
    return signal;
}

Bytes EncodeWav(const Signal& signal) {
    constexpr std::uint16_t Pcm = 1, Channels = 1, SampleBytes = 2;
    // The 36 bytes are 4 for WAVE, 8 + 16 for the format chunk, and 8 for the data chunk's header.
    constexpr std::uint32_t FormatBytes = 16, HeaderBytesAfterSize = 36;
    const auto dataBytes = std::uint32_t(signal.size() * SampleBytes);
    ByteWriter wav;
    const auto tag = [&](std::string_view letters) {
        for (const char letter : letters) wav.WriteByte(letter);
    };
    tag("RIFF");
    wav.WriteUInt32(HeaderBytesAfterSize + dataBytes);
    tag("WAVEfmt ");
    wav.WriteUInt32(FormatBytes);
    wav.WriteUInt16(Pcm);
    wav.WriteUInt16(Channels);
    wav.WriteUInt32(SampleRate);
    wav.WriteUInt32(SampleRate * SampleBytes);
    wav.WriteUInt16(SampleBytes);
    wav.WriteUInt16(8 * SampleBytes);
    tag("data");
    wav.WriteUInt32(dataBytes);
    // Samples must lie within [-1, 1] to fit 16 bits.
    for (const float sample : signal) wav.WriteInt16(std::int16_t(sample * INT16_MAX));
    return wav.Take();
}

}  // namespace kvr::assets
