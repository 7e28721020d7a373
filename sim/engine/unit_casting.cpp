// When a hero casts, and at whom. The decision AI only moves the hero; casting follows from where
// it stands.

#include <algorithm>

#include "sim/content/item.h"
#include "sim/engine/match.h"
#include "sim/engine/unit.h"

namespace kvr {
namespace {

// The least distance at which an enemy hero justifies an ultimate, however short the ability's own
// reach.
constexpr Fix UltimateAlcanceMin = Fix::FromInt(10);
constexpr Fix DefaultMissileSpeed = Fix::FromInt(18);
constexpr Fix MissileRadius = Fix::Ratio(4, 10);

constexpr int DashToEscapeBelowPct = 35;
constexpr int DashToFinishBelowPct = 50;
constexpr int ExecuteUpToPct = 55;
constexpr int SavingUltimateBelowPct = 45;

bool Controladora(const Ability& ability) {
    return ability.Has(EffectKind::Control) || ability.Has(EffectKind::Taunt);
}

// The shapes whose reach is tested against enemy heroes.
bool MiraInimigo(TargetShape shape) {
    using enum TargetShape;
    return shape == Enemy || shape == EnemyHero || shape == AreaAtEnemy || shape == SelfArea ||
           shape == LineSkillshot;
}

bool ReachesWholeMap(TargetShape shape) {
    using enum TargetShape;
    return shape == AllVisibleEnemies || shape == AllEnemyHeroes || shape == GlobalMissile;
}

// One hero's attempt at one ability. The operations that cast give the first unit that they reached
// or aimed at, and null when they found nothing to do.
class Cast {
public:
    Cast(Unit& caster, const Ability& ability, Match& match)
        : caster(caster), ability(ability), match(match), rangeSq(ability.Range.Squared()) {}

    // A judgement only: it changes nothing and does not promise that TryCast will find a target.
    bool ValeLancarAgora() const;
    Unit* TryCast();
    Unit* ApplyArea(SimVec2 center, Fix radius);

private:
    Unit* EnemyHeroWithin(Fix reach) const {
        return match.FindNearestEnemyHero(caster, reach.Squared());
    }
    // Null for an ability that controls nobody, which lets callers fall through to their next
    // choice of target.
    Unit* ControlTarget() const {
        return Controladora(ability) ? match.FindControlTarget(caster, rangeSq) : nullptr;
    }
    bool IsEnemyHero(const Unit& unit) const { return unit.Team != caster.Team && unit.Living(); }
    bool IsVisibleEnemyHero(const Unit& unit) const {
        return IsEnemyHero(unit) && match.CanSee(caster.Team, unit);
    }
    Fix MissileSpeed() const {
        return ability.ProjectileSpeed > Fix::Zero ? ability.ProjectileSpeed : DefaultMissileSpeed;
    }

    bool UltimateIsWorthIt(Fix reach) const;
    Unit* AllyTarget() const;
    Unit* AimedTarget() const;
    Unit* ApplyTo(Unit* target);
    template <class Qualifies>
    Unit* ApplyToAll(const Match::UnitList& units, int minTargets, Qualifies qualifies);
    Unit* CastOnAlliesAround();
    Unit* CastOnEnemy();
    bool PrepareDash(const Unit& target);
    Unit* FarthestHeroInLineOfFire() const;
    SimVec2 MiraAntecipada(const Unit& target) const;
    Unit* LaunchAt(Unit* target);

