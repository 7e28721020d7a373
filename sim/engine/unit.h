// One body of a match: a hero, a minion, a structure or a neutral monster.
//
// The match runs each per-tick phase over all its units before the next phase begins. Damage and
// healing only gather in PendingDamage until ApplyDamage, so the order of attackers within a tick
// never decides who survives. Each concern has its source file: unit_damage, unit_effects,
// unit_items, unit_casting and unit_movement.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "sim/content/hero_intent.h"
#include "sim/content/hero_personality.h"
#include "sim/content/personality_phase.h"
#include "sim/engine/ability.h"
#include "sim/engine/box_index.h"
#include "sim/engine/enums.h"
#include "sim/engine/fix.h"
#include "sim/engine/sim_vec2.h"

namespace kvr {

class Match;
enum class ItemTrigger;
struct Item;
struct ItemActive;
struct ItemPassive;
struct RoleDoctrine;
struct RunePage;
struct TacticalModule;
struct TeamDoctrine;

class Unit {
public:
    // LastCastTicks holds exactly this value during the tick of a cast.
    static constexpr int CastDisplayTicks = 45;
    static constexpr int RecallChannelTicks = 90;
    static constexpr Fix MaxMeleeRange = Fix::FromInt(3);

    struct Dot {
        int PerTick;
        int TicksLeft;
        int Every;
        int Countdown;
        DamageType Type;
        int OwnerId;
    };

    struct RecentAttacker {
        int HeroId;
        int Tick;
    };

    // Needs no match: replay playback makes stand-alone units for its views.
    Unit(int id, UnitType type, TeamSide team, SimVec2 pos, int hp, int damage, int atkPeriod,
         Fix speed, Fix atkRange, Fix acquireRange);

    // A unit brought to 0 health stops being Alive at once; a hero becomes IsDead only when the
    // match resolves deaths. Living is the test for "can act and be acted on".
    bool Alive() const { return Hp > 0; }
    bool Living() const { return Hp > 0 && !IsDead; }
    bool IsRanged() const { return AtkRange > MaxMeleeRange; }
    bool Recalling() const { return RecallTicks > 0; }
    bool IsTargetable() const { return !Invulnerable && ImmuneTicks <= 0; }
    bool Silenced() const { return SilenceTicks > 0; }
    bool Blinded() const { return BlindTicks > 0; }
    bool Immobile() const { return StunnedTicks > 0 || RootTicks > 0; }
    bool Controlado() const { return Immobile() || Silenced() || TauntTicks > 0; }
    bool WantsBase() const { return Intent == HeroIntent::Retreat || Intent == HeroIntent::Shop; }
    bool HasDot() const { return !Dots.empty(); }
    bool HasHuntItem() const;
    bool ActiveReady() const { return Active && ActiveRemaining <= 0; }
    bool HpBelow(int pct) const { return Hp * 100 < MaxHp * pct; }
    int EffectiveAtkPeriod() const;
    int EffectiveDamage() const;
    int EffectiveCooldown(const Ability& ability) const;
    Fix MoveSpeed() const;
    Fix BodyRadius() const;

    // The phases of a tick, in the order in which the match runs them.
    void BeginTick();
    void PlanRecall(const Match& match);
    void PlanMove(Match& match);
    void CommitMove() {
        PrevPos = Pos;
        Pos = nextPos;
    }
    void PlanAttack(Match& match);
    void PlanCast(Match& match);
    void ApplyDash(Match& match);
    void TickDots(Match& match);
    void ApplyDamage();
    void FirePendingDamageTriggers(Match& match);
    // Without these, ApplyDash and FirePendingDamageTriggers do nothing.
    bool Dashing() const { return HasDash || temDeslocamento; }
    bool DamageTriggerPending() const { return pendingDamageTrigger; }

    // Damage and healing that this unit receives. `source` lends its penetration.
    static int Reduce(int damage, int resist);
    int Mitigate(int amount, DamageType type, const Unit* source) const;
    int TakeDamage(int amount, DamageType type, const Unit* source = nullptr);
    int CutHeal(int amount) const;  // what a heal of amount is worth: nothing while dead
    void ReceiveHeal(int amount);
    void HealNow(int amount);    // at once, outside PendingDamage
    void GrowMaxHp(int amount);  // health grows with it, unless dead: the respawn fills it
    void AddDot(int perTick, int durationTicks, int every, DamageType type, int ownerId);

