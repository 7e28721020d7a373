// The view bridge for a match that this process simulates.
#include "client/presentation/audio/audio_director.h"
#include "client/presentation/bridge/operator_cues.h"
#include "client/presentation/bridge/sim_bridge.h"
#include "client/presentation/bridge/view_bridge.h"
#include "client/presentation/effects/estado_visual.h"
#include "client/presentation/effects/one_shot_effects.h"
#include "client/presentation/effects/vfx.h"
#include "client/presentation/effects/vfx_particles.h"
#include "client/presentation/units/unit_view_factory.h"
#include "platform/app/time.h"
#include "sim/content/hero_roster.h"
#include "sim/engine/match.h"

namespace kvr {
namespace {

constexpr Color RecallColor{0.4f, 0.8f, 1};
constexpr int ReadyHealthPct = 92;
constexpr int ReadyChargePct = 85;

Color CastColor(const Unit& unit) {
    // Healing power decides before the damage type does, so a healer that deals energy damage
    // still casts in green.
    if (unit.HealPower > 0) return {0.4f, 1, 0.55f};
    return unit.DmgType == DamageType::Energy ? Color(0.75f, 0.45f, 1) : Color(1, 0.85f, 0.45f);
}

// Converts before dividing, so 450 of 600 gives 0.75 and not 0. The whole must not be zero, which
// is why the charge is shown only when MaxCarga is above 0.
float Share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

// Brings the views in line with the simulation. It may run without a new step: bars, aim and
// visibility are refreshed on each call, while positions, gestures, sounds and removals wait for a
// call with stepped set.
void ViewBridge::SyncViews(bool stepped) {
    if (!stage.match) return;
    // SyncLocalUnit stamps this number on each living unit, so a dead one keeps the stamp of an
    // older pass.
    ++syncCount;
    for (const Unit* unit : stage.match->Units()) {
        if (unit->Living()) SyncLocalUnit(*unit, stepped);
    }
    // Runs after the loop, once all the living units bear the stamp of this pass.
    if (stepped) ForEachAbsentView(&ViewBridge::RetireLocalView);
    UpdateMatchWorldFog(/*immediate=*/false);
}

void ViewBridge::SyncLocalUnit(const Unit& unit, bool stepped) {
    memories[unit.Id].lastSync = syncCount;
    if (stepped && unit.IsHero && unit.Team == stage.playerSide) SoundFountain(unit);

    const Vec3 position = SimBridge::ToWorld(unit.Pos);
    UnitView* known = ViewOf(unit.Id);
    UnitView& view = known ? *known : Adopt(UnitViewFactory::Build(unit), position);
    // Without a step the position is unchanged, and pushing it again would record movement that
    // the simulation did not make.
    if (stepped) view.PushSimPos(position);
    view.SetHp(Share(unit.Hp, unit.MaxHp));
    if (unit.IsHero && unit.MaxCarga > 0) view.SetMana(Share(unit.Carga, unit.MaxCarga));
    if (unit.Type == UnitType::Tower) view.SetAim(AimWorld(unit.TargetId));
    view.SetShielded(unit.Invulnerable || unit.Shield > 0);

    const bool visible = !fogOn || stage.match->IsVisibleForRender(stage.playerSide, unit);
    view.SetVisible(visible);
    if (visible) EstadoVisual::Anexar(view.Object()).Atualizar(unit);
    if (stepped) PresentStep(unit, view, visible);
}

// Arriving and becoming ready are heard; leaving is not, nor where a hero is first seen.
void ViewBridge::SoundFountain(const Unit& hero) {
    if (stage.replayPlayback || !stage.match->Map().SeparateFountains) return;
    // Multiplies before dividing, so that whole numbers keep the percentage: with 600 MaxHp the
    // limit is 552, and 551 is not ready. A hero whose MaxCarga is 0 needs only the health.
    const bool ready = hero.Hp >= hero.MaxHp * ReadyHealthPct / 100 &&
                       hero.Carga >= hero.MaxCarga * ReadyChargePct / 100;
    const FountainState state = !stage.match->InAlliedNexusMaintenance(hero) ? FountainState::Away
                                : ready                                      ? FountainState::Ready
                                        : FountainState::Recovering;
    // Stores the new state and yields the old one, which is empty on the first visit and so keeps
    // that one silent. Any later change to a state other than Away is heard, including Ready back
    // to Recovering.
    const auto before = std::exchange(memories[hero.Id].fonteAudioState, state);
    if (before && before != state && state != FountainState::Away) {
        AudioDirector::TocarFonte(SimBridge::ToWorld(hero.Pos), ready);
    }
}

void ViewBridge::PresentStep(const Unit& unit, UnitView& view, bool visible) {
    // Only the full count matches, so lower values of LastCastTicks do not repeat the gesture,
    // sound and effect.
    const bool cast = unit.LastCastTicks == Unit::CastDisplayTicks;
    if (cast) {
        view.OnAttack(ResolveCastGesture(unit));
    } else if (unit.AttackedThisStep) {
        view.OnAttack(unit.IsHero && !unit.IsRanged() ? AttackGesture::Melee
                                                      : AttackGesture::Basic);
    }
    // Gestures above also reach views hidden by the fog. Projectiles, sounds and particles below
    // do not, since they would give the unit's place away.
    if (!visible) return;

    const Vec3 at = view.CurrentWorld();
    // Stored ahead of the screen test, so damage taken off screen does not burst out when the
    // camera arrives. A drop from 500 to 350 with 600 MaxHp gives a hit of 0.25; the first visible
    // step has nothing to compare with and shows none.
    const auto before = std::exchange(memories[unit.Id].vidaAnterior, unit.Hp);
    if (unit.AttackedThisStep) SpawnAttackProjectile(unit, view);
    if (cast || unit.AttackedThisStep) TocarSomLocal(unit, at, cast);
    if (!NaTela(at)) return;

    if (before && unit.Hp < *before) {
        VFXParticles::SpawnHit(at + WorldUp * 2.0f, VFX::Do(unit.DmgType),
                               Share(*before - unit.Hp, unit.MaxHp));
    }
    if (cast) VFXParticles::SpawnCast(at + WorldUp * 2.0f, CastColor(unit), 1.2f);
    if (unit.Recalling()) VFXParticles::SpawnCast(at + WorldUp, RecallColor, 0.8f);
}

void ViewBridge::SpawnAttackProjectile(const Unit& unit, const UnitView& view) const {
    const bool healer = unit.HealPower > 0;
    const std::optional<Vec3> target = AimWorld(unit.TargetId);
    // A healer shoots even when it is not ranged. Other melee units have no projectile, nor has a
    // unit whose target has no view.
    if (!target || !(unit.IsRanged() || healer)) return;
    // One end on screen is enough, so shots that enter or leave the picture are drawn.
    if (!NaTela(view.CurrentWorld()) && !NaTela(*target)) return;
    vfx::Projectile::Spawn(view.CurrentWorld() + WorldUp * 3.0f, *target + WorldUp * 2.5f,
                           VFX::DeProjetil(healer, unit.DmgType), 0.22f, SilhuetaDe(unit.HeroName));
}

void ViewBridge::TocarSomLocal(const Unit& unit, Vec3 position, bool cast) const {
    const bool aliado = unit.Team == stage.playerSide;
    // A hero missing from the roster sounds like any other unit, through the generic call that
    // needs no operator key.
    if (const HeroDef* hero = unit.IsHero ? HeroRoster::FindByName(unit.HeroName) : nullptr) {
        // A cast goes before an attack made in the same step: only one sound is played, and slot 0
        // is the attack.
        const int slot = cast ? SlotDeHabilidade(unit.HeroName, unit.LastCast) : 0;
        AudioDirector::TocarLancamento(position, hero->PortraitKey, slot, aliado);
    } else {
        AudioDirector::TocarLancamento(position, cast, aliado);
    }
}

std::optional<Vec3> ViewBridge::AimWorld(int targetId) const {
    const UnitView* target = ViewOf(targetId);
    return target ? std::optional(target->CurrentWorld()) : std::nullopt;
}

// Hero deaths are noted in obitoQa even off screen, whereas the effects need the place to be
// visible. A fallen structure takes the colour of the other side. Retire comes last, because the
// effects still read the view.
void ViewBridge::RetireLocalView(UnitView& view) {
    const Vec3 at = view.CurrentWorld();
    const UnitType type = view.Type();
    if (type == UnitType::Hero) obitoQa = {.time = Time::Game(), .position = at};
    if (NaTela(at)) {
        if (IsStructure(type)) VfxQuedaEstrutura::Spawn(at, SideColor(Opponent(view.Team())));
        if (IsObjective(type)) VfxObjetivo::Spawn(at, VFX::Verdadeiro);
        if (type == UnitType::Hero) VfxMorte::Spawn(at);
    }
    Retire(view);
}

}  // namespace kvr
