// The pickers with which units choose whom to hit, heal, shield, free or finish.
#include "sim/engine/match.h"
#include "sim/engine/nearest_unit.h"

namespace kvr {
namespace {

constexpr int ShieldBelowPct = 90;
constexpr Fix ContestaObjetivo = Fix::FromInt(12);
constexpr int ContestedSmiteFactor = 3;

// Of the living candidates in range that qualify: the highest rank, then the nearest. The order in
// which forEach offers them does not matter.
template <class ForEach, class Qualifies, class Rank>
Unit* PickAmong(ForEach forEach, SimVec2 from, Fix rangeSq, Qualifies qualifies, Rank rank) {
    NearestUnit best;
    forEach([&](Unit& u) {
        const Fix distanceSq = DistanceSq(u.Pos, from);
        if (distanceSq <= rangeSq && u.Living() && qualifies(u)) {
            best.Offer(&u, distanceSq, rank(u));
        }
    });
    return best.Get();
}

template <class Qualifies, class Rank>
Unit* Pick(const Match::UnitList& candidates, SimVec2 from, Fix rangeSq, Qualifies qualifies,
           Rank rank) {
    const auto forEach = [&](auto visit) {
        for (Unit* u : candidates) visit(*u);
    };
    return PickAmong(forEach, from, rangeSq, qualifies, rank);
}

constexpr auto Anyone = [](const Unit&) { return true; };
constexpr auto NoRank = [](const Unit&) { return 0; };

template <class Qualifies>
Unit* Pick(const Match::UnitList& candidates, SimVec2 from, Fix rangeSq, Qualifies qualifies) {
    return Pick(candidates, from, rangeSq, qualifies, NoRank);
}

// Offers the heroes of the other sides, allies passed over before their distance is measured.
auto EnemyHeroesOf(const Match::UnitList& heroes, const Unit& self) {
    return [&heroes, &self](auto visit) {
        for (Unit* hero : heroes) {
            if (Match::AreEnemies(*hero, self)) visit(*hero);
        }
    };
}

bool CanStrike(const Unit& attacker, const Unit* target, Fix rangeSq) {
    return target && target->Living() && target->IsTargetable() &&
           Match::AreEnemies(attacker, *target) && DistanceSq(target->Pos, attacker.Pos) <= rangeSq;
}

// Nearly every search is at one of the unit's own two ranges, which spares a square root.
Fix SearchRadius(const Unit& self, Fix rangeSq) {
    if (rangeSq == self.atkRangeSq) return self.AtkRange;
    return rangeSq == self.acquireRangeSq ? self.AcquireRange : Fix::Sqrt(rangeSq);
}

// The same as the cover of the box around the unit at the search radius; the unit seldom leaves the
// bands of its last search at the same range.
[[gnu::always_inline]] inline BoxIndex::Cover SearchCover(const UnitLocator& locator,
                                                          const Unit& self, Fix rangeSq) {
    if (rangeSq == self.atkRangeSq) {
        return locator.CoverAround(self.Pos, self.AtkRange, self.searchCovers[0]);
    }
    if (rangeSq == self.acquireRangeSq) {
        return locator.CoverAround(self.Pos, self.AcquireRange, self.searchCovers[1]);
    }
    return locator.CoverOf(Box::Around(self.Pos, Fix::Sqrt(rangeSq)));
}

// The same among the allies of self, only those near it looked at.
template <class Qualifies, class Rank>
Unit* PickAlly(const UnitLocator& locator, const Unit& self, Fix rangeSq, Qualifies qualifies,
               Rank rank) {
    const Box box = Box::Around(self.Pos, SearchRadius(self, rangeSq));
    const auto nearSelf = [&](auto visit) { locator.ForEachNear(self.Team, box, visit); };
    return PickAmong(nearSelf, self.Pos, rangeSq, qualifies, rank);
}

int ControlSeverity(const Unit& u) {
    return (u.StunnedTicks > 0 ? 100 : 0) + (u.TauntTicks > 0 ? 90 : 0) +
           (u.RootTicks > 0 ? 60 : 0) + (u.SilenceTicks > 0 ? 50 : 0) +
           (u.BlindTicks > 0 ? 30 : 0) + (u.SlowTicks > 0 ? 10 : 0);
}

}  // namespace

// Kept apart from the search that calls it, which seldom does and is the faster for it.
template <class Preferred, std::size_t Count>
[[gnu::noinline]] Unit* Match::NearestEnemyAround(std::array<TeamSide, Count> sides,
                                                  BoxIndex::Cover cover, const Unit& self,
                                                  Fix rangeSq, Preferred preferred) const {
    NearestUnit nearest;
    const auto consider = [&](Unit& u) {
        const Fix footprint = StructureFootprint(u);
        const Fix distanceSq = DistanceSq(u.Pos, self.Pos);
        const bool inRange =
            distanceSq <= rangeSq ||
            (footprint > Fix::Zero && distanceSq <= (Fix::Sqrt(rangeSq) + footprint).Squared());
        if (inRange && u.Living() && (preferred(u) || u.IsTargetable())) {
            nearest.Offer(&u, distanceSq, preferred(u) ? 1 : 0);
        }
    };
    locator.ForEachNear(sides, cover, consider);
    return nearest.Get();
}

// A solid body is in range as soon as its edge is. Minions and structures leave monsters alone.
template <class Preferred>
[[gnu::always_inline]] inline Unit* Match::NearestEnemyIn(BoxIndex::Cover cover, const Unit& self,
                                                          Fix rangeSq, Preferred preferred) const {
    const auto among = [&](const auto& sides) {
        if (!locator.AnyoneNear(sides, cover)) return static_cast<Unit*>(nullptr);
        return NearestEnemyAround(sides, cover, self, rangeSq, preferred);
    };
    const TeamSide opponent = Opponent(self.Team);
    if (self.Team == TeamSide::Neutral) return among(std::array{opponent, TeamSide::Team2});
    if (self.Type != UnitType::Minion && !IsStructure(self.Type)) {
        return among(std::array{opponent, TeamSide::Neutral});
    }
    return among(std::array{opponent});
}

template <class Preferred>
[[gnu::noinline]] Unit* Match::NearestEnemyAfresh(const Unit& self, Fix rangeSq,
                                                  Preferred preferred) const {
    return NearestEnemyIn(SearchCover(locator, self, rangeSq), self, rangeSq, preferred);
}

// Most searches are made from within the bands of the unit's last search at the same range, and
// end without a call when nobody is in them.
template <class Preferred>
Unit* Match::NearestEnemy(const Unit& self, Fix rangeSq, Preferred preferred) const {
    const bool atAttackRange = rangeSq == self.atkRangeSq;
    if (!atAttackRange && rangeSq != self.acquireRangeSq) {
        return NearestEnemyAfresh(self, rangeSq, preferred);
    }
    const BoxIndex::KeptCover& kept = self.searchCovers[atAttackRange ? 0 : 1];
    if (!BoxIndex::Holds(kept, self.Pos, atAttackRange ? self.AtkRange : self.AcquireRange)) {
        return NearestEnemyAfresh(self, rangeSq, preferred);
    }
    return NearestEnemyIn(kept.cover, self, rangeSq, preferred);
}

Unit* Match::NearestLivingHero(SimVec2 p) const {
    NearestUnit nearest;
    for (Unit* hero : Heroes()) {
        if (hero->Living()) nearest.Offer(hero, DistanceSq(hero->Pos, p));
    }
    return nearest.Get();
}

Unit* Match::PickTowerTarget(const Unit& tower, Fix rangeSq) const {
    if (tower.AggroTicks > 0) {
        Unit* const aggressor = FindById(tower.AggroTargetId);
        if (CanStrike(tower, aggressor, rangeSq)) return aggressor;
    }
    // Minions first, even those that cannot be targeted.
    return NearestEnemy(tower, rangeSq, [](const Unit& u) { return u.Type == UnitType::Minion; });
}

Unit* Match::PickIndustrialObjectiveTarget(const Unit& objective, Fix rangeSq) const {
    Unit* const current = FindById(objective.TargetId);
    if (CanStrike(objective, current, rangeSq) && current->IsHero) return current;
    return Pick(Heroes(), objective.Pos, rangeSq, [](const Unit& hero) {
        return hero.Team != TeamSide::Neutral && hero.IsTargetable();
    });
}

Unit* Match::FindNearestEnemy(const Unit& self, Fix rangeSq) const {
    return NearestEnemy(self, rangeSq, [](const Unit&) { return false; });
}

Unit* Match::FindNearestEnemyHero(const Unit& self, Fix rangeSq) const {
    return PickAmong(EnemyHeroesOf(Heroes(), self), self.Pos, rangeSq, Anyone, NoRank);
}

Unit* Match::FindShieldTarget(const Unit& self, Fix rangeSq) const {
    return Pick(Heroes(), self.Pos, rangeSq, [&](const Unit& u) {
        return u.Team == self.Team && u.Shield <= 0 && u.HpBelow(ShieldBelowPct);
    });
}

// The weakest enemy hero, but any that is running away before any that is not.
Unit* Match::FindControlTarget(const Unit& self, Fix rangeSq) const {
    const auto score = [&](const Unit& u) {
        const int hpPct = u.MaxHp > 0 ? u.Hp * 100 / u.MaxHp : 0;
        const bool fleeing = DistanceSq(u.Pos, self.Pos) > DistanceSq(u.PrevPos, self.Pos);
        return (fleeing ? 220 : 100) - hpPct;
    };
    return PickAmong(EnemyHeroesOf(Heroes(), self), self.Pos, rangeSq, Anyone, score);
}

Unit* Match::FindControlledAlly(const Unit& self, Fix rangeSq) const {
    const auto controlled = [&](const Unit& u) {
        return u.Team == self.Team && !IsStructure(u.Type) && ControlSeverity(u) > 0;
    };
    return PickAlly(locator, self, rangeSq, controlled,
                    [](const Unit& u) { return ControlSeverity(u) + (u.IsHero ? 200 : 0); });
}

// Asked by every healer in every tick.
Unit* Match::FindWoundedAlly(const Unit& self, Fix rangeSq) const {
    const auto wounded = [&](const Unit& u) {
        return u.Team == self.Team && &u != &self && !IsStructure(u.Type) && u.Hp < u.MaxHp;
    };
    return PickAlly(locator, self, rangeSq, wounded,
                    [](const Unit& u) { return u.IsHero ? 1 : 0; });
}

Unit* Match::AlvoDeGolpe(const Unit& self, const Ability& ability) const {
    const auto worthIt = [&](const Unit& u) {
        if (!IsObjective(u.Type) && u.Type != UnitType::Buff) return false;
        const bool contested = EnemyHeroNear(self.Team, u.Pos, ContestaObjetivo);
        return ability.DamagePower() * (contested ? ContestedSmiteFactor : 1) >= u.Hp;
    };
    return Pick(NeutralBodies(), self.Pos, ability.Range.Squared(), worthIt,
                [](const Unit& u) { return IsObjective(u.Type) ? 1 : 0; });
}

}  // namespace kvr
