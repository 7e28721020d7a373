/*
 * Routes the game's sound calls to the `Desk` of the one registered director, which owns the clips
 * and the sources. Without such a director a call plays nothing, though the volumes are still
 * stored, as they live outside it. Battlefield sounds are first placed by `Hear` and then take a
 * source from a rotating pool, while stings and interface clicks have sources of their own.
 * `Update` has to run every frame to advance the sources, the narrator and the ambience.
 */
#include "client/presentation/audio/audio_director.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "client/presentation/audio/ambience.h"
#include "client/presentation/audio/enveloped_source.h"
#include "client/presentation/audio/narrator.h"
#include "client/presentation/audio/sound_bank.h"
#include "platform/app/log.h"
#include "platform/app/time.h"
#include "platform/gui/gui.h"
#include "platform/render/camera.h"

namespace kvr {
namespace {

constexpr std::size_t FontesEspaciais = 12;
constexpr float RaioAudivel = 70;
// Cuts sounds off at 0.98 of the radius, which is 68.6.
constexpr float MinNearness = 0.02f;
constexpr float FullPanDistance = 42;
constexpr float WidestPan = 0.7f;

constexpr float ClickLevel = 0.15f;
constexpr float FountainLevel = 0.18f;
constexpr float VoiceLevel = 0.42f;
constexpr float ResultLevel = 0.26f;
constexpr float NarrationLevel = 0.9f;
constexpr float ResultNarrationLevel = 0.95f;
constexpr double MilestoneSpacing = 0.12;

// `spacing` is how long attacks stay silent afterwards.
struct Launch {
    float level;
    double spacing;
};
constexpr Launch AttackLaunch{.level = 0.16f, .spacing = 0.065};
constexpr Launch AbilityLaunch{.level = 0.30f, .spacing = 0.035};

struct Volumes {
    float efeitos = 1;
    float narracao = 1;
    float musica = 1;
};

Volumes volumes;
AudioDirector* atual = nullptr;

// How a point of the battlefield reaches the listener.
struct Hearing {
    float nearness = 1;
    float pan = 0;

    // `farthest` is the share of the level that is left at the edge of hearing.
    float Attenuation(float farthest) const { return Lerp(farthest, 1, nearness * nearness); }
};

// None when it is out of earshot.
std::optional<Hearing> Hear(Vec3 mundo) {
    const Camera* camera = Camera::Main();
    // The listener stands where the view meets level 0, not at the camera.
    const auto foco = camera ? camera->ViewportRay({0.5f, 0.45f}).HitLevel(0) : std::nullopt;
    // Without a camera or a point on the ground, the sound plays centred and at full nearness
    // instead of being lost.
    if (!foco) return Hearing();

    const Vec3 offset = Flat(mundo - *foco);
    // At 35 from the listener nearness is 0.5, and `Attenuation(0.15f)` leaves 0.15 + 0.85 * 0.25
    // = 0.3625 of the level.
    const float nearness = 1 - glm::length(offset) / RaioAudivel;
    if (nearness <= MinNearness) return std::nullopt;

    // What a mirrored picture shows on the right lies to the camera's left.
    const Vec3 direita = Normalized(Flat(camera->Object().Right())) * (camera->mirrored ? -1.f : 1);
    // An offset of 21 to the side gives 0.5 and a pan of 0.35; from 42 on the pan stays at 0.7.
    const float side = Clamp(glm::dot(offset, direita) / FullPanDistance, -1.0f, 1.0f);
    return Hearing{.nearness = nearness, .pan = side * WidestPan};
}

}  // namespace

struct AudioDirector::Desk {
    // In rotation, so that one sound too many cuts the oldest.
    EnvelopedSource& NextSpatial(float pan, float pitch) {
        // The thirteenth sound takes the first source again.
        EnvelopedSource& next = espaciais[cursorEspacial++ % FontesEspaciais];
        next.source.SetPan(pan);
        next.source.SetPitch(pitch);
        return next;
    }

    void TocarNoChao(Vec3 mundo, const AudioClipRef& clip, bool aliado, float volume) {
        const float level = volumes.efeitos * volume;
        // Tested before `NextSpatial`, so a sound that nobody would hear doesn't take a source
        // from one still playing.
        if (!clip || level <= EnvelopedSource::Inaudible) return;
        if (const auto heard = Hear(mundo)) {
            NextSpatial(heard->pan, aliado ? 1.04f : 0.88f)
                .Play(clip, level * heard->Attenuation(0.15f));
        }
    }

