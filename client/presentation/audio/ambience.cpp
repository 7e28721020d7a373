/*
 * Runs the background as one steady bed and two map layers that swap roles at each change of map.
 * `SetMap` only sets up the crossfade; `Advance` has to run every frame to move the levels, and it
 * alone applies the music volume.
 */
#include "client/presentation/audio/ambience.h"

#include "base/numbers.h"
#include "client/presentation/audio/sound_bank.h"

namespace kvr {
namespace {

constexpr float BedInMenus = 0.055f;
constexpr float BedInMatch = 0.085f;
// The step between menu and match level, 0.03, takes 0.375 seconds.
constexpr float BedGlidePerSecond = 0.08f;
constexpr float MapLevel = 0.1f;
constexpr float CrossfadeSeconds = 1.6f;

void StartLoop(AudioSource& source, const AudioClipRef& clip) {
    source.SetClip(clip);
    source.SetLoop(true);
    source.SetVolume(0);
    source.Play();
}

}  // namespace

Ambience::Ambience(const AudioClipRef& bed) {
    StartLoop(ambiente.source, bed);
}

void Ambience::SetMap(std::string_view mapaId) {
    if (mapaId == mapaAtivo) return;
    mapaAtivo = mapaId;
    // Read before the layers swap, so a change in mid-fade starts from the level reached, not from
    // the full one.
    fadingFrom = mapaAmbiente[camadaMapa].level;
    camadaMapa = 1 - camadaMapa;
    StartLoop(mapaAmbiente[camadaMapa].source, SoundBank::MapAmbience(mapaId));
    crossfading = true;
    crossfadeElapsed = 0;
}

void Ambience::Advance(float seconds, float volMusica) {
    ambiente.level = MoveTowards(ambiente.level, emPartida ? BedInMatch : BedInMenus,
                                 BedGlidePerSecond * seconds);
    if (crossfading) Crossfade(seconds);

    ambiente.source.SetVolume(ambiente.level * volMusica);
    for (Layer& layer : mapaAmbiente) layer.source.SetVolume(layer.level * volMusica);
}

void Ambience::Crossfade(float seconds) {
    Layer& old = mapaAmbiente[1 - camadaMapa];
    crossfadeElapsed += seconds;
    const float progress = crossfadeElapsed / CrossfadeSeconds;
    mapaAmbiente[camadaMapa].level = Lerp(0, MapLevel, progress);
    old.level = Lerp(fadingFrom, 0, progress);

    crossfading = progress < 1;
    if (!crossfading) old.source.Stop();
}

}  // namespace kvr