    Unit& caster;
    const Ability& ability;
    Match& match;
    const Fix rangeSq;
};

// The first kind that matches decides, so the order of the tests matters: a cleanse or a
// damageless dash never reaches the ultimate test at the end.
bool Cast::ValeLancarAgora() const {
    if (ability.Has(EffectKind::Cleanse)) {
        // A cleanse on oneself is refused here. For spells, PlanCast casts it in its branch for
        // controlled heroes, which does not ask this method.
        return ability.Shape != TargetShape::Self && match.FindControlledAlly(caster, rangeSq);
    }
    if (ability.Has(EffectKind::Dash) && ability.DamagePower() == 0) {
        const Unit* foe = EnemyHeroWithin(ability.Range);
        // Either side being low is enough: the caster under 35 percent health to get away, or the
        // nearest enemy hero under 50 percent to be finished off.
        return foe && (caster.HpBelow(DashToEscapeBelowPct) || foe->HpBelow(DashToFinishBelowPct));
    }
    if (ability.Shape == TargetShape::Monster) return match.AlvoDeGolpe(caster, ability) != nullptr;

    // The larger of the two, so an area that extends beyond the cast range still counts the heroes
    // it could touch.
    const Fix reach = std::max(ability.Range, ability.Radius);
    if (MiraInimigo(ability.Shape)) {
        // Pure control needs just an enemy hero in reach and returns at once, so even an ultimate
        // of this kind skips UltimateIsWorthIt.
        if (Controladora(ability) && ability.DamagePower() == 0) {
            return EnemyHeroWithin(reach) != nullptr;
        }
        if (ability.Serve(AbilityIntent::Executar)) {
            const Unit* foe = EnemyHeroWithin(reach);
            // Cross-multiplied to avoid rounding: a foe at 55 of 100 health passes and one at 56
            // does not. With no hero in reach the ability is not rejected here.
            if (foe && foe->Hp * 100 > foe->MaxHp * ExecuteUpToPct) return false;
        }
    }
    return !ability.IsUltimate() || UltimateIsWorthIt(reach);
}

// A shape that covers the whole map passes without looking for anyone. Otherwise a hurt caster may
// use a heal or shield with no enemy near, and the rest need an enemy hero within at least 10
// units.
bool Cast::UltimateIsWorthIt(Fix reach) const {
    if (ReachesWholeMap(ability.Shape)) return true;
    const bool sustains = ability.Has(EffectKind::Heal) || ability.Has(EffectKind::Shield);
    if (sustains && caster.HpBelow(SavingUltimateBelowPct)) return true;
    return EnemyHeroWithin(std::max(reach, UltimateAlcanceMin)) != nullptr;
}

// Null means that the cast did not happen, and the callers then spend neither cooldown nor charge.
Unit* Cast::TryCast() {
    switch (ability.Shape) {
        case TargetShape::Self: return ApplyTo(&caster);
        case TargetShape::Ally: return ApplyTo(AllyTarget());
        case TargetShape::AlliesAround: return CastOnAlliesAround();
        case TargetShape::Enemy: return CastOnEnemy();
        case TargetShape::EnemyHero:
            // A controlling ability takes the control target or nothing; unlike AimedTarget, it
            // does not fall back to the nearest hero.
            return ApplyTo(Controladora(ability) ? ControlTarget()
                                                 : EnemyHeroWithin(ability.Range));
        case TargetShape::Monster: return ApplyTo(match.AlvoDeGolpe(caster, ability));
        case TargetShape::AreaAtEnemy: {
            const Unit* target = AimedTarget();
            return target ? ApplyArea(target->Pos, ability.Radius) : nullptr;
        }
        case TargetShape::SelfArea: return ApplyArea(caster.Pos, ability.Radius);
        case TargetShape::AllVisibleEnemies:
            return ApplyToAll(match.Heroes(), ability.MinTargets,
                              [&](const Unit& hero) { return IsVisibleEnemyHero(hero); });
        case TargetShape::AllEnemyHeroes:
            return ApplyToAll(match.Heroes(), ability.MinTargets,
                              [&](const Unit& hero) { return IsEnemyHero(hero); });
        case TargetShape::LineSkillshot: return LaunchAt(AimedTarget());
        case TargetShape::GlobalMissile: return LaunchAt(FarthestHeroInLineOfFire());
    }
    return nullptr;
}

Unit* Cast::AllyTarget() const {
    if (ability.Has(EffectKind::Cleanse)) return match.FindControlledAlly(caster, rangeSq);
    if (ability.Has(EffectKind::Shield)) return match.FindShieldTarget(caster, rangeSq);
    return match.FindWoundedAlly(caster, rangeSq);
}

// Preference runs from control target to nearest enemy hero to whatever FindNearestEnemy gives, so
// a hero in range is chosen even when another enemy stands closer.
Unit* Cast::AimedTarget() const {
    if (Unit* target = ControlTarget()) return target;
    if (Unit* hero = EnemyHeroWithin(ability.Range)) return hero;
    return match.FindNearestEnemy(caster, rangeSq);
}

// Hands the target back unchanged, null included, so a failed search passes straight through as a
// failed cast.
Unit* Cast::ApplyTo(Unit* target) {
    if (target) caster.ApplyAbilityTo(ability, *target, match);
    return target;
}

template <class Qualifies>
Unit* Cast::ApplyToAll(const Match::UnitList& units, int minTargets, Qualifies qualifies) {
    const auto counts = [&](const Unit* unit) { return qualifies(*unit); };
    // Counting comes before any effect, so falling short leaves everyone untouched: two qualifying
    // units against a minimum of three give null. A minimum of 0 or 1 skips the count, as an empty
    // pass already returns null.
    if (minTargets > 1 && std::ranges::count_if(units, counts) < minTargets) return nullptr;

    // By index: an effect can summon, and summons join the list during this pass.
    Unit* first = nullptr;
    for (std::size_t i = 0; i < units.size(); ++i) {
        // Tested again for each unit because effects applied earlier in the pass may have changed
        // who qualifies.
        if (!qualifies(*units[i])) continue;
        if (!first) first = units[i];
        ApplyTo(units[i]);
    }
    return first;
}

Unit* Cast::ApplyArea(SimVec2 center, Fix radius) {
    const Match::UnitList& enemies = match.EnemyCandidates(caster.Team);
    return ApplyToAll(enemies, ability.MinTargets, [&](const Unit& unit) {
        return Within(unit.Pos, center, radius) && unit.Living() && unit.IsTargetable();
    });
}

Unit* Cast::CastOnAlliesAround() {
    const bool heals = ability.Has(EffectKind::Heal);
    // Nothing excludes the caster, who stands at distance 0 from itself. A heal skips heroes at
    // full health, so with nobody hurt in range the cast fails and costs nothing.
    return ApplyToAll(match.Heroes(), 1, [&](const Unit& hero) {
        return hero.Team == caster.Team && hero.Living() &&
               DistanceSq(hero.Pos, caster.Pos) <= rangeSq && (!heals || hero.Hp < hero.MaxHp);
    });
}

Unit* Cast::CastOnEnemy() {
    Unit* target = ControlTarget();
    if (!target) target = match.FindNearestEnemy(caster, rangeSq);
    // A refused dash cancels the whole ability, damage included, since the effects are applied
    // only after this check.
    if (target && ability.Has(EffectKind::Dash) && !PrepareDash(*target)) return nullptr;
    return ApplyTo(target);
}

// The dash ends at attack range, so a target already within it is not worth one.
bool Cast::PrepareDash(const Unit& target) {
    const SimVec2 toTarget = target.Pos - caster.Pos;
    const Fix distance = toTarget.Magnitude();
    if (distance <= caster.AtkRange) return false;
    // Steps back from the target by the attack range: at distance 5 with range 2, the dash covers
    // 3 and stops 2 short.
    caster.DashTarget = target.Pos - toTarget * (caster.AtkRange / distance);
    // Only marks the dash; the caster's position changes later, in ApplyDash.
    caster.HasDash = true;
    return true;
}

Unit* Cast::FarthestHeroInLineOfFire() const {
    Unit* farthest = nullptr;
    Fix farthestSq;
    for (Unit* hero : match.Heroes()) {
        if (!IsVisibleEnemyHero(*hero)) continue;
        const Fix distanceSq = DistanceSq(hero->Pos, caster.Pos);
        // The cheap distance test comes before the path test, so nearer heroes are not traced. On
        // a tie the hero earlier in the list stays.
        if (farthest && distanceSq <= farthestSq) continue;
        if (!match.CaminhoLivre(caster.Pos, MiraAntecipada(*hero))) continue;
        farthest = hero;
        farthestSq = distanceSq;
    }
    return farthest;
}

// Where the target will be if it keeps its last step; one refinement is close enough.
SimVec2 Cast::MiraAntecipada(const Unit& target) const {
    // Distance flown per tick, the same unit as the velocity below, which is the target's last
    // committed move. Their quotient is therefore a count of ticks.
    const Fix step = MissileSpeed() * Match::Dt;
    const SimVec2 velocity = target.Pos - target.PrevPos;
    if (step <= Fix::Zero || velocity.SqrMagnitude() == Fix::Zero) return target.Pos;
    const auto lead = [&](SimVec2 aim) {
        return target.Pos + velocity * ((aim - caster.Pos).Magnitude() / step);
    };
    // With a missile step of 2 and a target 10 away that retreats 1 per tick, the inner call aims
    // at 15 after 5 ticks and the outer at 17.5 after 7.5.
    return lead(lead(target.Pos));
}

Unit* Cast::LaunchAt(Unit* target) {
    if (!target) return nullptr;
    const SimVec2 aim = MiraAntecipada(*target);
    const SimVec2 toAim = aim - caster.Pos;
    const Fix length = toAim.Magnitude();
    // A zero length has no direction and would be divided by below, so this check must stay ahead
    // of the launch.
    if (length <= Fix::Zero || !match.CaminhoLivre(caster.Pos, aim)) return nullptr;
    // Source points at the ability inside the caster's own list, so that list must not be resized
    // while a missile still refers to it.
    match.Launch({.Pos = caster.Pos,
                  .Dir = toAim * (Fix::One / length),
                  .Speed = MissileSpeed(),
                  .Radius = MissileRadius,
                  .OwnerId = caster.Id,
                  .Team = caster.Team,
                  .Source = &ability,
                  .CasterLevel = caster.Level,
                  .MaxRange = ability.Range,
                  .BlastRadius = ability.Radius});
    return target;
}

}  // namespace

// At most one spell or ability a tick, the earliest that succeeds, besides the item active.
void Unit::PlanCast(Match& match) {
    if (!IsHero || !Living()) return;
    // Comes before the control checks, so a stun or silence does not stop this call by itself.
    if (ActiveReady() && AtivoVale(match)) DispararAtivo(match);

    // A cleanse is the one thing that a stunned or silenced hero can still cast.
    if (Controlado()) {
        for (Ability& spell : Spells) {
            if (spell.Ready() && spell.Has(EffectKind::Cleanse) && CastSpell(spell, match)) return;
        }
    }
    // Rooted or taunted heroes get past this line and cast as usual.
    if (StunnedTicks > 0 || Silenced()) return;

    const auto worthIt = [&](const Ability& ability) {
        return Cast(*this, ability, match).ValeLancarAgora();
    };
    // Spells are tried before abilities. One that is ready but finds no target does not end the
    // search; the loop moves on to the next.
    for (Ability& spell : Spells) {
        if (spell.Ready() && worthIt(spell) && CastSpell(spell, match)) return;
    }
    for (Ability& ability : Abilities) {
        const bool available = ability.Ready() && Carga >= ability.CustoDeCarga;
        if (available && worthIt(ability) && CastAbility(ability, match)) return;
    }
}

// Spells cost no charge, take their full cooldown without reduction and fire no OnCast item
// passives.
bool Unit::CastSpell(Ability& spell, Match& match) {
    if (!Cast(*this, spell, match).TryCast()) return false;
    spell.Spend(spell.Cooldown);
    AnnounceCast(spell.Name);
    return true;
}

bool Unit::CastAbility(Ability& ability, Match& match) {
    Unit* reached = Cast(*this, ability, match).TryCast();
    if (!reached) return false;
    // Paid only after the cast has succeeded. PlanCast has already checked that the charge
    // suffices, so this cannot be called without that test.
    Carga -= ability.CustoDeCarga;
    ability.Spend(EffectiveCooldown(ability));
    // Passives get a victim only when the unit reached is an enemy; a cast on oneself or an ally
    // passes null.
    FireItemPassives(ItemTrigger::OnCast, reached->Team != Team ? reached : nullptr, match);
    AnnounceCast(ability.Name);
    return true;
}

void Unit::AnnounceCast(const std::string& name) {
    LastCast = name;
    LastCastTicks = CastDisplayTicks;
}

void Unit::ApplyAbilityTo(const Ability& ability, Unit& target, Match& match) {
    ApplyEffects(ability.Effects, target, match);
}

// Applies the area directly, with no check of cooldown, charge or worth. The ability's MinTargets
// still holds, so too few units in the circle means no effect.
void Unit::ApplyAbilityArea(const Ability& ability, SimVec2 center, Fix radius, Match& match) {
    Cast(*this, ability, match).ApplyArea(center, radius);
}

}  // namespace kvr
