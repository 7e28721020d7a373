/*
 * Keeps one line of narration playing while others wait. Enfileirar starts a line at once when the
 * narrator is idle; otherwise regular calls of Update notice the end of a line and start the next
 * one on the call after.
 */
#include "client/presentation/audio/narrator.h"

#include <fmt/core.h>

#include "platform/app/log.h"
#include "platform/app/time.h"

namespace kvr {

void Narrator::Enfileirar(const AudioClipRef& clip, float volume) {
    if (!clip) return;
    // The line being spoken has already left the queue, so four more can wait behind it.
    if (filaNarracao.size() >= MaxFilaNarracao) filaNarracao.pop_front();
    filaNarracao.push_back({clip, volume});
    if (state == State::Idle) SpeakNext();
}

void Narrator::SetVolume(float volume) {
    volNarracao = volume;
    voz.SetVolume(volNarracao * baseVoz);
}

void Narrator::Update() {
    if (state == State::BetweenLines) {
        SpeakNext();
    } else if (state == State::Speaking && (!voz.IsPlaying() || Time::Real() >= ceiling)) {
        voz.Stop();
        state = State::BetweenLines;
    }
}

void Narrator::SpeakNext() {
    state = filaNarracao.empty() ? State::Idle : State::Speaking;
    if (state == State::Idle) return;

    const FalaNarracao line = filaNarracao.front();
    filaNarracao.pop_front();
    baseVoz = line.Volume;
    voz.SetClip(line.Clip);
    voz.SetVolume(volNarracao * baseVoz);
    voz.Play();
    // One second more than the clip, by the real clock: a 3 s line is cut after 4 s.
    ceiling = Time::Real() + line.Clip->Length() + 1;
    Log::Info(fmt::format("[audio] narração tocando: {} ({:.1f}s) t={:.2f}", line.Clip->name,
                          line.Clip->Length(), Time::Real()));
}

}  // namespace kvr
