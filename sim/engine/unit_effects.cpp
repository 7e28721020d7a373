// What each kind of effect does to its target, and the states that it leaves behind.

#include <algorithm>

#include "base/numbers.h"
#include "sim/engine/match.h"
#include "sim/engine/unit.h"

namespace kvr {
namespace {

// The caster runs ApplyEffects on a target, each effect passes its own chance roll, and
// ApplyEffect turns its kind into a change of the target's state. Damage and healing go through
// the pending sum, controls and buffs become tick counters or stat changes, and zones and summons
// are handed to the match. Most counters keep the larger of the old and new value instead of
// adding up.
constexpr int PowerPerLevel = 4;
constexpr int MaxTenacityPct = 80;
constexpr int ControlSlowPct = 50;

void RaiseTo(int& value, int atLeast) {
    value = std::max(value, atLeast);
}

// The blast is scaled by its owner's level when it goes off. Taking today's share out beforehand
// leaves the zone's own power, plus whatever levels the owner gains meanwhile.
Ability ZoneBlast(const Effect& effect, DamageType type, int level) {
    // With Power 60 laid at level 5, 60 - 20 = 40 is stored; if the owner is level 7 when it goes
    // off, the level share brings it to 68.
    return Ability({.name = "Estouro",
                    .shape = TargetShape::SelfArea,
                    .range = effect.Radius,
                    .effects = {Effect::Dano(effect.Power - PowerPerLevel * level, type)},
                    .radius = effect.Radius});
}

}  // namespace

int Unit::ComPotencia(const Effect& effect) const {
    return Potencia * effect.EscalaPct / 100;
}

int Unit::ScaledPower(const Effect& effect) const {
    // Power 40 at level 3 gives 52, and a Potencia of 50 with EscalaPct 60 adds 30 more.
    return effect.Power + PowerPerLevel * Level + ComPotencia(effect);
}

void Unit::ApplyEffects(std::span<const Effect> effects, Unit& target, Match& match) {
    for (const Effect& effect : effects) {
        // Effects run in list order, so an earlier one can change what a later one finds, such as
        // marks or Invisible after Reveal.
        if (match.Roll(effect.ChancePct)) ApplyEffect(effect, target, match);
    }
}

void Unit::ApplyEffect(const Effect& effect, Unit& target, Match& match) {
    const DamageType type = effect.Dmg.value_or(DmgType);
    const int power = effect.Power;
    const int ticks = effect.Ticks;
    switch (effect.Kind) {
        case EffectKind::Damage: {
            // Only the caster's own marks are used up, and only by an effect that pays for them.
            // Three marks at PerMark 15 add 45.
            const int marks = effect.PerMark > 0 ? target.ConsumirMarcas(Id) : 0;
            DealAbilityDamage(ScaledPower(effect) + effect.PerMark * marks, type, target, match);
            break;
        }
        case EffectKind::ExecuteBonus:
            // Power is a percentage of missing health: 20 on a target at 400 of 1000 gives 120.
            // Damage still pending is not yet missing from Hp and does not count.
            DealAbilityDamage(power * (target.MaxHp - target.Hp) / 100, type, target, match);
            break;
        case EffectKind::PercentMaxHpDamage:
            // This skips DealAbilityDamage, so it gives no lifesteal and records no hero damage.
            target.TakeDamage(target.MaxHp * power / 100, DamageType::True);
            break;
        case EffectKind::Dot:
            target.AddDot(power + ComPotencia(effect), ticks, effect.Every, type, Id);
            break;
        case EffectKind::Heal: target.ReceiveHeal(ScaledPower(effect)); break;
        case EffectKind::Shield:
            // Shield amounts add up, but the newest duration replaces the old one for the whole
            // sum, even when it is shorter.
            target.Shield += ScaledPower(effect);
            target.ShieldTicks = ticks;
            break;
        case EffectKind::SecondLife: RaiseTo(target.SecondLifeHp, power); break;
        case EffectKind::HealCut:
            // The newest cut replaces the old one, even a stronger or longer one.
            target.HealCutPct = power;
            target.HealCutTicks = ticks;
            break;
        case EffectKind::Control:
            if (target.IsHero) target.ApplyCC(effect.Cc, ticks);
            break;
        case EffectKind::Taunt:
            if (!target.IsHero) break;
            target.TauntTargetId = Id;
            // Tenacity does not shorten a taunt, unlike the controls that go through ApplyCC.
            target.TauntTicks = ticks;
            break;
        case EffectKind::Cleanse: target.Cleanse(); break;
        case EffectKind::Speed:
            // The sign chooses between haste and slow: -30 is a slow of 30 percent.
            // AplicarLentidao does not apply tenacity itself, so it is done here.
            if (power > 0) target.AplicarAceleracao(power, ticks);
            if (power < 0) target.AplicarLentidao(-power, target.AfterTenacity(ticks));
            break;
        case EffectKind::Dash: break;  // the caster's own move, prepared when it casts
        case EffectKind::Displace: target.PrepararDeslocamento(Pos, power); break;
        case EffectKind::Stat: target.AplicarAtributo(effect.Stat, power, ticks); break;
        // Here effect.Every is the most marks the target may hold from this caster, not a period.
        case EffectKind::Mark: target.Marcar(Id, power, ticks, effect.Every); break;
        case EffectKind::Reveal: RaiseTo(target.RevealedTicks, ticks); break;
        case EffectKind::Invisible:
            if (target.RevealedTicks <= 0) RaiseTo(target.InvisibleTicks, ticks);
            break;
        case EffectKind::Immune: RaiseTo(target.ImmuneTicks, ticks); break;
        case EffectKind::Phasing: RaiseTo(target.PhasingTicks, ticks); break;
        case EffectKind::CooldownReset:
            for (Ability& ability : target.Abilities) ability.ResetCooldown();
            // The basic attack's cooldown is reset along with the abilities.
            target.CooldownTicks = 0;
            break;
        case EffectKind::Zone: LayZone(effect, type, target.Pos, match); break;
        case EffectKind::Summon: match.SummonFor(*this, power, effect.Every, ticks); break;
    }
}

void Unit::LayZone(const Effect& effect, DamageType type, SimVec2 center, Match& match) const {
    // The zone stays where the target stood when it was laid. Ticks is the wait before it and
    // Duration its length; a period below 1 is raised to 1.
    match.AddZone({.Center = center,
                   .Radius = effect.Radius,
                   .OwnerId = Id,
                   .Team = Team,
                   .Source = ZoneBlast(effect, type, Level),
                   .CasterLevel = Level,
                   .DelayTicks = effect.Ticks,
                   .DurationTicks = effect.Duration,
                   .Every = std::max(effect.Every, 1)});
}

int Unit::AfterTenacity(int ticks) const {
    // The clamp leaves at least a fifth of a control: 60 ticks become 42 at 30 tenacity, and 12 at
    // 80 or more.
    return ticks * (100 - Clamp(TenacityPct, 0, MaxTenacityPct)) / 100;
}

void Unit::ApplyCC(CrowdControl kind, int ticks) {
    const int duration = AfterTenacity(ticks);
    switch (kind) {
        case CrowdControl::Stun: RaiseTo(StunnedTicks, duration); break;
        case CrowdControl::Slow: AplicarLentidao(ControlSlowPct, duration); break;
        case CrowdControl::Root: RaiseTo(RootTicks, duration); break;
        case CrowdControl::Silence: RaiseTo(SilenceTicks, duration); break;
        case CrowdControl::Blind: RaiseTo(BlindTicks, duration); break;
    }
}

void Unit::AplicarLentidao(int pct, int ticks) {
    if (pct <= 0 || ticks <= 0) return;
    // Strength and duration rise separately, so 30 percent for 60 ticks on top of 50 for 10 gives
    // 50 percent for 60.
    RaiseTo(SlowPct, std::min(pct, 100));
    RaiseTo(SlowTicks, ticks);
}

void Unit::AplicarAceleracao(int pct, int ticks) {
    if (pct <= 0 || ticks <= 0) return;
    RaiseTo(HastePct, pct);
    RaiseTo(HasteTicks, ticks);
}

void Unit::Cleanse() {
    // SlowPct must go too, or the next weak slow would take over the old strength through RaiseTo.
    // Damage over time and heal cuts stay.
    StunnedTicks = RootTicks = SilenceTicks = BlindTicks = TauntTicks = SlowTicks = SlowPct = 0;
}

void Unit::Marcar(int donoId, int quantas, int ticks, int maximo) {
    if (quantas <= 0 || ticks <= 0) return;
    // Without a maximum, marks do not pile up; a new application replaces the old count.
    const int cap = maximo > 0 ? maximo : quantas;
    // Taking out the old entry first keeps one entry per owner, which ConsumirMarcas relies on as
    // it removes only the first it finds. Two held plus two new with a cap of 3 give 3.
    const int count = std::min(ConsumirMarcas(donoId) + quantas, cap);
    marcas.push_back({.ownerId = donoId, .count = count, .ticks = ticks});
}

int Unit::ConsumirMarcas(int donoId) {
    const auto held = std::ranges::find(marcas, donoId, &Marks::ownerId);
    if (held == marcas.end()) return 0;
    const int count = held->count;
    marcas.erase(held);
    return count;
}

void Unit::AplicarAtributo(StatKind qual, int valor, int ticks) {
    if (valor == 0 || ticks <= 0) return;
    // The stat changes at once, and the entry remembers the amount and time. As SomarAtributo only
    // adds, the opposite amount takes the change back exactly.
    SomarAtributo(qual, valor);
    modsAtributo.push_back({.stat = qual, .amount = valor, .ticks = ticks});
}

void Unit::SomarAtributo(StatKind qual, int v) {
    switch (qual) {
        case StatKind::Damage: BonusDamage += v; break;
        case StatKind::AttackSpeed: AtkSpeedBonus += v; break;
        case StatKind::Armor: Armor += v; break;
        case StatKind::Isolation: Isolation += v; break;
        case StatKind::CritChance: CritChancePct += v; break;
    }
}

void Unit::PrepararDeslocamento(SimVec2 origem, int decimos) {
    if (decimos == 0 || IsStructure(Type)) return;
    const SimVec2 away = Pos - origem;
    const Fix distance = away.Magnitude();
    // On the very same spot there is no direction to push in, and the division below would be by
    // zero.
    if (distance == Fix::Zero) return;
    // The distance is in tenths, so 25 pushes 2.5 units away from the origin and a negative value
    // pulls toward it. Pos itself changes only in ApplyDash.
    destinoDeslocamento = Pos + (away * (Fix::One / distance)) * Fix::Ratio(decimos, 10);
    temDeslocamento = true;
}

}  // namespace kvr
