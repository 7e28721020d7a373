// One whole match world, built from a seed and two team builds and advanced a tick at a time.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sim/content/shop.h"
#include "sim/engine/ability.h"
#include "sim/engine/det_random.h"
#include "sim/engine/jungle.h"
#include "sim/engine/minion_waves.h"
#include "sim/engine/navigator.h"
#include "sim/engine/terrain.h"
#include "sim/engine/unit.h"
#include "sim/engine/unit_locator.h"
#include "sim/engine/unit_registry.h"
#include "sim/engine/vision.h"

namespace kvr {

class TeamBuild;

// The same arguments give the same match, bit for bit, on every machine. One thread builds, steps
// and reads a match. Across steps keep unit ids, never pointers or list positions.
class Match {
public:
    using WallSeg = kvr::WallSeg;
    using BushZone = kvr::BushZone;
    using UnitList = UnitRegistry::List;

    static constexpr int TicksPerSecond = 30;
    static constexpr Fix Dt = Fix::Ratio(1, TicksPerSecond);

    static constexpr Fix MinionBaseSpeed = Fix::Ratio(24, 10);
    static constexpr Fix MinionRange = Fix::Ratio(12, 10);
    static constexpr Fix MinionAcq = Fix::Ratio(26, 10);
    static constexpr Fix MinionSight = Fix::FromInt(4);
    static constexpr Fix TowerRange = Fix::Ratio(65, 10);

    // Heroes and minions speed up with the size of the default map, whichever map is played.
    static Fix TravelScale();
    static Fix MinionSpeed() { return MinionBaseSpeed * TravelScale(); }

    // The builds may be null and are read only here. Without a map, the default one is played.
    Match(int ticksPerSecond, int seed, const TeamBuild* time1 = nullptr,
          const TeamBuild* time2 = nullptr);
    Match(int ticksPerSecond, int seed, const TeamBuild* time1, const TeamBuild* time2,
          const MapDefinition& mapa);
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    // Advances one tick, or does nothing once the outcome is decided.
    void Step();

    // Only Step changes these.
    const int Seed;
    int Tick = 0;
    MatchOutcome Outcome = MatchOutcome::Ongoing;

    // ---- The battlefield

    const MapSpec& Map() const { return terrain.map; }
    const MapDefinition& Definition() const { return terrain.def; }
    const std::array<LanePath, LaneCount>& LanePaths() const { return terrain.laneT1; }
    const std::vector<WallSeg>& Walls() const { return terrain.walls.Segments(); }
    const std::vector<BushZone>& Bushes() const { return terrain.bushes; }
    const OcclusionGrid& Occlusao() const { return terrain.occlusao; }
    std::string NavigationIdentity() const;

    // -1 for a role without a lane.
    static int LaneForRole(HeroRole role);
    int BushAt(SimVec2 p) const { return terrain.BushAt(p); }
    bool InLane(SimVec2 p, int lane, Fix halfWidth) const {
        return terrain.InLane(p, lane, halfWidth);
    }
    bool InAlliedNexusMaintenance(const Unit& hero) const;

    // ---- Movement

    Fix StructureFootprint(const Unit& u) const { return Map().Footprint(u.Type); }
    bool BlockedAt(SimVec2 p, Fix radius = Fix::Zero) const {
        return terrain.walls.BlockedAt(p, radius);
    }
    bool CaminhoLivre(SimVec2 de, SimVec2 ate) const { return terrain.walls.CaminhoLivre(de, ate); }
    bool BlockedForMovement(SimVec2 p, Fix radius) const {
        return navigator.BlockedForMovement(p, radius);
    }
    bool PathClear(SimVec2 from, SimVec2 to, Fix radius) const {
        return navigator.PathClear(from, to, radius);
    }
    SimVec2 ResolveMove(SimVec2 from, SimVec2 to, Fix radius, bool phasing) const {
        return phasing ? to : navigator.ResolveMove(from, to, radius);
    }
    SimVec2 NavSubTarget(SimVec2 from, SimVec2 goal, Fix radius) {
        return navigator.NavSubTarget(from, goal, radius);
    }
    SimVec2 LaneSubTarget(SimVec2 from, SimVec2 goal, Fix radius, int lane) {
        return navigator.LaneSubTarget(from, goal, radius, lane);
    }

