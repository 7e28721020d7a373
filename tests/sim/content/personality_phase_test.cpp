/*
 * Checks the rules by which a hero's personality changes in the course of a match. A context is
 * built from the match as one hero sees it, each phase compares its trigger with that context, and
 * the last active phase supplies the weights. Ids and thresholds are tested over the whole trigger
 * table, the choice of phase on hand-made contexts, and the context itself on a staged match.
 */
#include "sim/content/personality_phase.h"

#include <set>

#include "tests/sim/arena.h"

namespace kvr::test {
namespace {

using enum PersonalityPhaseTrigger;
using Triggers = PersonalityPhaseTriggers;

TEST(PersonalityPhase, EveryTriggerHasOneExactIdAndAThresholdRange) {
    std::set<PersonalityPhaseTrigger> seen;
    for (const Triggers::Entry& entry : Triggers::All()) {
        EXPECT_EQ(Triggers::TryParse(Triggers::Id(entry.trigger)), entry.trigger);
        // Thresholds run from 1 to the entry's maximum, both included.
        EXPECT_TRUE(PersonalityPhaseRules::ValidThreshold(entry.trigger, entry.maximum));
        EXPECT_FALSE(PersonalityPhaseRules::ValidThreshold(entry.trigger, entry.maximum + 1));
        EXPECT_FALSE(PersonalityPhaseRules::ValidThreshold(entry.trigger, 0));
        seen.insert(entry.trigger);
    }
    // A set drops repeats, so 34 entries here mean 34 different triggers.
    EXPECT_EQ(seen.size(), 34u);
    EXPECT_FALSE(Triggers::TryParse("Minuto"));
    EXPECT_FALSE(Triggers::TryParse(" minuto"));
    const auto unknown = static_cast<PersonalityPhaseTrigger>(34);
    EXPECT_FALSE(PersonalityPhaseRules::ValidThreshold(unknown, 1));
}

TEST(PersonalityPhase, TheLastActivePhaseWins) {
    // Each personality has an aggression one above its index, and the base has 0, so the value
    // read back tells which one was used.
    const PersonalityPhase phases[] = {{AtMinute, 10, {.Aggression = 1}},
                                       {OperatorLowHp, 30, {.Aggression = 2}}};
    const struct {
        int tick, hp, index;
    } cases[] = {{17999, 31, -1}, {18000, 31, 0}, {0, 30, 1}, {18000, 30, 1}};
    // At 30 ticks a second minute 10 begins at tick 18000. In the last case both phases are active
    // and the later in the list wins; with none active the index is -1.
    for (const auto [tick, hp, index] : cases) {
        const auto resolved = PersonalityPhaseRules::ResolveForStateWithIndex(
            {.Aggression = 0}, phases, {.Tick = tick, .OperatorHpPercent = hp});
        EXPECT_EQ(resolved.phaseIndex, index);
        EXPECT_EQ(resolved.personality.Aggression, index + 1);
    }
}

using PhaseTriggers = Arena;

TEST_F(PhaseTriggers, EachSideReadsTheSameMatchFromItsOwnPointOfView) {
    // The fixture benches the ten heroes by marking them dead. Undoing that leaves theirs as the
    // only fallen hero for the triggers to see.
    for (Unit* hero : match.Heroes()) hero->IsDead = false;
    const Unit& ours = Hero(Us, At(0));
    Unit& theirs = Hero(Them, At(5));
    theirs.Role = HeroRole::Bot;
    theirs.Kills = 1;
    Kill(theirs);
    Place(UnitType::Minion, Us, SimVec2::FromInts(80, 126)).LaneId = 1;
    // Us loses its towers and a point of nexus health, Them its inhibitors. Each loss must appear
    // as allied for one side and as enemy for the other.
    for (Unit* unit : match.Structures()) {
        if (unit->Team == Us && unit->Type == UnitType::Nexus) --unit->Hp;
        if (unit->Team == Us && unit->Type == UnitType::Tower) unit->Hp = 0;
        if (unit->Team == Them && unit->Type == UnitType::Inhibitor) unit->Hp = 0;
    }

    const auto activeFor = [&](const Unit& hero) {
        std::set<PersonalityPhaseTrigger> active;
        const PhaseContext ctx = PhaseContext::De(match, hero);
        for (const Triggers::Entry& entry : Triggers::All()) {
            // 1 is the lowest valid threshold, so a single kill, loss or level is enough to
            // activate a trigger.
            if (PersonalityPhase{entry.trigger, 1}.IsActive(ctx)) active.insert(entry.trigger);
        }
        return active;
    };
    // The sets must match exactly, so a trigger that fires for the wrong side fails the test just
    // as a missing one does.
    EXPECT_EQ(activeFor(ours),
              (std::set{AlliedTowersLost, EnemyTeamKills, EnemyInhibitorsLost, AllyNexusExposed,
                        EnemyAdcDead, LaneTopPushed, OperatorLevel, OperatorEnergyFull}));
    EXPECT_EQ(activeFor(theirs), (std::set{EnemyTowersLost, AllyTeamKills, AllyInhibitorsLost,
                                           EnemyNexusExposed, AlliedAdcDead, LaneTopPressed,
                                           OperatorLevel, OperatorEnergyFull, OperatorLowHp}));
}

}  // namespace
}  // namespace kvr::test
