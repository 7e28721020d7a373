/*
 * Renders written scores into signals from a table of timbres. The constructor reads the table
 * once, and a timbre is a list of layers that sound together. Play splits a score into notes, and
 * each layer of a note goes through Raw for its waveform, is levelled and shaped by Render, and is
 * then mixed in at its own time. Noise is seeded by counting layers, so a score sounds the same
 * each time.
 */
#include "tools/assets/sounds/synthesiser.h"

#include <cmath>
#include <numbers>
#include <span>

#include "base/error.h"
#include "base/text.h"

namespace kvr::assets {
namespace {

using Source = Synthesiser::Source;
using Layer = Synthesiser::Layer;

constexpr float Tau = 2 * std::numbers::pi_v<float>;

Source SourceNamed(const std::string& name) {
    constexpr std::pair<std::string_view, Source> Sources[] = {
        {"tone", Source::Tone}, {"horn", Source::Horn},       {"buzz", Source::Buzz},
        {"bell", Source::Bell}, {"metal", Source::Metal},     {"rumble", Source::Rumble},
        {"hiss", Source::Hiss}, {"whistle", Source::Whistle}, {"crackle", Source::Crackle}};
    for (const auto& [known, source] : Sources) {
        if (known == name) return source;
    }
    throw DataError("no sound source \"" + name + '"');
}

struct Partial {
    float ratio;
    float gain;
    float damping = 0;  // per second, on top of the layer's envelope
};

constexpr Partial Pure[] = {{1, 1}};
constexpr Partial Brassy[] = {{1, 1},       {2, 0.7f},    {3, 0.55f, 0.5f},
                              {4, 0.3f, 1}, {5, 0.2f, 2}, {6, 0.1f, 3}};
constexpr Partial Chiming[] = {{1, 1}, {2, 0.4f, 3}, {3.01f, 0.25f, 6}, {4.2f, 0.18f, 12}};
// The modes of a struck plate, which share no fundamental.
constexpr Partial Clanging[] = {{1, 1},           {1.47f, 0.8f, 2}, {2.09f, 0.7f, 4},
                                {2.76f, 0.7f, 6}, {3.93f, 0.5f, 9}, {5.4f, 0.4f, 14},
                                {6.81f, 0.3f, 20}};

// The frequency at each sample: an even glide in pitch.
Signal Glide(float from, float to, std::size_t length) {
    Signal hertz(length);
    // The ratio between neighbouring samples is constant, which the ear hears as an even glide.
    // The first value is already one step past `from` and the last lands on `to`: 100 to 400 over
    // two samples gives a step of 2, hence 200 and 400.
    const double step = std::pow(double(to) / from, 1.0 / length);
    double now = from;
    for (float& value : hertz) value = float(now *= step);
    return hertz;
}

Signal Additive(const Signal& hertz, std::span<const Partial> partials) {
    Signal signal(hertz.size());
    for (const Partial& partial : partials) {
        const float keep = std::exp(-partial.damping / SampleRate);
        float gain = partial.gain;
        double phase = 0;
        // A damped partial stops once it has sunk below 1e-4. One with gain 0.3 and damping 20
        // gets there after about 0.4 seconds; an undamped one runs to the end.
        for (std::size_t i = 0; i < signal.size() && gain > 1e-4f; ++i, gain *= keep) {
            const double step = double(hertz[i]) * partial.ratio / SampleRate;
            // From half the sample rate upwards a partial would alias, so it stays silent there.
            // Its gain still decays, because that happens in the loop header.
            if (step >= 0.5) continue;
            // Whole turns are dropped before the step is added. The phase stays below 1.5, where a
            // float still resolves it finely.
            phase += step - int(phase);
            signal[i] += gain * std::sin(Tau * float(phase));
        }
    }
    return signal;
}

Signal Sawtooth(const Signal& hertz) {
    constexpr float Harmonics = 9;
    Signal signal;
    Filter filter(hertz.front(), 1.5f);
    double phase = 0;
    for (const float frequency : hertz) {
        const double step = double(frequency) / SampleRate;
        phase += step;
        phase -= int(phase);

        // The drop is spread over two samples; a sheer one would alias.
        const double after = std::max(0.0, 1 - phase / step);
        // At most the last sample before the drop and the first one after it are corrected. With a
        // step of 0.1, phase 0.92 gives 0.84 - 0.04 = 0.8, and the next phase, 0.02, gives -0.96 +
        // 0.64 = -0.32.
        const double before = std::max(0.0, 1 - (1 - phase) / step);
        // The cutoff follows the pitch, so the tone colour holds through a glide.
        filter.Tune(frequency * Harmonics);
        signal.push_back(filter(float(2 * phase - 1 + after * after - before * before)).low);
    }
    return signal;
}

Signal Noisy(const Signal& hertz, Source source, std::uint32_t seed) {
    constexpr float CracklesPerSecond = 260;
    WhiteNoise noise(seed);
    Filter filter(hertz.front(), source == Source::Whistle   ? 14
                                 : source == Source::Crackle ? 3
                                                             : 0.9f);
    Signal signal;
    for (const float frequency : hertz) {
        float input = noise();
        if (source == Source::Crackle) {
            // A draw this close to zero triggers a crackle. Its strength needs a fresh draw, since
            // the triggering one is tiny by definition; the rest becomes a faint bed of noise.
            input = std::abs(input) < CracklesPerSecond / SampleRate ? noise() : 0.02f * input;
        }
        filter.Tune(frequency);
        const Filter::Outputs outputs = filter(input);
        signal.push_back(source == Source::Rumble ? outputs.low : outputs.band);
    }
    return signal;
}

Signal Raw(Source source, const Signal& hertz, std::uint32_t seed) {
    switch (source) {
        case Source::Tone: return Additive(hertz, Pure);
        case Source::Horn: return Additive(hertz, Brassy);
        case Source::Bell: return Additive(hertz, Chiming);
        case Source::Metal: return Additive(hertz, Clanging);
        case Source::Buzz: return Sawtooth(hertz);
        // Rumble, hiss, whistle and crackle end here, and only they use the seed. A new source
        // without a case of its own would be treated as hiss.
        default: return Noisy(hertz, source, seed);
    }
}

// Rises in a line, holds, then falls with the fourth power. With attack 0.1, hold 0.2 and decay 1,
// the level is 0.5 at 0.05 seconds and 0.5^4 = 0.0625 at 0.8 seconds. Flutter swings the level
// between 1 and 0.2, starting at 1.
float Envelope(const Layer& layer, float time) {
    const float fallen = std::max(0.0f, time - layer.attack - layer.hold) / layer.decay;
    const float left = std::max(0.0f, 1 - fallen);
    const float flutter =
        layer.flutter > 0 ? 0.6f + 0.4f * std::cos(Tau * layer.flutter * time) : 1;
    return std::min(1.0f, time / layer.attack) * left * left * left * left * flutter;
}

// Every source is brought to the same power first, so that the gains in the table compare.
Signal Render(const Layer& layer, float pitch, std::uint32_t seed) {
    const std::size_t length = Samples(layer.attack + layer.hold + layer.decay);
    Signal signal = Raw(layer.source, Glide(layer.from * pitch, layer.to * pitch, length), seed);
    // Not quite zero, so that a silent signal does not lead to a division by zero below.
    double energy = 1e-12;
    for (const float sample : signal) energy += sample * sample;
    const float gain = layer.gain / float(std::sqrt(energy / length));
    for (std::size_t i = 0; i < length; ++i)
        signal[i] *= gain * Envelope(layer, float(i) / SampleRate);
    return signal;
}

constexpr std::string_view Marks = "@*:";

float Marked(std::string_view note, char mark, float otherwise) {
    const std::size_t at = note.find(mark);
    if (at == note.npos) return otherwise;
    note.remove_prefix(at + 1);
    return Number(note.substr(0, note.find_first_of(Marks)));
}

}  // namespace

Synthesiser::Synthesiser(const Workshop& workshop) {
    for (const Workshop::Row& row : workshop.ReadTable("audio/timbres.txt", 10)) {
        const Layer layer{.source = SourceNamed(row[1]),
                          .from = Number(row[2]),
                          .to = Number(row[3]),
                          .start = Number(row[4]),
                          .attack = Number(row[5]),
                          .hold = Number(row[6]),
                          .decay = Number(row[7]),
                          .gain = Number(row[8]),
                          .flutter = Number(row[9])};
        // Glide takes a root of to / from, and Envelope divides by attack and decay.
        if (layer.from <= 0 || layer.to <= 0 || layer.attack <= 0 || layer.decay <= 0) {
            throw DataError("timbre " + row[0] +
                            ": frequencies, attack and decay must be positive");
        }
        // Rows that share a name add up to one timbre, in the order of the table.
        timbres[row[0]].push_back(layer);
    }
}

Signal Synthesiser::Play(const std::string& score, float pitch) const {
    Signal mix;
    std::uint32_t seed = 0;
    for (const std::string& note : Split(score, ' ')) {
        const auto timbre = timbres.find(note.substr(0, note.find_first_of(Marks)));
        if (timbre == timbres.end()) throw DataError("no timbre for \"" + note + '"');
        for (const Layer& layer : timbre->second) {
            // Start times count from the beginning of the score, not from the previous note. The
            // order of notes still matters a little, because it decides which seed each layer
            // gets.
            MixInto(mix, Render(layer, pitch * Marked(note, '*', 1), ++seed),
                    Samples(Marked(note, '@', 0) + layer.start), Marked(note, ':', 1));
        }
    }
    return mix;
}

}  // namespace kvr::assets