    // ---- Units, projectiles and zones

    // In creation order. A cast can summon, so a pass that casts walks Units by index.
    const UnitList& Units() const { return units.All(); }
    // Dead heroes included.
    const UnitList& Heroes() const { return units.Heroes(); }
    const UnitList& Structures() const { return units.Structures(); }
    const UnitList& NeutralBodies() const { return units.NeutralBodies(); }
    const UnitList& EnemyCandidates(TeamSide side) const { return units.EnemyCandidates(side); }
    // Tests, in creation order, at least every unit of the side within the radius of p.
    template <class Test>
    bool AnyOfSideNear(TeamSide side, SimVec2 p, Fix radius, Test test) const {
        return locator.AnyNear(side, Box::Around(p, radius), test);
    }
    Unit* FindById(int id) const { return units.Find(id); }

    Unit& Add(UnitType type, TeamSide team, SimVec2 pos, int hp, int dmg, int atk, Fix speed,
              Fix range, Fix acquire);
    Unit& SummonFor(const Unit& owner, int hp, int dmg, int lifeTicks);

    const std::deque<Projectile>& Projectiles() const { return projectiles; }
    const std::deque<GroundZone>& Zones() const { return zones; }
    void Launch(Projectile projectile) { projectiles.push_back(projectile); }
    void AddZone(GroundZone zone) { zones.push_back(std::move(zone)); }

    // ---- Sight

    // Revealing and invisibility act at once; the rest is as of the last vision update.
    bool CanSee(TeamSide team, const Unit& u) const { return vision.CanSee(team, u); }
    bool IsVisibleForRender(TeamSide viewer, const Unit& u) const {
        return IsStructure(u.Type) || CanSee(viewer, u);
    }
    void UpdateVision() { vision.Update(terrain, units, locator); }

    // ---- The state of play

    // Minions and monsters grow stronger every minute and a half.
    int GrowthSteps() const { return Tick / 2700; }
    int DragonsTaken(TeamSide team) const { return SideOf(team).dragons; }
    int DemonsTaken(TeamSide team) const { return SideOf(team).demons; }
    bool MinionsEmpowered(TeamSide team) const { return SideOf(team).empowerTicks > 0; }
    int TowersLost(TeamSide team) const;
    int InhibitorsLost(TeamSide team) const;
    bool AnyInhibitorDown(TeamSide team) const { return InhibitorsLost(team) > 0; }
    bool InhibitorDown(TeamSide team, int lane) const;
    bool AnyAliveTowerBelowTier(TeamSide team, int lane, int tier) const;
    bool HasNexus(TeamSide team) const { return NexusOf(team) != nullptr; }
    bool NexusExposed(TeamSide team) const;
    int TeamKills(TeamSide team) const;
    int CountAlive(UnitType type, TeamSide team) const;
    // A minion of the team has crossed into the enemy's half of the lane, and the reverse.
    bool LanePushed(TeamSide team, int lane) const;
    bool LanePressed(TeamSide team, int lane) const { return LanePushed(Opponent(team), lane); }

    // ---- Threats and targets. A picker gives null when nobody qualifies.

    static bool AreEnemies(const Unit& a, const Unit& b) { return a.Team != b.Team; }
    bool HasEnemyMinionInZone(const Unit& structure) const;
    bool EnemyHeroNear(TeamSide team, SimVec2 pos, Fix radius) const;
    bool EnemyAttackerNear(TeamSide team, SimVec2 pos, Fix radius) const;

    Unit* NearestLivingHero(SimVec2 p) const;
    Unit* PickTowerTarget(const Unit& tower, Fix rangeSq) const;
    Unit* PickIndustrialObjectiveTarget(const Unit& objective, Fix rangeSq) const;
    Unit* FindNearestEnemy(const Unit& self, Fix rangeSq) const;
    Unit* FindNearestEnemyHero(const Unit& self, Fix rangeSq) const;
    Unit* FindShieldTarget(const Unit& self, Fix rangeSq) const;
    Unit* FindControlTarget(const Unit& self, Fix rangeSq) const;
    Unit* FindControlledAlly(const Unit& self, Fix rangeSq) const;
    Unit* FindWoundedAlly(const Unit& self, Fix rangeSq) const;
    // The objective or buff that the ability can finish, or is worth contesting.
    Unit* AlvoDeGolpe(const Unit& self, const Ability& ability) const;

