// Speaks the narration one line at a time, from a short queue.
#pragma once

#include <cstddef>
#include <deque>

#include "platform/audio/audio_source.h"

namespace kvr {

class Narrator {
public:
    static constexpr std::size_t MaxFilaNarracao = 4;

    // A full queue loses its oldest line. A missing clip is ignored.
    void Enfileirar(const AudioClipRef& clip, float volume);
    // The line being spoken goes on.
    void DiscardWaiting() { filaNarracao.clear(); }

    void SetVolume(float volume);
    void Update();

private:
    struct FalaNarracao {
        AudioClipRef Clip;
        float Volume = 0;
    };

    enum class State { Idle, Speaking, BetweenLines };

    void SpeakNext();

    AudioSource voz;
    std::deque<FalaNarracao> filaNarracao;
    State state = State::Idle;
    float baseVoz = 0;
    float volNarracao = 1;
    double ceiling = 0;  // a stuck sound device must not hold the queue for ever
};

}  // namespace kvr
