// The utility AI that drives every hero, and the questions through which it sees the match.
#pragma once

#include <optional>

#include "sim/engine/enums.h"
#include "sim/engine/fix.h"
#include "sim/engine/sim_vec2.h"

namespace kvr {

class Match;
class Unit;
struct HeroPersonality;
struct TeamDoctrine;

class HeroAI {
public:
    // Writes a living hero's intent, goal, target and reason, and changes no other unit. Movement,
    // attacks and recall carry the decision out until the next one.
    static void Decide(const Match& match, Unit& hero);

    static constexpr Fix RetreatRadius = Fix::FromInt(8);
    static constexpr Fix NexusDefendRadius = Fix::FromInt(14);
    static constexpr Fix RescueRadius = Fix::FromInt(14);
    static constexpr Fix DefendRadius = Fix::FromInt(14);
    static constexpr Fix GroupRadius = Fix::FromInt(12);
    static constexpr Fix GankRadius = Fix::FromInt(18);
    static constexpr Fix EngageRadius = Fix::FromInt(7);
    static constexpr Fix NearAllyRadius = Fix::FromInt(6);
    static constexpr Fix BuffInterestRadius = Fix::FromInt(16);
    static constexpr Fix EscortRadius = Fix::FromInt(6);
    static constexpr Fix ObjectiveSoloRadius = Fix::FromInt(16);
    static constexpr Fix AmbushNearPrey = Fix::FromInt(10);
    static constexpr Fix AmbushStrikeRange = Fix::FromInt(6);
    static constexpr Fix BaseNearRadius = Fix::FromInt(9);
    static constexpr Fix WaveAtStructure = Fix::FromInt(10);
    static constexpr Fix MargemDeZona = Fix::Ratio(25, 10);

    // Perception. A query gives null when nobody qualifies, and of equals the earliest created.
    static int Pct(int cur, int max) { return max > 0 ? cur * 100 / max : 0; }

    static bool AnyVisibleEnemyNear(const Match& match, TeamSide team, SimVec2 point, Fix radius);
    static int EnemyTowerCover(const Match& match, TeamSide team, SimVec2 point);
    static int DivePenalty(const Match& match, TeamSide team, int hpPct,
                           const HeroPersonality& personality, SimVec2 targetPos);
    // The way out of the hostile zone that goes off soonest, if the hero stands in any.
    static std::optional<SimVec2> SaidaDeZona(const Match& match, const Unit& hero);

    static const Unit* NearestVisibleEnemyHero(const Match& match, const Unit& unit, Fix radius);
    // A lone enemy hero on the hunter's side of the map.
    static const Unit* GankTarget(const Match& match, const Unit& hero, SimVec2 ownBase,
                                  SimVec2 foeBase, Fix gankRadius, const TeamDoctrine& doctrine);
    // The target is no slower, and already under its tower.
    static bool FutileChase(const Match& match, const Unit& hero, const Unit& target);
    // The index of the bush, or -1.
    static int BestAmbushBush(const Match& match, const Unit& hero, const Unit& prey,
                              Fix gankRadius);

    static int CountOwnHeroesNear(const Match& match, TeamSide team, SimVec2 point, Fix radius);
    static const Unit* FindAlly(const Match& match, TeamSide team, HeroRole role);
    static const Unit* AllyInDanger(const Match& match, const Unit& hero,
                                    const TeamDoctrine& doctrine);
    static const Unit* AllyUnderPressureOtherLane(const Match& match, const Unit& hero,
                                                  Fix gankRadius);

    static const Unit* OwnNexus(const Match& match, TeamSide team);
    static const Unit* EnemyNexus(const Match& match, TeamSide team);
    static const Unit* OwnTowerUnderThreat(const Match& match, const Unit& hero);
    static const Unit* NearestEnemyStructureOnLane(const Match& match, const Unit& hero);
    static const Unit* MostAdvancedAllyMinionOnLane(const Match& match, const Unit& hero,
                                                    SimVec2 ownBase);

    static const Unit* VisibleObjective(const Match& match, const Unit& hero);
    static const Unit* NearestAliveBuff(const Match& match, const Unit& hero);
    static const Unit* NearestAliveCamp(const Match& match, const Unit& hero);
};

}  // namespace kvr