    // States that this unit is put in.
    void ApplyCC(CrowdControl kind, int ticks);
    void AplicarLentidao(int pct, int ticks);
    void AplicarAceleracao(int pct, int ticks);
    void Cleanse();
    void Marcar(int donoId, int quantas, int ticks, int maximo);
    int ConsumirMarcas(int donoId);
    void AplicarAtributo(StatKind qual, int valor, int ticks);
    void PrepararDeslocamento(SimVec2 origem, int decimos);

    // What this unit does to others.
    void ApplyEffects(std::span<const Effect> effects, Unit& target, Match& match);
    void ApplyAbilityTo(const Ability& ability, Unit& target, Match& match);
    void ApplyAbilityArea(const Ability& ability, SimVec2 center, Fix radius, Match& match);
    void FireItemPassives(ItemTrigger trigger, Unit* victim, Match& match);

    // Every search over the match's units reads this first group, so it shares one cache line.
    SimVec2 Pos;
    const int Id;
    const UnitType Type;
    const TeamSide Team;
    int Hp;
    int MaxHp;
    int LaneId = -1;
    int ImmuneTicks = 0;
    bool IsHero = false;
    bool IsDead = false;        // a hero waiting to respawn
    bool Invulnerable = false;  // a structure still covered by another
    bool Fortified = false;     // a structure with no enemy minion near
    const Fix AtkRange;
    Fix SightRadius{};

    // Base statistics.
    const int Damage;
    const int AtkPeriod;
    const Fix Speed;
    const Fix AcquireRange;
    const Fix atkRangeSq;
    const Fix acquireRangeSq;
    // Where the unit's last searches at those two ranges fell in the unit index; a cache only.
    mutable std::array<BoxIndex::KeptCover, 2> searchCovers;
    DamageType DmgType = DamageType::Kinetic;
    int HealPower = 0;

    // This tick's combat.
    int TargetId = -1;
    int PendingDamage = 0;  // healing subtracts
    int LastHitByHeroId = -1;
    bool AttackedThisStep = false;
    bool CritThisHit = false;
    bool HasDash = false;

    // Timers, in ticks.
    int CooldownTicks = 0;  // of the basic attack
    int StunnedTicks = 0;
    int RootTicks = 0;
    int SilenceTicks = 0;
    int BlindTicks = 0;
    int TauntTicks = 0;
    int RevealedTicks = 0;
    int InvisibleTicks = 0;
    int PhasingTicks = 0;
    int HealCutTicks = 0;
    int BuffTicks = 0;
    int BlueBuffTicks = 0;
    int RedBuffTicks = 0;
    int AggroTicks = 0;
    int DamagedRecentlyTicks = 0;
    int SecondLifeCooldown = 0;
    int ActiveRemaining = 0;
    int RecallCooldown = 0;
    int LastCastTicks = 0;
    int SlowTicks = 0;
    int HasteTicks = 0;
    int ShieldTicks = 0;
    int RecallTicks = 0;
    int SummonTicks = 0;

    // What those timers keep in force.
    int SlowPct = 0;
    int HastePct = 0;
    int Shield = 0;
    int HealCutPct = 0;
    int BuffPower = 0;
    int TauntTargetId = -1;
    int AggroTargetId = -1;
    int SecondLifeHp = 0;
    std::vector<Dot> Dots;

    // Movement.
    SimVec2 PrevPos;
    SimVec2 nextPos{};
    SimVec2 LaneAnchor;             // a chasing minion's leash is measured from here
    std::span<const SimVec2> Path;  // a lane minion's waypoints, owned by the match
    int WaypointIdx = 0;
    SimVec2 DashTarget{};
    SimVec2 SpawnPos{};
    SimVec2 GoalPos{};

    // Statistics from levels, items, runes, rewards and timed changes.
    Fix BonusSpeed{};
    int BonusDamage = 0;
    int PermPower = 0;
    int AtkSpeedBonus = 0;  // ticks taken off AtkPeriod
    int Armor = 0;
    int Isolation = 0;
    int ArmorPenPct = 0;
    int ArmorPenFlat = 0;
    int IsolationPenPct = 0;
    int IsolationPenFlat = 0;
    int CritChancePct = 0;
    int CritDamagePct = 200;
    int LifestealPct = 0;
    int SpellLifestealPct = 0;
    int ThornsPct = 0;
    int ThornsFullChancePct = 0;
    int OnHitEnergy = 0;  // extra Energy damage of each basic attack
    int TenacityPct = 0;
    int CdrPct = 0;
    int Potencia = 0;

