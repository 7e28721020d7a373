/*
 * Turns the match, as it stands for one hero, into an intent, a goal position, a target and a
 * written reason, all stored on the hero. Decide resolves the personality in force and builds a
 * short-lived Decision, whose constructor measures health, tower cover and nearby enemies once, so
 * that its rules judge the same situation. Reflexes write to the hero at once and end the
 * decision; offers only compete through Consider, and Make writes the winner. Some state outlives
 * a decision: Kite reads the Intent left by the last one, and KeepMaintenance the NexusMaintenance
 * latch.
 */
#include "sim/content/hero_ai.h"

#include <iterator>
#include <limits>
#include <utility>

#include <fmt/core.h>

#include "sim/content/role_doctrine.h"
#include "sim/content/tactical_module.h"
#include "sim/content/team_doctrine.h"
#include "sim/engine/match.h"

namespace kvr {
namespace {

// A hero goes home under the first two and stays until it is back at the last two.
constexpr int MaintenanceHpPct = 32;
constexpr int MaintenanceEnergyPct = 15;
constexpr int ToppedUpHpPct = 92;
constexpr int ToppedUpEnergyPct = 85;

// The first limit counts only with a visible enemy near, the second only under the cover of two or
// more enemy towers.
constexpr int EmergencyHpPct = 18;
constexpr int EmergencyUnderTowersHpPct = 55;
constexpr int WoundedHpPct = 30;

// Shares of the attack range. Stopping later than starting keeps the hero from dithering.
constexpr Fix KiteStart = Fix::Ratio(6, 10);
// With an attack range of 10, a hero starts to back off at 6 and goes on until the foe is beyond
// 8.
constexpr Fix KiteStop = Fix::Ratio(8, 10);
constexpr Fix KiteStep = Fix::FromInt(5);

constexpr int RecklessAggression = 70;  // fights alone even when weaker
constexpr int GoldWorthATrip = 1300;

// One decision of one hero. A few reflexes come first; failing those, every intent that applies is
// scored from the personality in force and the best total wins, the earliest of equals.
class Decision : private HeroAI {
public:
    Decision(const Match& match, Unit& hero, const HeroPersonality& personality);

    void Make();

private:
    // The total starts at the lowest int, so the first offer is taken whatever its score; Make
    // then rejects a winner that is not above zero.
    struct Candidate {
        int total = std::numeric_limits<int>::min();
        HeroIntent intent = HeroIntent::Idle;
        SimVec2 goal;
        const Unit* target = nullptr;
    };

    // Each of these returns true when it has already written the outcome to the hero, and Make
    // must then stop.
    bool EscapeZone();
    bool KeepMaintenance();
    bool RetreatInEmergency();
    bool Kite();

    // An offer that does not apply returns without calling Consider. One call can also enter two
    // candidates, as OfferGank does with a gank and an ambush.
    void OfferRetreat();
    void OfferNexusDefence();
    void OfferNexusAssault();
    void OfferRescue();
    void OfferTowerDefence();
    void OfferObjective();
    void OfferGank();
    void OfferAmbush(const Unit& prey);
    void OfferBuff();
    void OfferFight();
    void OfferShopping();
    void OfferRoam();
    void OfferRoleDuty();
    void OfferLanePush();

    void Consider(int score, HeroIntent intent, SimVec2 goal, const Unit* target = nullptr);
    void Consider(int score, HeroIntent intent, const Unit& target) {
        Consider(score, intent, target.Pos, &target);
    }
    int Dive(SimVec2 point) const { return DivePenalty(match, team, hp, weights, point); }
    bool Near(SimVec2 point, Fix radius) const { return Within(point, hero.Pos, radius); }
    int SumOverModules(int TacticalModule::*field) const;

    template <class... Values>
    void Set(HeroIntent intent, SimVec2 goal, const Unit* target,
             fmt::format_string<Values...> reason, Values&&... values);

