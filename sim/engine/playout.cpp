/*
 * Steps a match until it is decided or reaches a tick limit, folding its state into one hash after
 * each step. Two runs that part ways midway and end alike should therefore still differ in their
 * hash.
 */
#include "sim/engine/playout.h"

#include <algorithm>
#include <bit>

#include "sim/engine/match.h"
#include "sim/engine/value_hash.h"

namespace kvr {
namespace {

// The multiplication carries a difference only upward; rotating brings the top bits back down.
template <class... Values>
void Fold(ValueHash& hash, Values... values) {
    ValueHash group;
    (group.Add(std::int64_t{values}), ...);
    hash.Add(static_cast<std::int64_t>(std::rotl(group.Value(), 32)));
}

void FoldHero(ValueHash& hash, const Unit& hero) {
    // Of the items only their number enters the hash, not which ones they are.
    Fold(hash, hero.MaxHp, hero.Shield, hero.Carga, hero.Level, hero.Xp, hero.Gold, hero.Kills,
         hero.Deaths, hero.Assists, std::ssize(hero.Items), static_cast<int>(hero.Intent),
         hero.GoalPos.X.Raw, hero.GoalPos.Y.Raw, hero.LastCastTicks, hero.RecallTicks);
}

void FoldState(ValueHash& hash, const Match& match) {
    for (const Unit* u : match.Units()) {
        // Three flags share one value: an invulnerable unit that the other side sees, but not
        // fortified, gives 1 + 4 = 5.
        Fold(hash, u->Id, u->Pos.X.Raw, u->Pos.Y.Raw, u->Hp, u->TargetId,
             u->Invulnerable | u->Fortified << 1 | match.CanSee(Opponent(u->Team), *u) << 2);
    }
    for (const Unit* hero : match.Heroes()) FoldHero(hash, *hero);
    for (const Projectile& shot : match.Projectiles()) Fold(hash, shot.Pos.X.Raw, shot.Pos.Y.Raw);
    for (const GroundZone& zone : match.Zones()) {
        Fold(hash, zone.Center.X.Raw, zone.Center.Y.Raw, zone.DelayTicks, zone.DurationTicks);
    }
    Fold(hash, match.Tick, static_cast<int>(match.Outcome));
}

}  // namespace

Playout PlayOut(Match& match, int tickLimit) {
    ValueHash hash;
    std::size_t peakUnits = match.Units().size();
    // The limit is compared with the match's own Tick, not with steps taken here, so a match
    // already at the limit is not stepped.
    while (match.Outcome == MatchOutcome::Ongoing && match.Tick < tickLimit) {
        match.Step();
        FoldState(hash, match);
        peakUnits = std::max(peakUnits, match.Units().size());
    }
    return {.hash = hash.Value(), .peakUnits = static_cast<int>(peakUnits)};
}

}  // namespace kvr