    // Minions, monsters and towers.
    MinionKind Kind = MinionKind::Melee;
    bool IsSuper = false;
    int SummonerId = -1;
    NeutralReward Reward = NeutralReward::None;
    int Tier = 0;
    int RampStacks = 0;

    // A hero's progress.
    int Level = 1;
    int Xp = 0;
    int Carga = 0;
    int MaxCarga = 0;
    int RespawnTick = 0;
    int Kills = 0;
    int Deaths = 0;
    int Assists = 0;
    std::vector<RecentAttacker> RecentAttackers;
    int Gold = 0;
    int PassiveGoldEarned = 0;
    int FarmGoldEarned = 0;
    int KillGoldEarned = 0;
    int ObjectiveGoldEarned = 0;
    int SupportGoldEarned = 0;

    // A hero's identity and build. Plain pointers lead into the content catalogues.
    std::string HeroId;
    std::string HeroName;
    std::string HeroSubtype;
    HeroRole Role = HeroRole::None;
    std::vector<Ability> Abilities;
    std::vector<Ability> Spells;
    std::string LastCast;
    std::vector<const Item*> Items;
    std::vector<const Item*> BuildOrder;  // empty: the shop's own order applies
    int BuildCursor = 0;
    int BuildVariant = 0;
    const ItemActive* Active = nullptr;
    int CustoDoAtivo = 0;  // total cost of the item that supplied Active
    std::shared_ptr<const RunePage> Runes;
    std::string RuneName;
    HeroPersonality Personality;
    std::vector<PersonalityPhase> PersonalityPhases;
    const RoleDoctrine* Doctrine = nullptr;
    std::vector<const TacticalModule*> TacticalModules;
    const kvr::TeamDoctrine* TeamDoctrine;  // never null

    // A hero's current decision.
    HeroIntent Intent = HeroIntent::Idle;
    std::string DecisionReason;
    int DecisionTargetId = -1;
    int DecisionPersonalityPhaseIndex = -1;
    bool NexusMaintenance = false;

private:
    struct Marks {
        int ownerId;
        int count;
        int ticks;
    };

    struct StatChange {
        StatKind stat;
        int amount;
        int ticks;
    };

    struct PassiveCooldown {
        const ItemPassive* passive;
        int ticks;
    };

    struct ItemStacks {
        const Item* item;
        int count;
    };

    int ComPotencia(const Effect& effect) const;
    int ScaledPower(const Effect& effect) const;
    void DealAbilityDamage(int amount, DamageType type, Unit& target, Match& match);
    void DrenarPorHabilidade(int danoAplicado, const Unit& alvo);
    int RollAttackDamage(const Unit& victim, Match& match);
    void HitWithAttack(Unit& victim, Match& match);
    void ReflectThorns(Unit& attacker, int hit, Match& match);

    void ApplyEffect(const Effect& effect, Unit& target, Match& match);
    void LayZone(const Effect& effect, DamageType type, SimVec2 center, Match& match) const;
    int AfterTenacity(int ticks) const;
    void SomarAtributo(StatKind qual, int v);

    void GatherStack(const Item& item);
    void FirePassive(const ItemPassive& passive, Unit* victim, Match& match);
    bool AtivoVale(const Match& match) const;
    void DispararAtivo(Match& match);

    void AnnounceCast(const std::string& name);
    bool CastSpell(Ability& spell, Match& match);
    bool CastAbility(Ability& ability, Match& match);

    void PlanHeroMove(Match& match);
    bool PlanChase(Match& match);
    void PlanLaneWalk(Match& match);
    Fix ArrivalRadius(const Match& match) const;
    SimVec2 MovementWaypoint(Match& match, SimVec2 goal);
    SimVec2 StepToward(SimVec2 target) const;
    SimVec2 StepAlongLane();
    void WalkTo(SimVec2 to, const Match& match);
    bool HealInsteadOfAttacking(Match& match);
    Unit* PickAttackTarget(const Match& match) const;
    void StartAttackCooldown();
    bool IsSafeToRecall(const Match& match) const;

    bool pendingDamageTrigger = false;
    bool temDeslocamento = false;
    int rampTargetId = -1;
    int stuckTicks = 0;
    int navigationRefreshTick = 0;
    SimVec2 cachedNavigationGoal{};
    SimVec2 cachedNavigationWaypoint{};
    SimVec2 destinoDeslocamento{};
    SimVec2 recallAnchor{};
    std::vector<Marks> marcas;
    std::vector<StatChange> modsAtributo;
    std::vector<PassiveCooldown> passiveCd;  // only those still running
    std::vector<ItemStacks> stacks;
};

}  // namespace kvr
