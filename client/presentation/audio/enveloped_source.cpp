/*
 * Shapes a source's volume over time: up during the first 0.04 s, down during the last 0.18 s.
 * Play sets the timing; after that Advance must be called steadily to move the volume and end the
 * sound.
 */
#include "client/presentation/audio/enveloped_source.h"

#include "base/numbers.h"
#include "platform/app/time.h"

namespace kvr {
namespace {

constexpr float FadeIn = 0.04f;
constexpr float FadeOut = 0.18f;

}  // namespace

void EnvelopedSource::Play(const AudioClipRef& clip, float volumeAlvo) {
    if (!clip || volumeAlvo <= Inaudible) return;
    source.Stop();
    source.SetClip(clip);
    source.SetVolume(0);
    source.Play();

    running = true;
    elapsed = 0;
    playTime = clip->Length() / source.Pitch();
    level = volumeAlvo;
    Advance(Time::UnscaledDelta());
}

void EnvelopedSource::Advance(float seconds) {
    if (!running) return;
    const bool rising = elapsed < FadeIn;
    if (!source.IsPlaying() || (!rising && elapsed >= playTime)) {
        source.Stop();
        source.SetVolume(0);
        running = false;
        return;
    }
    elapsed += seconds;
    // A 1 s clip at level 0.5 has 0.09 s left at 0.91 s, so its volume is 0.25.
    source.SetVolume(level * Clamp01(rising ? elapsed / FadeIn : (playTime - elapsed) / FadeOut));
}

}  // namespace kvr
