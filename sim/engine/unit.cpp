/*
 * Sets up a unit from its base numbers, works out its effective statistics and opens its tick. The
 * effective values are computed on each call from base numbers, bonuses and running timers, so
 * nothing needs refreshing when a buff ends. BeginTick moves those timers on, which means a value
 * read before it can differ from one read after it in the same tick.
 */
#include "sim/engine/unit.h"

#include <algorithm>

#include "sim/content/item.h"
#include "sim/content/team_doctrine.h"

namespace kvr {
namespace {

constexpr int MinAtkPeriod = 8;
constexpr int MaxCdrPct = 40;
constexpr int BlueBuffCooldownPct = 70;
constexpr int MinSpeedPct = 25;

template <class... Timers>
void CountDown(Timers&... timers) {
    ((timers -= timers > 0 ? 1 : 0), ...);
}

// The amount lapses in the tick in which its timer runs out; one given no time never does.
void CountDownWith(int& timer, int& amount) {
    if (timer > 0 && --timer == 0) amount = 0;
}

template <class Entry>
void CountDownAndDrop(std::vector<Entry>& entries) {
    if (entries.empty()) return;
    for (Entry& entry : entries) --entry.ticks;
    std::erase_if(entries, [](const Entry& entry) { return entry.ticks <= 0; });
}

}  // namespace

Unit::Unit(int id, UnitType type, TeamSide team, SimVec2 pos, int hp, int damage, int atkPeriod,
           Fix speed, Fix atkRange, Fix acquireRange)
    : Pos(pos),
      Id(id),
      Type(type),
      Team(team),
      Hp(hp),
      MaxHp(hp),
      AtkRange(atkRange),
      Damage(damage),
      AtkPeriod(atkPeriod),
      Speed(speed),
      AcquireRange(acquireRange),
      atkRangeSq(atkRange.Squared()),
      acquireRangeSq(acquireRange.Squared()),
      PrevPos(pos),
      LaneAnchor(pos),
      TeamDoctrine(&TeamDoctrines::AutonomiaOperacional) {}

bool Unit::HasHuntItem() const {
    return std::ranges::any_of(Items, &Item::IsHuntItem);
}

int Unit::EffectiveAtkPeriod() const {
    return std::max(AtkPeriod - AtkSpeedBonus, MinAtkPeriod);
}

int Unit::EffectiveDamage() const {
    // BeginTick leaves BuffPower standing when BuffTicks runs out, so the timer has to be tested
    // here.
    return Damage + PermPower + BonusDamage + (BuffTicks > 0 ? BuffPower : 0);
}

int Unit::EffectiveCooldown(const Ability& ability) const {
    // Both divisions round down. With a Cooldown of 100 and CdrPct 60, the cap of 40 gives 60
    // ticks, and the blue buff makes that 42.
    const int ticks = (100 - std::min(CdrPct, MaxCdrPct)) * ability.Cooldown / 100;
    return BlueBuffTicks > 0 ? ticks * BlueBuffCooldownPct / 100 : ticks;
}

Fix Unit::MoveSpeed() const {
    const Fix base = Speed + BonusSpeed;
    // Haste and slow add up before the floor applies: 20 haste and 50 slow give 70 percent, while
    // a lone slow of 90 gives 25, not 10.
    const int pct = 100 + (HasteTicks > 0 ? HastePct : 0) - (SlowTicks > 0 ? SlowPct : 0);
    return pct == 100 ? base : base * Fix::Ratio(std::max(pct, MinSpeedPct), 100);
}

Fix Unit::BodyRadius() const {
    constexpr Fix MinionRadius = Fix::Ratio(35, 100);
    constexpr Fix HeroRadius = Fix::Ratio(5, 10);
    constexpr Fix OtherRadius = Fix::Ratio(4, 10);
    if (Type == UnitType::Minion) return MinionRadius;
    return Type == UnitType::Hero ? HeroRadius : OtherRadius;
}

void Unit::BeginTick() {
    AttackedThisStep = false;
    CritThisHit = false;

    // Item passives that answer damage or a kill fire after ApplyDamage. What they left pending
    // lands in this tick, still credited to whoever dealt it, unless the unit died meanwhile.
    if (IsDead) PendingDamage = 0;
    // Comes after the reset above, so a dead unit loses its credit as well.
    if (PendingDamage <= 0) LastHitByHeroId = -1;

    CountDown(CooldownTicks, StunnedTicks, RootTicks, SilenceTicks, BlindTicks, TauntTicks,
              RevealedTicks, InvisibleTicks, PhasingTicks, HealCutTicks, BuffTicks, BlueBuffTicks,
              RedBuffTicks, AggroTicks, DamagedRecentlyTicks, SecondLifeCooldown, ActiveRemaining,
              RecallCooldown, LastCastTicks, ImmuneTicks);
    CountDownWith(SlowTicks, SlowPct);
    CountDownWith(HasteTicks, HastePct);
    CountDownWith(ShieldTicks, Shield);

    // Must run before the list is counted down: entries at 1 tick or less are exactly those about
    // to be dropped, and their amount has to be taken back first.
    for (const StatChange& change : modsAtributo) {
        if (change.ticks <= 1) SomarAtributo(change.stat, -change.amount);
    }
    CountDownAndDrop(modsAtributo);
    CountDownAndDrop(marcas);
    CountDownAndDrop(passiveCd);

    for (Ability& ability : Abilities) ability.TickCooldown(EffectiveCooldown(ability));
    for (Ability& spell : Spells) spell.TickCooldown(spell.Cooldown);
}

}  // namespace kvr
