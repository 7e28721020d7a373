/*
 * Loads the packaged clips and reports those that are absent. The fixed clips are loaded on
 * construction, an operator's set on the first request for its key, and a map's ambience anew on
 * each request. A miss is never fatal: it leaves a null clip, which is stored and handed out like
 * a loaded one.
 */
#include "client/presentation/audio/sound_bank.h"

#include <fmt/core.h>

#include "platform/app/log.h"

namespace kvr {
namespace {

std::string Nome(const AudioClipRef& clip) {
    return clip ? fmt::format("{}({:.2f}s)", clip->name, clip->Length()) : "AUSENTE";
}

std::string AmbienceOf(std::string_view mapaId) {
    return fmt::format("Mapas/{}/ambiente", mapaId);
}

// Leaves a miss unreported, so that MapAmbience can try a second path before it logs an error.
const AudioClipRef& LoadQuietly(std::string_view nome) {
    return AudioClip::Load(fmt::format("Audio/{}", nome));
}

}  // namespace

SoundBank::SoundBank()
    : ambienteIndustrial(Exigir("ambiente-industrial")),
      clique(Exigir("ui-metal")),
      ataqueGenerico(Exigir("impacto-cinetico")),
      habilidadeGenerica(Exigir("pulso-energia")),
      abate{.sting = Exigir("confirmacao-abate"),
            .level = 0.15f,
            .allyLine = Exigir("narracao-abate-aliado"),
            .rivalLine = Exigir("narracao-abate-rival")},
      estrutura{.sting = Exigir("estrutura-cedendo"),
                .level = 0.18f,
                .allyLine = Exigir("narracao-estrutura-aliada"),
                .rivalLine = Exigir("narracao-estrutura-rival")},
      objetivo{.sting = Exigir("objetivo-capturado"),
               .level = 0.20f,
               .allyLine = Exigir("narracao-objetivo-aliado"),
               .rivalLine = Exigir("narracao-objetivo-rival")},
      vitoria(Exigir("resultado-vitoria")),
      derrota(Exigir("resultado-derrota")),
      narrVitoria(Exigir("narracao-vitoria")),
      narrDerrota(Exigir("narracao-derrota")) {
    Log::Info(fmt::format(
        "[audio] timbre autoral carregado: ambiente={} clique={} abate={} estrutura={} "
        "objetivo={} vitoria={} derrota={} narracao={}",
        Nome(ambienteIndustrial), Nome(clique), Nome(abate.sting), Nome(estrutura.sting),
        Nome(objetivo.sting), Nome(vitoria), Nome(derrota), Nome(abate.allyLine)));
}

// Static and free of member state, so the constructor can call it while the members are still
// being initialised.
AudioClipRef SoundBank::Exigir(std::string_view nome) {
    const AudioClipRef& clip = LoadQuietly(nome);
    if (!clip) {
        Log::Error(fmt::format(
            "[audio] clipe autoral ausente: Resources/Audio/{} — gere com tools/assets.", nome));
    }
    return clip;
}

// A null clip is stored too. The lookup therefore tests whether the path is known, not whether its
// clip exists, and a missing file is neither loaded nor logged again.
const AudioClipRef& SoundBank::ExigirUmaVez(std::string_view caminho) {
    const auto known = clipeTentado.find(caminho);
    if (known != clipeTentado.end()) return known->second;
    return clipeTentado.emplace(caminho, Exigir(caminho)).first->second;
}

// A key that is not empty gets a set even when none of its six clips exists, so a non-null result
// says nothing about the clips inside. The set is kept, and the summary is logged once for each
// key.
const ClipesOperador* SoundBank::ClipesDe(std::string_view chaveOperador) {
    if (chaveOperador.empty()) return nullptr;
    const auto known = clipesOperador.find(chaveOperador);
    if (known != clipesOperador.end()) return &known->second;

    const auto load = [&](std::string_view name) {
        return ExigirUmaVez(fmt::format("Operadores/{}/{}", chaveOperador, name));
    };
    const ClipesOperador clips{.Ataque = load("ataque"),
                               .Habs = {load("hab-1"), load("hab-2"), load("hab-3")},
                               .VozAbate = load("voz-abate"),
                               .VozQueda = load("voz-queda")};
    Log::Info(fmt::format(
        "[audio] operador sonoro carregado: {} ataque={} hab1={} hab2={} hab3={} voz={}",
        chaveOperador, Nome(clips.Ataque), Nome(clips.Habs[0]), Nome(clips.Habs[1]),
        Nome(clips.Habs[2]), Nome(clips.VozAbate)));
    return &clipesOperador.emplace(chaveOperador, clips).first->second;
}

AudioClipRef SoundBank::MapAmbience(std::string_view mapaId) {
    if (mapaId.empty()) return nullptr;
    AudioClipRef clip = LoadQuietly(AmbienceOf(mapaId));
    // The two versions of the map are the same place.
    if (!clip && mapaId == "fronteira-industrial-v3") {
        clip = LoadQuietly(AmbienceOf("fronteira-industrial-v2"));
    }
    // Reached with no clip, this asks for the requested map once more, only to log the miss. The
    // error names the path of the map that was asked for, not that of the substitute.
    return clip ? clip : Exigir(AmbienceOf(mapaId));
}

}  // namespace kvr
