// The background of the mix: an industrial bed that never stops, and the loop of the map on screen.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/audio/audio_source.h"

namespace kvr {

class Ambience {
public:
    explicit Ambience(const AudioClipRef& bed);

    // Crossfades to that map's loop, or to silence for an empty id.
    void SetMap(std::string_view mapaId);
    void Advance(float seconds, float volMusica);

    bool emPartida = false;

private:
    struct Layer {
        AudioSource source;
        float level = 0;
    };

    void Crossfade(float seconds);

    Layer ambiente;
    std::array<Layer, 2> mapaAmbiente;
    std::size_t camadaMapa = 0;  // the layer that carries the current map
    std::string mapaAtivo;

    bool crossfading = false;
    float crossfadeElapsed = 0;
    float fadingFrom = 0;
};

}  // namespace kvr
