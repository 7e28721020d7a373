/*
 * Has espeak-ng speak lines into signals and makes a signal sound like a radio message. Say sets
 * voice, pitch and rate before it synthesises, and the engine, started in synchronous mode, hands
 * its blocks to Collect before that call returns. Transmit needs no engine: it lays levelled
 * speech between a tone and a squelch, adds hiss and filters the sum.
 */
#include "tools/assets/sounds/speech.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include <espeak-ng/espeak_ng.h>

#include "base/error.h"

namespace kvr::assets {
namespace {

void Check(espeak_ng_STATUS status) {
    if (status == ENS_OK) return;
    char message[256];
    espeak_ng_GetStatusCodeMessage(status, message, sizeof message);
    throw StateError(std::string("espeak-ng: ") + message);
}

// The signal to fill arrives in user_data, as given to espeak_ng_Synthesize. The closing call may
// bring a null buffer with a count of 0, which the loop leaves untouched. Returning 0 tells the
// engine to go on.
int Collect(short* samples, int count, espeak_EVENT* events) {
    Signal& signal = *static_cast<Signal*>(events->user_data);
    for (int i = 0; i < count; ++i) signal.push_back(float(samples[i]) / INT16_MAX);
    return 0;
}

}  // namespace

Speaker::Speaker() {
    espeak_ng_InitializePath(nullptr);
    Check(espeak_ng_Initialize(nullptr));
    Check(espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr));
    if (espeak_ng_GetSampleRate() != SampleRate) throw StateError("espeak-ng: wrong sample rate");
    espeak_SetSynthCallback(Collect);

    // Its breath noise comes from the C library's generator.
    std::srand(1);
}

Speaker::~Speaker() {
    espeak_ng_Terminate();
}

Signal Speaker::Say(const std::string& line, const Voice& voice) {
    Check(espeak_ng_SetVoiceByName(("pt-br+" + voice.variant).c_str()));
    Check(espeak_ng_SetParameter(espeakPITCH, voice.pitch, 0));
    Check(espeak_ng_SetParameter(espeakRATE, voice.wordsPerMinute, 0));
    Signal signal;
    Check(espeak_ng_Synthesize(line.c_str(), line.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                               nullptr, &signal));
    return Trimmed(std::move(signal));
}

Signal Radio::Transmit(const Signal& speech) const {
    constexpr std::size_t Tone = Samples(0.045f), Opening = Samples(0.09f),
                          Squelch = Samples(0.08f);
    constexpr float ToneHertz = 1450, Pi = std::numbers::pi_v<float>;
    Signal signal(Opening + speech.size() + Squelch);
    MixInto(signal, Levelled(speech, drive), Opening, 1);

    // Seeded with the length, so the same speech gets the same hiss on every run.
    WhiteNoise noise(std::uint32_t(speech.size()));
    Filter low(lowest, 0.8f), high(highest, 1.3f);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        float sample = signal[i] + hiss * noise();
        if (i < Tone) {
            sample += 0.2f * drive * std::sin(Pi * i / Tone) *
                      std::sin(2 * Pi * ToneHertz * i / SampleRate);
        }
        // Here left falls to 1 at the last sample, so the squelch fades out evenly.
        if (const std::size_t left = signal.size() - i; left < Squelch) {
            sample += 0.35f * drive * noise() * left / Squelch;
        }
        signal[i] = high(low(sample).high).low;
    }
    return signal;
}

}  // namespace kvr::assets
