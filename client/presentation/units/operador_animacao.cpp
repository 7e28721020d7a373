/*
 * Drives a SkeletonAnimator with clips looked up by name. Configure fills the alias map and binds
 * idle and walk; until it succeeds the skeleton handle stays empty and the playback calls do
 * nothing. PlayAttackGesture and PlayDeath put a clip in the current override layer and describe
 * it in gesto, whose clock Step advances to fade the layer and end it. Update sets weights and
 * speeds, and LateUpdate wraps the loop times; EvaluateManual runs both around an evaluation of
 * its own.
 */
#include "client/presentation/units/operador_animacao.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "base/text.h"
#include "platform/app/log.h"
#include "platform/app/time.h"

namespace kvr {
namespace {

constexpr float BlendIn = 0.08f;
constexpr float BlendOut = 0.14f;
// Seconds an automatic gesture must have run before another automatic one may replace it.
constexpr float MinAutoVisivel = 0.3f;
// An ability clip longer than this is sped up to fit: one of 2.8 s plays at speed 2.
constexpr float MaxHabilidadeHold = 1.4f;
constexpr float ShortestGesture = 0.22f;
// Seconds the walk weight needs to go all the way from 0 to 1.
constexpr float LocomotionBlendSeconds = 0.16f;

// The speeds between which the walk takes over, and the one at which it plays at its own rate.
constexpr float BandaMin = 0.3f;
constexpr float BandaMax = 1.3f;
constexpr float VelocidadeReferencia = 3;

// Brecha holds a drill with both hands, and has a stance and an attack of its own.
constexpr std::string_view BrechaIdle = "Brecha_Ready";
constexpr std::string_view BrechaDrill = "Brecha_Drill";

struct GestureClip {
    std::string_view clip;
    bool automatic = false;
    BodyMask mask = BodyMask::UpperBody;
};

// Fields left out keep their defaults, so a gesture is an upper-body ability unless its case says
// otherwise. A value without a case yields an empty name, which PlayAttackGesture takes as nothing
// to play.
constexpr GestureClip ClipeDoGesto(AttackGesture gesture) {
    using enum AttackGesture;
    switch (gesture) {
        case Basic: return {.clip = "Aim", .automatic = true};
        case Melee: return {.clip = "Melee_Punch", .automatic = true};
        case Golpe: return {.clip = "Attack_Drill", .automatic = true};
        case Cast: return {.clip = "Spell_Cast"};
        case Dash:
        case Investida: return {.clip = "Charge", .mask = BodyMask::FullBody};
        case Support:
        case Erguer: return {.clip = "Lift"};
        case Estocada: return {.clip = "Thrust"};
        case Apontar: return {.clip = "Aim"};
        case Arremesso: return {.clip = "Throw"};
        case Estender: return {.clip = "Extend"};
        case Plantar: return {.clip = "Plant", .mask = BodyMask::FullBody};
        case Empurrar: return {.clip = "Push"};
        case Acionar: return {.clip = "Interact"};
    }
    return {};
}

template <class Enter>
void ForEachAlias(std::span<const ClipRef> clips, Enter enter) {
    for (const ClipRef& clip : clips) {
        if (!clip || clip->name.starts_with("__preview__")) continue;
        for (const std::string& alias : Split(clip->name, '|')) {
            if (!alias.empty()) enter(alias, clip);
        }
    }
}

// The flag is shared by all instances, so only the first library built in the process is listed.
void LogLibraryOnce(const std::map<std::string, ClipRef, std::less<>>& library) {
    static bool logged = false;
    if (std::exchange(logged, true)) return;
    std::vector<std::string> entries;
    entries.reserve(library.size());
    for (const auto& [alias, clip] : library) entries.push_back(alias + " <- " + clip->name);
    Log::Info(fmt::format("[OperadorAnimacao] biblioteca vinculada ({} clipes): {}", library.size(),
                          Join(entries, "; ")));
}

}  // namespace

void OperadorAnimacao::Configure(SceneObject& visual, std::span<const ClipRef> clips,
                                 std::span<const ClipRef> operatorClips) {
    // Cleared first and set again only once idle and walk are found, so the early return below
    // leaves the component inert even if it had been configured before.
    skeleton = nullptr;
    gesto = {};
    morrendo = Moving = false;
    Speed = 0;
    // Both are needed before BuildLibrary, which reads brecha, and before LogMissing, which prints
    // unidade.
    unidade = visual.name;
    brecha = ToLower(unidade).starts_with("brecha");
    BuildLibrary(clips, operatorClips);

    const std::string_view idle = brecha && Clip(BrechaIdle) ? BrechaIdle : NomeIdle;
    for (const std::string_view required : {idle, NomeAndar}) {
        if (Clip(required)) continue;
        LogMissing(
            fmt::format("obrigatório AUSENTE: {} — locomoção inerte, sem substituição.", required));
        return;
    }
    // Optional: the model still animates without it, but PlayDeath does nothing and
    // DeathSettleTime is 0.
    if (!Clip(NomeMorte)) {
        LogMissing(fmt::format("de morte AUSENTE: {} — a queda fica com o encolher do UnitView.",
                               NomeMorte));
    }

    skeleton = visual.GetOrAdd<SkeletonAnimator>();
    skeleton->idle = {.clip = Clip(idle)};
    skeleton->walk = {.clip = Clip(NomeAndar)};
    skeleton->walkWeight = 0;
    skeleton->previous = skeleton->current = {};
    skeleton->manual = false;
}

// Sources come in rising priority. Within clips the first holder of an alias keeps it; the Brecha
// folder overwrites those, and operatorClips overwrite both, the last holder winning.
void OperadorAnimacao::BuildLibrary(std::span<const ClipRef> clips,
                                    std::span<const ClipRef> operatorClips) {
    mapa.clear();
    ForEachAlias(clips, [&](const std::string& alias, const ClipRef& clip) {
        mapa.try_emplace(alias, clip);
    });
    if (brecha) {
        for (const ClipRef& clip : AnimationClip::LoadFolder("Animations/Operators/Brecha")) {
            mapa[clip->name] = clip;
        }
    }
    ForEachAlias(operatorClips,
                 [&](const std::string& alias, const ClipRef& clip) { mapa[alias] = clip; });
    LogLibraryOnce(mapa);
}

// Null when no clip has that name; callers test for it.
ClipRef OperadorAnimacao::Clip(std::string_view name) const {
    const auto found = mapa.find(name);
    return found == mapa.end() ? nullptr : found->second;
}

void OperadorAnimacao::LogMissing(std::string_view what) const {
    Log::Error(fmt::format("[OperadorAnimacao] {}: clipe {}", unidade, what));
}

// A running clip is never restarted, and an automatic attack cuts neither an ability nor another
// attack that has hardly been seen.
bool OperadorAnimacao::Admits(std::string_view name, bool automatic) const {
    if (gesto.name.empty()) return true;
    if (gesto.name == name) return false;
    // An automatic clip over another automatic one is refused at 0.2 s and admitted from 0.3 s. An
    // ability replaces any clip but itself at once.
    return !automatic || (gesto.automatic && gesto.time >= MinAutoVisivel);
}

void OperadorAnimacao::PlayAttackGesture(AttackGesture gesture) {
    auto [name, automatic, mask] = ClipeDoGesto(gesture);
    if (!skeleton || morrendo || name.empty()) return;
    // Only the clip is swapped; the automatic flag and the mask stay those of the gesture asked
    // for.
    if (brecha && (gesture == AttackGesture::Basic || gesture == AttackGesture::Melee)) {
        name = Clip(BrechaDrill) ? BrechaDrill : ClipeDoGesto(AttackGesture::Golpe).clip;
    }
    const ClipRef clip = Clip(name);
    if (!clip) {
        LogMissing(fmt::format("de gesto AUSENTE: {} (gesto {}) — gesto ignorado.", name,
                               ToString(gesture)));
        return;
    }
    if (!Admits(name, automatic)) return;

    // The gesture that is replaced freezes and fades out under the new one.
    skeleton->previous = skeleton->current;
    skeleton->previous.player.speed = 0;
    // StepGesture scales this down as the new layer comes in, so a gesture cut at weight 0.6 fades
    // from 0.6 and does not jump.
    pesoAnterior = skeleton->previous.weight;

    const float duracaoAuto = brecha ? 0.85f : 0.65f;
    // Automatic clips aim at a fixed time within limits: for 0.65 s, a clip of 1.3 s would need
    // speed 2, gets 1.35 and lasts about 0.96 s. Abilities are never slowed: 2.1 s plays at 1.5, 1
    // s at 1.
    const float speed = automatic ? Clamp(clip->length / duracaoAuto, 0.75f, 1.35f)
                                  : std::max(1.0f, clip->length / MaxHabilidadeHold);
    const float useful = clip->length / speed;
    skeleton->current = {.player = {.clip = clip, .speed = speed}, .mask = mask};
    // The name is a view, valid because it comes from the constant table or the constants above.
    // Time restarts at 0.
    gesto = {.name = name,
             .automatic = automatic,
             .usefulDuration = useful,
             .duration = std::max(useful + BlendOut, ShortestGesture)};
}

// Takes full weight at once, with no fade, and drops the replaced gesture. morrendo then blocks
// further gestures until Configure clears it. The total duration stays 0, since StepGesture
// returns before reading it during a death.
void OperadorAnimacao::PlayDeath() {
    const ClipRef clip = Clip(NomeMorte);
    if (!skeleton || morrendo || !clip) return;
    morrendo = true;
    skeleton->previous = {};
    skeleton->current = {.player = {.clip = clip}, .weight = 1, .mask = BodyMask::FullBody};
    gesto = {.name = NomeMorte, .usefulDuration = clip->length};
}

float OperadorAnimacao::DeathSettleTime() const {
    const ClipRef clip = Clip(NomeMorte);
    return skeleton && clip ? clip->length : 0;
}

// A gesture counts from its first frame, however small its weight still is; otherwise the walk
// must pass half.
std::string_view OperadorAnimacao::ActiveClip() const {
    if (!gesto.name.empty()) return gesto.name;
    if (BlendWeights().walk > 0.5f) return NomeAndar;
    return brecha ? BrechaIdle : NomeIdle;
}

// Follows the same priority as ActiveClip, so that the time belongs to the clip named there.
double OperadorAnimacao::ActiveClipTime() const {
    if (!skeleton) return 0;
    if (!gesto.name.empty()) return skeleton->current.player.time;
    return skeleton->walkWeight > 0.5f ? skeleton->walk.time : skeleton->idle.time;
}

OperadorAnimacao::Weights OperadorAnimacao::BlendWeights() const {
    if (!skeleton) return {};
    return {skeleton->walkWeight, skeleton->current.weight, skeleton->previous.weight};
}

// Call it after Configure, which turns manual mode off again; without a skeleton the request is
// dropped.
void OperadorAnimacao::SetManualEvaluation(bool manual) {
    if (skeleton) skeleton->manual = manual;
}

// The weights must be set before the pose is evaluated, and the loops wrapped after it. Outside
// manual mode Update would step too, and a gesture would run at double pace.
void OperadorAnimacao::EvaluateManual(float dt) {
    if (!skeleton) return;
    Step(dt);
    skeleton->Evaluate(dt);
    WrapLoops();
}

void OperadorAnimacao::Update() {
    if (skeleton && !skeleton->manual) Step(Time::Delta());
}

void OperadorAnimacao::LateUpdate() {
    if (skeleton) WrapLoops();
}

void OperadorAnimacao::Step(float dt) {
    // At speed 0.8 the target is 0.5, halfway through the band.
    const float target = Moving ? InverseLerp(BandaMin, BandaMax, Speed) : 0;
    skeleton->walkWeight = MoveTowards(skeleton->walkWeight, target, dt / LocomotionBlendSeconds);
    // Speed 3 plays the walk at its own rate; 6 would double it but stops at 1.6, and a crawl
    // stops at 0.45.
    skeleton->walk.speed = Clamp(Speed / VelocidadeReferencia, 0.45f, 1.6f);
    if (!gesto.name.empty()) StepGesture(dt);
}

void OperadorAnimacao::StepGesture(float dt) {
    OverrideLayer& current = skeleton->current;
    OverrideLayer& previous = skeleton->previous;
    gesto.time += dt;
    if (gesto.time >= gesto.usefulDuration) {
        // Pinned to the last frame, so that the fade-out, or a death, holds the final pose.
        current.player.time = current.player.clip->length;
        current.player.speed = 0;
    }
    // A death never reaches the clearing below, so the body stays down.
    if (morrendo) return;
    if (gesto.time >= gesto.duration) {
        current = previous = {};
        gesto.name = {};
        return;
    }

    const bool enteringGesture = gesto.time < BlendIn;
    // Eases in over the first 0.08 s, then measures from the end: with 0.07 s left the ratio is
    // 0.5 and so is the weight.
    current.weight = SmoothStep(
        0, 1, enteringGesture ? gesto.time / BlendIn : (gesto.duration - gesto.time) / BlendOut);
    previous.weight = (1 - current.weight) * pesoAnterior;
    if (!enteringGesture) previous = {};
}

// Keeps the remainder, so a loop of 1 s at 1.05 s goes on from 0.05 without a jump. Both clips
// exist here, since Configure sets the skeleton only after finding them. A zero length is skipped
// because fmod would give NaN.
void OperadorAnimacao::WrapLoops() {
    for (ClipPlayer* loop : {&skeleton->idle, &skeleton->walk}) {
        const double length = loop->clip->length;
        if (length > 0 && loop->time >= length) loop->time = std::fmod(loop->time, length);
    }
}

}  // namespace kvr
