// The device's mirror of the account's progression, which each snapshot from the server overwrites.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "client/core/api/match_records.h"

namespace kvr {

struct MatchRewards {
    int Fragments = 0;
    int AccountXp = 0;
    int AccountLevel = 0;  // after the match
    bool Won = false;
    bool Ranked = false;
    int RatingDelta = 0;

    bool operator==(const MatchRewards&) const = default;
};

struct AccountStats {
    int Fragments = 0;
    int AccountLevel = 0;
    int AccountXp = 0;  // inside the current level
    int MatchesPlayed = 0;
    int TotalKills = 0;
    int TotalWins = 0;
    int NextHeroCost = 0;

    bool operator==(const AccountStats&) const = default;
};

struct OperatorMasteryState {
    std::string OperatorId;
    int Xp = 0;
    int Matches = 0;
    int Wins = 0;
    int UnlockedTacticalSlots = 0;
    int NextSlotXp = 0;
};

class ProgressionSystem {
public:
    using OperatorIds = std::set<std::string, std::less<>>;

    // While the training squad is being edited, every operator counts as usable.
    static inline bool TrainingRosterEnabled = false;

    // The first operator of each lane.
    static const OperatorIds& ElencoInicial();
    static bool IsHeroUnlocked(std::string_view operatorId);
    // Those hired beyond the starters.
    static OperatorIds UnlockedOperatorIds();
    // The caller saves the preferences.
    static void SaveUnlockedOperatorIds(const OperatorIds& ids);
    static int UnlockedHeroCount();
    static int TotalHeroCount();
    static int HeroCostForNext();

    static AccountStats GetStats();
    // These two know nothing until the first snapshot of the process.
    static OperatorMasteryState GetOperatorMastery(std::string_view operatorId);
    static int CasualMatchesRemainingForRanked();

    static void ApplyServerSnapshot(const std::optional<api::Progression>& snapshot);
    // The reward's amounts are only reported: the balances come from its snapshot.
    static MatchRewards ApplyServerReward(const std::optional<api::Reward>& reward);

    // The offline rules, for local matches and the laboratory.
    static bool BuyHero(std::string_view operatorId);
    static MatchRewards RegisterMatch(int kills, int deaths, int assists, bool won);
    static int CalculateFragmentReward(int kills, bool won, int matchesPlayed,
                                       int currentFragments);
    static int XpForLevel(int level);

    // Deletes what is stored.
    static void Clear();

    static void Reset();
};

}  // namespace kvr