    const Match& match;
    Unit& hero;
    const HeroPersonality& weights;
    const RoleDoctrine& doctrine;
    const TeamDoctrine& teamDoctrine;
    // Members are initialised in the order of declaration: enemyBase, cover, enemyNear and others
    // read team, and gankRadius sums over the modules of hero, so these must stay below what they
    // use.
    const TeamSide team;
    const SimVec2 home;
    const SimVec2 enemyBase;
    const Fix gankRadius;
    const int hp;  // percent
    const int cover;
    const bool enemyNear;
    const Unit* const foe;
    Candidate best;
};

// The hero must have a TeamDoctrine, which is dereferenced unchecked; a missing Doctrine falls
// back on the default of its role.
Decision::Decision(const Match& match, Unit& hero, const HeroPersonality& personality)
    : match(match),
      hero(hero),
      weights(personality),
      doctrine(hero.Doctrine ? *hero.Doctrine : RoleDoctrines::Padrao(hero.Role)),
      teamDoctrine(*hero.TeamDoctrine),
      team(hero.Team),
      home(hero.SpawnPos),
      enemyBase(team == TeamSide::Team1 ? match.Map().Team2Base : match.Map().Team1Base),
      gankRadius(GankRadius + Fix::FromInt(SumOverModules(&TacticalModule::GankRadiusDelta))),
      hp(Pct(hero.Hp, hero.MaxHp)),
      cover(EnemyTowerCover(match, team, hero.Pos)),
      enemyNear(AnyVisibleEnemyNear(match, team, hero.Pos, RetreatRadius)),
      foe(NearestVisibleEnemyHero(match, hero, EngageRadius)) {}

void Decision::Make() {
    // The order is the priority. When a zone has to be escaped, KeepMaintenance is not reached and
    // the latch keeps its former value.
    if (EscapeZone() || KeepMaintenance() || RetreatInEmergency() || Kite()) return;

    OfferRetreat();
    OfferNexusDefence();
    OfferNexusAssault();
    OfferRescue();
    OfferTowerDefence();
    OfferObjective();
    OfferGank();
    OfferBuff();
    OfferFight();
    OfferShopping();
    OfferRoam();
    OfferRoleDuty();
    OfferLanePush();

    // Penalties and biases can push every offer to zero or below; the hero then goes home.
    if (best.total > 0) {
        Set(best.intent, best.goal, best.target, "intenção {} (pontuação {})",
            ToString(best.intent), best.total);
    } else {
        Set(HeroIntent::Retreat, home, nullptr, "nenhuma intenção viável, recuando");
    }
}

template <class... Values>
void Decision::Set(HeroIntent intent, SimVec2 goal, const Unit* target,
                   fmt::format_string<Values...> reason, Values&&... values) {
    hero.Intent = intent;
    hero.GoalPos = goal;
    hero.DecisionTargetId = target ? target->Id : -1;
    // Written in place, so that deciding allocates nothing once the text has grown.
    hero.DecisionReason.clear();
    fmt::format_to(std::back_inserter(hero.DecisionReason), reason,
                   std::forward<Values>(values)...);
}

int Decision::SumOverModules(int TacticalModule::*field) const {
    int sum = 0;
    for (const TacticalModule* module : hero.TacticalModules) sum += module->*field;
    return sum;
}

// Biases of the role, the team and each module are added to the raw score: 180 with biases of -30,
// 10 and 20 competes as 180. The strict comparison is what leaves a tie with the earlier offer, so
// the order of the calls in Make matters.
void Decision::Consider(int score, HeroIntent intent, SimVec2 goal, const Unit* target) {
    int total = score + doctrine.Bias(intent) + teamDoctrine.Bias(intent);
    for (const TacticalModule* module : hero.TacticalModules) total += module->Bias(intent);
    if (total > best.total) best = {total, intent, goal, target};
}

bool Decision::EscapeZone() {
    const std::optional<SimVec2> exit = SaidaDeZona(match, hero);
    if (exit) Set(HeroIntent::Dodge, *exit, nullptr, "escape de zona marcada");
    return exit.has_value();
}

// NexusMaintenance is a latch: once raised, it holds the hero at home until it is topped up.
bool Decision::KeepMaintenance() {
    const int energy = Pct(hero.Carga, hero.MaxCarga);
    const int hpToLeave = MaintenanceHpPct + doctrine.RetreatHpDelta +
                          SumOverModules(&TacticalModule::RetreatHpDelta);
    const bool toppedUp = hp >= ToppedUpHpPct && energy >= ToppedUpEnergyPct;
    // Being topped up wins over every reason to go home. With no deltas, a hero at 31% health
    // raises the latch, keeps it at 80%, and drops it only once health reaches 92% and energy 85%
    // together. A hero that wants the base and is already in its maintenance area raises it too,
    // whatever its health.
    hero.NexusMaintenance =
        !toppedUp && (hero.NexusMaintenance || hp < hpToLeave || energy < MaintenanceEnergyPct ||
                      (hero.WantsBase() && match.InAlliedNexusMaintenance(hero)));
    if (hero.NexusMaintenance) Set(HeroIntent::Retreat, home, nullptr, "manutenção na fonte");
    return hero.NexusMaintenance;
}

bool Decision::RetreatInEmergency() {
    const bool emergency =
        (hp < EmergencyHpPct && enemyNear) || (cover >= 2 && hp < EmergencyUnderTowersHpPct);
    if (emergency) {
        Set(HeroIntent::Retreat, home, nullptr, "recuo emergência (HP {}%, torres {})", hp, cover);
    }
    return emergency;
}

bool Decision::Kite() {
    if (!foe || !hero.IsRanged()) return false;
    // Intent still holds the last decision's choice here, because the earlier reflexes write it
    // only when they end the decision.
    const Fix share = hero.Intent == HeroIntent::Kite ? KiteStop : KiteStart;
    if (!Near(foe->Pos, share * hero.AtkRange)) return false;

    const SimVec2 away = hero.Pos - foe->Pos;
    const Fix distance = away.Magnitude();
    // Scales the offset to KiteStep: from (6, 8), at distance 10, the factor is 0.5 and the step
    // (3, 4). Two units on the same spot have no direction, and dividing by zero is avoided by
    // staying put.
    const SimVec2 step = distance == Fix::Zero ? SimVec2::Zero : away * (KiteStep / distance);
    Set(HeroIntent::Kite, hero.Pos + step, foe, "inimigo perto demais, recuando");
    return true;
}

// At 20% health, with a cover of 1 and Caution 50, this gives 300 for urgency, 110 for towers and
// 90 * 80 / 12 = 600 for attrition, 1010 in all. At full health only the towers count.
void Decision::OfferRetreat() {
    const bool wounded = hp < WoundedHpPct;
    if (!enemyNear && !wounded) return;
    const int urgency = wounded ? 30 * (WoundedHpPct - hp) : 0;
    const int towers = cover * (weights.Caution + 60);
    const int attrition = (weights.Caution + 40) * (100 - hp) / 12;
    Consider(urgency + towers + attrition, HeroIntent::Retreat, home);
}

void Decision::OfferNexusDefence() {
    const Unit* nexus = OwnNexus(match, team);
    if (!nexus) return;
    if (nexus->DamagedRecentlyTicks <= 0 &&
        !AnyVisibleEnemyNear(match, team, nexus->Pos, NexusDefendRadius)) {
        return;
    }
    // The more damaged the nexus, the higher the score. Against heroes it is 4000 at full health
    // and 5500 at half; against anything else, 700 and 2200.
    const int slack = 30 * Pct(nexus->Hp, nexus->MaxHp);
    if (NearestVisibleEnemyHero(match, *nexus, NexusDefendRadius)) {
        Consider(7000 - slack, HeroIntent::DefendNexus, *nexus);
        return;
    }
    // Against minions one defender is enough.
    const int otherDefenders = CountOwnHeroesNear(match, team, nexus->Pos, NexusDefendRadius) -
                               (Near(nexus->Pos, NexusDefendRadius) ? 1 : 0);
    // The hero itself is taken off the count, or a lone defender would see the post as filled and
    // leave. While nobody is within the radius, several heroes may offer at once.
    if (otherDefenders <= 0) Consider(3700 - slack, HeroIntent::DefendNexus, *nexus);
}

void Decision::OfferNexusAssault() {
    const Unit* nexus = EnemyNexus(match, team);
    if (!nexus || !nexus->IsTargetable()) return;
    Consider(900 + 5 * weights.Objectives, HeroIntent::PushLane, *nexus);
}

void Decision::OfferRescue() {
    const Unit* ally = AllyInDanger(match, hero, teamDoctrine);
    if (ally) Consider(200 + 8 * weights.Teamplay - Dive(ally->Pos), HeroIntent::SaveAlly, *ally);
}

void Decision::OfferTowerDefence() {
    const Unit* tower = OwnTowerUnderThreat(match, hero);
    // A tower of another lane matters only when the hero is already close to it.
    if (!tower || (tower->LaneId != hero.LaneId && !Near(tower->Pos, DefendRadius))) return;
    Consider(250 + 4 * weights.Objectives + 2 * weights.Teamplay, HeroIntent::DefendTower, *tower);
}

void Decision::OfferObjective() {
    const Unit* objective = VisibleObjective(match, hero);
    if (!objective) return;
    const bool goesAlone = (hero.Role == HeroRole::Jungle || doctrine.CanSoloObjective) &&
                           Near(objective->Pos, ObjectiveSoloRadius);
    const Fix groupRadius = GroupRadius + Fix::FromInt(teamDoctrine.GroupRadiusDelta);
    // Without the right to go alone, two heroes of the team must already be near the objective.
    if (!goesAlone && CountOwnHeroesNear(match, team, objective->Pos, groupRadius) < 2) return;
    Consider(150 + 7 * weights.Objectives - Dive(objective->Pos), HeroIntent::Objective,
             *objective);
}

void Decision::OfferGank() {
    if (!doctrine.CanGank) return;
    const Unit* prey = GankTarget(match, hero, home, enemyBase, gankRadius, teamDoctrine);
    if (!prey) return;
    // A chase judged futile rules out the gank but not the ambush below, which waits for the prey
    // instead of running after it.
    if (!FutileChase(match, hero, *prey)) {
        Consider(250 + 3 * (weights.Aggression + weights.Killing) - Dive(prey->Pos),
                 HeroIntent::Gank, *prey);
    }
    if (!Near(prey->Pos, AmbushStrikeRange)) OfferAmbush(*prey);
}

void Decision::OfferAmbush(const Unit& prey) {
    const std::vector<BushZone>& bushes = match.Bushes();
    const int score = 300 + 3 * (weights.Aggression + weights.Killing) + weights.Caution;
    const int standingIn = match.BushAt(hero.Pos);
    // Already hidden close to the prey, the hero stays where it is, with 60 more and no dive
    // penalty, so that it is not drawn to another bush.
    if (standingIn >= 0 && Within(bushes[standingIn].Center, prey.Pos, AmbushNearPrey)) {
        Consider(score + 60, HeroIntent::Ambush, hero.Pos, &prey);
    } else if (const int bush = BestAmbushBush(match, hero, prey, gankRadius); bush >= 0) {
        const SimVec2 spot = bushes[bush].Center;
        Consider(score - Dive(spot), HeroIntent::Ambush, spot, &prey);
    }
}

void Decision::OfferBuff() {
    // Junglers go for a buff even while one is running; other roles wait until theirs has ended.
    if (hero.Role != HeroRole::Jungle && hero.BuffTicks > 0) return;
    const Unit* buff = NearestAliveBuff(match, hero);
    if (!buff || !Near(buff->Pos, BuffInterestRadius)) return;
    Consider(120 + 2 * (weights.Aggression + weights.Farming), HeroIntent::TakeBuff, *buff);
}

void Decision::OfferFight() {
    if (!foe || FutileChase(match, hero, *foe)) return;
    // The count includes the hero, so two means one ally at hand.
    const bool backed = CountOwnHeroesNear(match, team, hero.Pos, NearAllyRadius) >= 2;
    const int advantage = hp - Pct(foe->Hp, foe->MaxHp);
    if (!backed) {
        if (hero.Role == HeroRole::Bot && doctrine.RequiresAllyToFight) return;
        if (advantage < 0 && weights.Aggression < RecklessAggression) return;
    }
    // Alone at 60% health against 80%, with Aggression 70, the score is 200 + 210 - 40 = 370
    // before the dive penalty; with Aggression 69 the fight is not offered at all.
    const int score = 200 + (backed ? 120 : 0) + 3 * weights.Aggression + 2 * advantage;
    Consider(score - Dive(foe->Pos), HeroIntent::Fight, *foe);
}

void Decision::OfferShopping() {
    const int goldToLeave = GoldWorthATrip + SumOverModules(&TacticalModule::ShopGoldDelta);
    // Near home any possible purchase will do; from farther away the gold has to justify the walk.
    if (match.CanBuyNow(hero) && (Near(home, BaseNearRadius) || hero.Gold >= goldToLeave)) {
        Consider(180, HeroIntent::Shop, home);
    }
}

void Decision::OfferRoam() {
    if (!doctrine.CanRoam) return;
    const Unit* ally = AllyUnderPressureOtherLane(match, hero, gankRadius);
    if (ally) Consider(150 + 3 * weights.Teamplay, HeroIntent::Roam, *ally);
}

void Decision::OfferRoleDuty() {
    if (hero.Role == HeroRole::Support) {
        const Unit* carry = FindAlly(match, team, HeroRole::Bot);
        // A support already beside its carry offers no duty, which leaves the lane push and other
        // offers to decide.
        if (!carry || Near(carry->Pos, EscortRadius)) return;
        Consider(120 + 2 * weights.Teamplay, HeroIntent::EscortCarry, *carry);
    } else if (hero.Role == HeroRole::Jungle) {
        const Unit* camp = NearestAliveCamp(match, hero);
        if (camp) Consider(120 + 2 * weights.Farming, HeroIntent::JungleFarm, *camp);
    }
}

void Decision::OfferLanePush() {
    const Unit* wave = MostAdvancedAllyMinionOnLane(match, hero, home);
    const Unit* structure = NearestEnemyStructureOnLane(match, hero);
    // A structure is approached only once the allied wave has reached it, or when there is no
    // wave; otherwise the hero follows the wave. With neither, it heads for the enemy base at the
    // lowest base score.
    if (structure && (!wave || Within(wave->Pos, structure->Pos, WaveAtStructure))) {
        Consider(85 + weights.Objectives - Dive(structure->Pos) / 2, HeroIntent::PushLane,
                 *structure);
    } else if (wave) {
        Consider(80 + weights.Farming - Dive(wave->Pos) / 2, HeroIntent::PushLane, *wave);
    } else {
        Consider(60 - Dive(enemyBase) / 2, HeroIntent::PushLane, enemyBase);
    }
}

}  // namespace

void HeroAI::Decide(const Match& match, Unit& hero) {
    // A hero that is not living keeps its last intent, goal and reason untouched.
    if (!hero.Living()) return;
    const auto [personality, phaseIndex] = PersonalityPhaseRules::ResolveWithIndex(
        match, hero, hero.Personality, hero.PersonalityPhases);
    hero.DecisionPersonalityPhaseIndex = phaseIndex;
    Decision(match, hero, personality).Make();
}

}  // namespace kvr