    // ---- Combat and its rewards

    // A certain outcome draws nothing.
    bool Roll(int chancePct) {
        return chancePct > 0 && (chancePct >= 100 || combatRng.Chance(chancePct));
    }
    void RecordHeroDamage(const Unit& attacker, Unit& victim);
    static void Heal(Unit& u, int pct) { u.HealNow(pct * u.MaxHp / 100); }

    static int XpForNextLevel(int level) { return 60 * level + 40; }
    static float XpProgress(const Unit& hero);
    static void GrantXp(Unit& hero, int xp);

    // ---- Shopping

    std::span<const Item* const> BuildFor(const Unit& hero) const;
    // The largest int when there is nothing that the hero could buy.
    int NextBuildStepCost(const Unit& hero) const;
    bool CanBuyNow(const Unit& hero) const { return hero.Gold >= NextBuildStepCost(hero); }

private:
    struct SideState {
        int dragons = 0;
        int demons = 0;
        int empowerTicks = 0;
        // Taken when first needed and kept for the whole match.
        mutable std::optional<Shop::EnemyRead> leitura;
    };

    struct PendingInhibitor {
        int dueTick;
        TeamSide team;
        int lane;
        SimVec2 pos;
    };

    SideState& SideOf(TeamSide team) { return sides[SideIndex(team)]; }
    const SideState& SideOf(TeamSide team) const { return sides[SideIndex(team)]; }
    const Unit* NexusOf(TeamSide team) const;

    // match_setup.cpp
    void BuildStructures();
    void AddTower(TeamSide team, SimVec2 pos, int lane, int tier);
    void AddInhibitor(TeamSide team, SimVec2 pos, int lane);

    // match_step.cpp
    void HandleRespawns();
    void DefendFountains();
    void RegenHeroes();
    void RunHeroAI();
    void RunUnitPhases();
    void UpdateFortification();
    void RefreshStructureVulnerability();

    // match_deaths.cpp
    void ResolveDeaths();
    void ResolveHeroDeath(Unit& hero);
    void GrantReward(Unit& camp);

    // match_shop.cpp
    void ShopPhase();
    bool AdvanceBuild(Unit& hero);
    Shop::EnemyRead LeituraDoInimigo(TeamSide meu) const;

    // match_deliveries.cpp
    void StepProjectiles();
    void Fly(Projectile& projectile);
    Unit* FirstEnemyTouching(const Projectile& projectile) const;
    void Impact(const Projectile& projectile, Unit& hit);
    void StepZones();
    bool StepZone(GroundZone& zone);
    void Detonate(const GroundZone& zone);
    void ExpireSummons();

    // match_targets.cpp
    template <class Preferred>
    Unit* NearestEnemy(const Unit& self, Fix rangeSq, Preferred preferred) const;
    template <class Preferred>
    Unit* NearestEnemyAfresh(const Unit& self, Fix rangeSq, Preferred preferred) const;
    template <class Preferred>
    Unit* NearestEnemyIn(BoxIndex::Cover cover, const Unit& self, Fix rangeSq,
                         Preferred preferred) const;
    template <class Preferred, std::size_t Count>
    Unit* NearestEnemyAround(std::array<TeamSide, Count> sides, BoxIndex::Cover cover,
                             const Unit& self, Fix rangeSq, Preferred preferred) const;

    // match_queries.cpp
    void CallForHelp(const Unit& attacker, const Unit& victim);

    const Terrain terrain;
    UnitRegistry units;
    UnitLocator locator{terrain.map, units};
    Navigator navigator{terrain, units, locator};
    Vision vision;
    Jungle jungle;
    MinionWaves waves;
    DetRandom combatRng;
    // Deques, so that one being applied keeps its address while others are added.
    std::deque<Projectile> projectiles;
    std::deque<GroundZone> zones;
    std::vector<PendingInhibitor> pendingInhibitors;
    bool structuresChanged = false;  // during this step
    std::array<SideState, 2> sides;
    // By hero id, for heroes whose build gave no purchase order; worked out when first needed.
    mutable std::map<int, std::vector<const Item*>> adaptiveOrders;
};

}  // namespace kvr
