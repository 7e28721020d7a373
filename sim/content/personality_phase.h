// Personality phases: other weights that a hero takes on while a trigger over the match holds.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "sim/content/hero_personality.h"

namespace kvr {

class Match;
class Unit;

enum class PersonalityPhaseTrigger {
    AtMinute,
    AlliedTowersLost,
    EnemyTowersLost,
    AllyTeamKills,
    EnemyTeamKills,
    AllyDragonsTaken,
    EnemyDragonsTaken,
    AllyDemonsTaken,
    EnemyDemonsTaken,
    AllyInhibitorsLost,
    EnemyInhibitorsLost,
    AllyNexusExposed,
    EnemyNexusExposed,
    OperatorLevel,
    OperatorItems,
    OperatorDeaths,
    OperatorLowHp,
    OperatorEnergyFull,
    AlliedTopDead,
    AlliedMidDead,
    AlliedAdcDead,
    AlliedSupportDead,
    AlliedJungleDead,
    EnemyTopDead,
    EnemyMidDead,
    EnemyAdcDead,
    EnemySupportDead,
    EnemyJungleDead,
    LaneMidPushed,
    LaneTopPushed,
    LaneBotPushed,
    LaneMidPressed,
    LaneTopPressed,
    LaneBotPressed,
};

// The match as one hero sees it, in the terms that triggers test.
struct PhaseContext {
    int Tick = 0;
    int AlliedTowersLost = 0;
    int EnemyTowersLost = 0;
    int AllyKills = 0;
    int EnemyKills = 0;
    int AllyDragons = 0;
    int EnemyDragons = 0;
    int AllyDemons = 0;
    int EnemyDemons = 0;
    int AllyInhibitorsLost = 0;
    int EnemyInhibitorsLost = 0;
    bool AllyNexusExposed = false;
    bool EnemyNexusExposed = false;
    int OperatorLevel = 0;
    int OperatorItems = 0;
    int OperatorDeaths = 0;
    int OperatorHpPercent = 100;
    bool OperatorEnergyFull = false;
    bool AlliedTopDead = false;
    bool AlliedMidDead = false;
    bool AlliedAdcDead = false;
    bool AlliedSupportDead = false;
    bool AlliedJungleDead = false;
    bool EnemyTopDead = false;
    bool EnemyMidDead = false;
    bool EnemyAdcDead = false;
    bool EnemySupportDead = false;
    bool EnemyJungleDead = false;
    bool LaneMidPushed = false;
    bool LaneTopPushed = false;
    bool LaneBotPushed = false;
    bool LaneMidPressed = false;
    bool LaneTopPressed = false;
    bool LaneBotPressed = false;

    static PhaseContext De(const Match& match, const Unit& hero);
};

struct PersonalityPhase {
    PersonalityPhaseTrigger Trigger = PersonalityPhaseTrigger::AtMinute;
    int Threshold = 1;
    HeroPersonality Personality;

    bool operator==(const PersonalityPhase&) const = default;

    bool IsActive(const PhaseContext& ctx) const;
};

// The triggers' vocabulary, shared with team text, the catalogue and the build screens.
class PersonalityPhaseTriggers {
public:
    struct Entry {
        PersonalityPhaseTrigger trigger;
        std::string_view id;
        std::string_view label;
        std::string_view description;
        int maximum;  // the largest valid threshold; 1 for a trigger that is simply on or off
    };

    // In the order in which the player is shown them, which is not the enumeration's.
    static std::span<const Entry> All();

    static int Maximo(PersonalityPhaseTrigger trigger);           // 0 for an unknown trigger
    static std::string_view Id(PersonalityPhaseTrigger trigger);  // "" for an unknown trigger
    static std::optional<PersonalityPhaseTrigger> TryParse(std::string_view id);
};

class PersonalityPhaseRules {
public:
    static constexpr int MaxPhases = 3;

    struct Resolution {
        HeroPersonality personality;
        int phaseIndex = -1;  // -1 while the baseline is in force
    };

    // The last active phase of the list wins.
    static Resolution ResolveWithIndex(const Match& match, const Unit& hero,
                                       const HeroPersonality& baseline,
                                       std::span<const PersonalityPhase> phases);
    static Resolution ResolveForStateWithIndex(const HeroPersonality& baseline,
                                               std::span<const PersonalityPhase> phases,
                                               const PhaseContext& ctx);

    static bool ValidThreshold(PersonalityPhaseTrigger trigger, int value);
};

}  // namespace kvr
