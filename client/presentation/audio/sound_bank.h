// The game's packaged sounds, by name under "Audio/". A missing one is logged and plays nothing.
#pragma once

#include <array>
#include <string_view>

#include "base/string_map.h"
#include "platform/audio/audio_clip.h"

namespace kvr {

struct ClipesOperador {
    AudioClipRef Ataque;
    std::array<AudioClipRef, 3> Habs;
    AudioClipRef VozAbate;
    AudioClipRef VozQueda;
};

struct Milestone {
    AudioClipRef sting;
    float level = 0;
    AudioClipRef allyLine;
    AudioClipRef rivalLine;
};

class SoundBank {
public:
    // Loads the fixed clips.
    SoundBank();

    static AudioClipRef Exigir(std::string_view nome);
    // Reports a miss only the first time.
    const AudioClipRef& ExigirUmaVez(std::string_view caminho);

    // Null for an empty key.
    const ClipesOperador* ClipesDe(std::string_view chaveOperador);
    static AudioClipRef MapAmbience(std::string_view mapaId);

    AudioClipRef ambienteIndustrial, clique, ataqueGenerico, habilidadeGenerica;
    Milestone abate, estrutura, objetivo;
    AudioClipRef vitoria, derrota, narrVitoria, narrDerrota;

private:
    StringMap<AudioClipRef> clipeTentado;
    StringMap<ClipesOperador> clipesOperador;
};

}  // namespace kvr