    // None for an attack that comes too soon after the last launch.
    std::optional<float> AdmitLaunch(bool ehHabilidade) {
        // Abilities always pass, yet they also hold back the attacks that follow: one at 10.000
        // silences them until 10.035.
        if (!ehHabilidade && Time::Real() < proximoAtaque) return std::nullopt;
        const Launch& launch = ehHabilidade ? AbilityLaunch : AttackLaunch;
        proximoAtaque = Time::Real() + launch.spacing;
        return launch.level;
    }

    void Announce(const AudioClipRef& sting, float level, float pitch) {
        if (!sting) return;
        anuncio.source.SetPitch(pitch);
        anuncio.Play(sting, level * volumes.efeitos);
    }

    const Milestone* MilestoneOf(ReplayEventoTipo tipo) const {
        switch (tipo) {
            case ReplayEventoTipo::Abate: return &sounds.abate;
            case ReplayEventoTipo::Estrutura: return &sounds.estrutura;
            case ReplayEventoTipo::Objetivo: return &sounds.objetivo;
            default: return nullptr;
        }
    }

    // Must stay ahead of `ambience`, whose initialiser reads a clip from it; members are built in
    // the order of their declaration.
    SoundBank sounds;
    Ambience ambience{sounds.ambienteIndustrial};
    Narrator narrator;
    EnvelopedSource interfaceSource;
    EnvelopedSource anuncio;
    std::array<EnvelopedSource, FontesEspaciais> espaciais;
    std::size_t cursorEspacial = 0;
    double proximoAtaque = 0;
    double proximoAnuncio = 0;
};

AudioDirector::AudioDirector() = default;
AudioDirector::~AudioDirector() = default;

AudioDirector::Desk* AudioDirector::Current() {
    return atual ? atual->desk.get() : nullptr;
}

void AudioDirector::Awake() {
    // A second director removes itself before it gets a desk, so the first one stays in use.
    if (atual) {
        Remove();
        return;
    }
    desk = std::make_unique<Desk>();
    desk->narrator.SetVolume(volumes.narracao);
    atual = this;
}

void AudioDirector::OnDestroy() {
    // A removed duplicate must not unregister the director in use.
    if (atual == this) atual = nullptr;
}

void AudioDirector::Update() {
    // Real time keeps fades going when game time is slowed or paused.
    const float seconds = Time::UnscaledDelta();
    desk->ambience.Advance(seconds, volumes.musica);
    desk->narrator.Update();
    desk->interfaceSource.Advance(seconds);
    desk->anuncio.Advance(seconds);
    for (EnvelopedSource& source : desk->espaciais) source.Advance(seconds);
}

void AudioDirector::DefinirVolumes(float efeitos, float narracao, float musica) {
    volumes = {Clamp01(efeitos), Clamp01(narracao), Clamp01(musica)};
    // The narrator has to be told; the effects and music volumes are read from `volumes` when a
    // sound starts or the ambience advances.
    if (Desk* desk = Current()) desk->narrator.SetVolume(volumes.narracao);
}

void AudioDirector::DefinirPartida(bool valor) {
    if (Desk* desk = Current()) desk->ambience.emPartida = valor;
}

void AudioDirector::DefinirMapa(std::string_view mapaId) {
    if (Desk* desk = Current()) desk->ambience.SetMap(mapaId);
}

void AudioDirector::ObservarIMGUI() {
    Desk* desk = Current();
    // Needs a control to be active at the moment of release, so a release that ends no press on a
    // control stays silent.
    if (desk && gui::CurrentEvent().rawKind == gui::EventKind::Release && gui::HasActiveControl()) {
        desk->interfaceSource.Play(desk->sounds.clique, volumes.efeitos * ClickLevel);
    }
}

void AudioDirector::TocarFonte(Vec3 mundo, bool pronta) {
    Desk* desk = Current();
    if (!desk) return;
    const AudioClipRef clip =
        SoundBank::Exigir(pronta ? "Mapas/fronteira-industrial-v2/fonte-pronta"
                                 : "Mapas/fronteira-industrial-v2/fonte-entrada");
    desk->TocarNoChao(mundo, clip, /*aliado=*/true, FountainLevel);
}

void AudioDirector::TocarLancamento(Vec3 mundo, bool ehHabilidade, bool aliado) {
    Desk* desk = Current();
    if (!desk) return;
    const SoundBank& sounds = desk->sounds;
    const AudioClipRef& clip = ehHabilidade ? sounds.habilidadeGenerica : sounds.ataqueGenerico;
    // Checked before `AdmitLaunch`, so a missing clip doesn't hold back the next attack.
    if (!clip) return;
    if (const auto level = desk->AdmitLaunch(ehHabilidade)) {
        desk->TocarNoChao(mundo, clip, aliado, *level);
    }
}

void AudioDirector::TocarLancamento(Vec3 mundo, std::string_view chaveOperador, int slot,
                                    bool aliado) {
    Desk* desk = Current();
    const auto level = desk ? desk->AdmitLaunch(slot > 0) : std::nullopt;
    const ClipesOperador* clips = level ? desk->sounds.ClipesDe(chaveOperador) : nullptr;
    if (!clips) return;
    // Slot 0 is the basic attack; slots 1 to 3 map to entries 0 to 2, and a higher slot uses entry
    // 2 as well.
    const AudioClipRef& clip = slot > 0 ? clips->Habs[std::min(slot, 3) - 1] : clips->Ataque;
    desk->TocarNoChao(mundo, clip, aliado, *level);
}

void AudioDirector::TocarVoz(Vec3 mundo, std::string_view chaveOperador, bool queda) {
    Desk* desk = Current();
    const ClipesOperador* clips = desk ? desk->sounds.ClipesDe(chaveOperador) : nullptr;
    if (!clips) return;
    const AudioClipRef& clip = queda ? clips->VozQueda : clips->VozAbate;
    const auto heard = Hear(mundo);
    if (!clip || !heard) return;
    // The floor of 0.25, against 0.15 for ground sounds, keeps distant voices easier to hear: at a
    // nearness of 0.5, 0.4375 of the level is left instead of 0.3625.
    desk->NextSpatial(heard->pan, 1)
        .source.PlayOneShot(clip, volumes.efeitos * VoiceLevel * heard->Attenuation(0.25f));
}

void AudioDirector::TocarMarco(ReplayEventoTipo tipo, bool aliado, std::string_view chaveNarracao) {
    Desk* desk = Current();
    const Milestone* milestone = desk ? desk->MilestoneOf(tipo) : nullptr;
    // A milestone within 0.12 seconds of the last is dropped whole, sting and narration alike.
    if (!milestone || Time::Real() < desk->proximoAnuncio) return;
    desk->proximoAnuncio = Time::Real() + MilestoneSpacing;
    desk->Announce(milestone->sting, milestone->level, aliado ? 1.02f : 0.86f);
    // A named line replaces the standard one for ally or rival.
    if (chaveNarracao.empty()) {
        desk->narrator.Enfileirar(aliado ? milestone->allyLine : milestone->rivalLine,
                                  NarrationLevel);
    } else {
        TocarNarracao(chaveNarracao);
    }
}

void AudioDirector::TocarResultado(bool venceu) {
    Desk* desk = Current();
    if (!desk) return;
    desk->Announce(venceu ? desk->sounds.vitoria : desk->sounds.derrota, ResultLevel, 1);
    if (const AudioClipRef& line = venceu ? desk->sounds.narrVitoria : desk->sounds.narrDerrota) {
        // Lines still waiting would otherwise be read before the result. They are dropped only
        // when there is a result line to take their place.
        desk->narrator.DiscardWaiting();
        desk->narrator.Enfileirar(line, ResultNarrationLevel);
    }
}

void AudioDirector::TocarNarracao(std::string_view chave) {
    Desk* desk = Current();
    if (!desk || chave.empty()) return;
    // The key "inicio" asks for "narracao-inicio"; if that gives no clip, nothing is queued or
    // logged.
    if (const AudioClipRef& line = desk->sounds.ExigirUmaVez(fmt::format("narracao-{}", chave))) {
        desk->narrator.Enfileirar(line, NarrationLevel);
        Log::Info(fmt::format("[audio] narração nomeada: {}", chave));
    }
}

}  // namespace kvr
