/*
 * Keeps the player's counters and hired operators in the preferences, and mastery and casual
 * matches only in memory. ApplyServerSnapshot replaces all of these with the server's figures,
 * while BuyHero and RegisterMatch read the stored counters, change them and write them back. The
 * Counters table ties each counter to its key for reading, writing and deleting.
 * SaveUnlockedOperatorIds does not save the preferences, so each path that uses it must do so
 * afterwards, mostly through Store.
 */
#include "client/core/stores/progression_system.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/string_map.h"
#include "base/text.h"
#include "client/core/stores/perfil_store.h"
#include "platform/io/preferences.h"
#include "sim/content/progression_rules.h"

namespace kvr {
namespace {

// The pointer to member lets GetStats, Store and Clear walk one table, so a counter added there is
// handled by all three. `whenAbsent` gives a new player level 1, where the other counters start at
// 0.
struct Counter {
    const char* key;
    int AccountStats::*field;
    int whenAbsent = 0;
};

constexpr Counter Counters[] = {
    {.key = "kvr.fragments", .field = &AccountStats::Fragments},
    {.key = "kvr.accountXp", .field = &AccountStats::AccountXp},
    {.key = "kvr.accountLevel", .field = &AccountStats::AccountLevel, .whenAbsent = 1},
    {.key = "kvr.matchesPlayed", .field = &AccountStats::MatchesPlayed},
    {.key = "kvr.totalKills", .field = &AccountStats::TotalKills},
    {.key = "kvr.totalWins", .field = &AccountStats::TotalWins},
};

constexpr const char* UnlockedKey = "kvr.unlockedOperatorIds";
// Marks the current format: the ids "a" and "b" are stored as "v3", "a" and "b" on separate lines.
constexpr std::string_view UnlockedHeader = "v3\n";

constexpr int TacticalSlotCap = 2;

// Known only from this process's last snapshot.
struct State {
    int casualMatches = 0;
    StringMap<OperatorMasteryState> mastery;
};

State& Shared() {
    static State state;
    return state;
}

// Writes every counter in the table, so a caller must fill them all: a field left out would
// overwrite the stored count with its default. NextHeroCost is not in the table and is never
// stored.
void Store(const AccountStats& stats) {
    for (const Counter& counter : Counters) Preferences::SetInt(counter.key, stats.*counter.field);
    Preferences::Save();
}

// Drops ids that the roster does not know, and the starters. UnlockedHeroCount adds the starters
// to this set, so one left in would be counted twice.
ProgressionSystem::OperatorIds HirableAmong(const std::vector<std::string>& ids) {
    ProgressionSystem::OperatorIds hirable;
    for (const std::string& id : ids) {
        if (HeroRoster::FindById(id) && !ProgressionSystem::ElencoInicial().contains(id)) {
            hirable.insert(id);
        }
    }
    return hirable;
}

int NotNegative(int value) {
    return std::max(value, 0);
}

}  // namespace

// Holds one starter for each role, built on the first call and shared afterwards.
const ProgressionSystem::OperatorIds& ProgressionSystem::ElencoInicial() {
    static const OperatorIds starters = [] {
        OperatorIds ids;
        for (const HeroRole role : HeroRoster::Roles) {
            ids.insert(ProgressionRules::Starter(role).Id);
        }
        return ids;
    }();
    return starters;
}

bool ProgressionSystem::IsHeroUnlocked(std::string_view operatorId) {
    // An empty id stays locked even when the training roster opens every operator.
    if (operatorId.empty()) return false;
    return TrainingRosterEnabled || ElencoInicial().contains(operatorId) ||
           UnlockedOperatorIds().contains(operatorId);
}

ProgressionSystem::OperatorIds ProgressionSystem::UnlockedOperatorIds() {
    const std::string stored = Preferences::GetString(UnlockedKey);
    if (stored.starts_with(UnlockedHeader)) {
        return HirableAmong(Split(stored.substr(UnlockedHeader.size()), '\n'));
    }
    // An older format, whose entries no longer name operators.
    if (!stored.empty()) {
        // The old entry is replaced by an empty list under the new header, so the next read takes
        // the branch above.
        SaveUnlockedOperatorIds({});
        Preferences::Save();
    }
    return {};
}

void ProgressionSystem::SaveUnlockedOperatorIds(const OperatorIds& ids) {
    const std::vector<std::string> sorted(ids.begin(), ids.end());
    Preferences::SetString(UnlockedKey, std::string(UnlockedHeader) + Join(sorted, "\n"));
}

int ProgressionSystem::UnlockedHeroCount() {
    return static_cast<int>(ElencoInicial().size() + UnlockedOperatorIds().size());
}

int ProgressionSystem::TotalHeroCount() {
    return static_cast<int>(HeroRoster::Todos().size());
}

int ProgressionSystem::HeroCostForNext() {
    return ProgressionRules::HireCost;
}

AccountStats ProgressionSystem::GetStats() {
    AccountStats stats{.NextHeroCost = ProgressionRules::HireCost};
    for (const Counter& counter : Counters) {
        stats.*counter.field = Preferences::GetInt(counter.key, counter.whenAbsent);
    }
    return stats;
}

OperatorMasteryState ProgressionSystem::GetOperatorMastery(std::string_view operatorId) {
    const auto entry = Shared().mastery.find(operatorId);
    // An operator without an entry gets a fresh state that carries its id; nothing is added to the
    // map.
    if (entry == Shared().mastery.end()) return {.OperatorId = std::string(operatorId)};
    return entry->second;
}

int ProgressionSystem::CasualMatchesRemainingForRanked() {
    // Matches beyond the requirement give 0, never a negative remainder.
    return NotNegative(ProgressionRules::CasualMatchesForRanked - Shared().casualMatches);
}

void ProgressionSystem::ApplyServerSnapshot(const std::optional<api::Progression>& snapshot) {
    if (!snapshot) return;
    // Replaces the whole state, so the mastery of an operator missing from the snapshot is
    // dropped. Repeated ids below overwrite one another and the last entry stays.
    Shared() = {.casualMatches = NotNegative(snapshot->casualMatches)};
    for (const api::OperatorMastery& entry : snapshot->operatorMastery) {
        if (entry.operatorId.empty()) continue;
        Shared().mastery[entry.operatorId] = {
            .OperatorId = entry.operatorId,
            .Xp = NotNegative(entry.xp),
            .Matches = NotNegative(entry.matches),
            .Wins = NotNegative(entry.wins),
            .UnlockedTacticalSlots = Clamp(entry.unlockedTacticalSlots, 0, TacticalSlotCap),
            .NextSlotXp = NotNegative(entry.nextSlotXp)};
    }
    // Hires made on this device are replaced by the server's list. This stands before Store, whose
    // Save writes both out.
    SaveUnlockedOperatorIds(HirableAmong(snapshot->unlockedOperatorIds));
    Store({.Fragments = NotNegative(snapshot->fragments),
           .AccountLevel = Clamp(snapshot->accountLevel, 1, ProgressionRules::LevelCap),
           .AccountXp = NotNegative(snapshot->accountXp),
           .MatchesPlayed = NotNegative(snapshot->matchesPlayed),
           .TotalKills = NotNegative(snapshot->totalKills),
           .TotalWins = NotNegative(snapshot->totalWins)});
    // Must come after the new ids are stored, because it asks IsHeroUnlocked, which reads them
    // back from the preferences.
    PerfilStore::GarantirElencoDesbloqueado();
}

MatchRewards ProgressionSystem::ApplyServerReward(const std::optional<api::Reward>& reward) {
    if (!reward) return {};
    // Totals come only from the snapshot inside the reward. The amounts returned below are for the
    // caller and are not added to any counter.
    ApplyServerSnapshot(reward->progression);
    return {.Fragments = NotNegative(reward->fragments),
            .AccountXp = NotNegative(reward->accountXp),
            .AccountLevel = Clamp(reward->accountLevel, 1, ProgressionRules::LevelCap),
            .Won = reward->won,
            .Ranked = reward->mode == "ranked",
            .RatingDelta = reward->ratingDelta};
}

bool ProgressionSystem::BuyHero(std::string_view operatorId) {
    AccountStats stats = GetStats();
    // All the checks come before the first write, so a refused purchase changes nothing. A balance
    // equal to the cost is enough and leaves 0. With the training roster on, every operator with
    // an id counts as unlocked and cannot be bought.
    if (stats.Fragments < ProgressionRules::HireCost || IsHeroUnlocked(operatorId)) return false;
    if (!HeroRoster::FindById(operatorId)) return false;

    OperatorIds unlocked = UnlockedOperatorIds();
    unlocked.emplace(operatorId);
    SaveUnlockedOperatorIds(unlocked);
    stats.Fragments -= ProgressionRules::HireCost;
    Store(stats);
    return true;
}

MatchRewards ProgressionSystem::RegisterMatch(int kills, int, int, bool won) {
    AccountStats stats = GetStats();
    // Worked out from the counts as they stood before this match, so it must come before the
    // additions below.
    const int fragments = CalculateFragmentReward(kills, won, stats.MatchesPlayed, stats.Fragments);
    const int xp = ProgressionRules::XpReward(won);

    // Wraps round at the end of the int range, where a plain signed addition would be undefined.
    const auto add = [](int& counter, int amount) { counter = WrappingAdd(counter, amount); };
    add(stats.Fragments, fragments);
    add(stats.AccountXp, xp);
    add(stats.MatchesPlayed, 1);
    add(stats.TotalKills, kills);
    add(stats.TotalWins, won ? 1 : 0);
    // Runs after the new experience is added and before Store, so the level that is stored and
    // returned takes this match into account. The returned AccountXp is what the match earned, not
    // the total.
    ProgressionRules::LevelUp(stats.AccountLevel, stats.AccountXp);
    Store(stats);
    return {
        .Fragments = fragments, .AccountXp = xp, .AccountLevel = stats.AccountLevel, .Won = won};
}

int ProgressionSystem::CalculateFragmentReward(int, bool won, int matchesPlayed,
                                               int currentFragments) {
    return ProgressionRules::FragmentReward(won, matchesPlayed, currentFragments);
}

int ProgressionSystem::XpForLevel(int level) {
    return ProgressionRules::XpForLevel(level);
}

void ProgressionSystem::Clear() {
    for (const Counter& counter : Counters) Preferences::DeleteKey(counter.key);
    Preferences::DeleteKey(UnlockedKey);
    Shared().mastery.clear();
    // During an account wipe, this Save also writes out the deletions made just before by
    // ContaLocalStore and PerfilStore.
    Preferences::Save();
}

// Clears memory and turns the training roster off; the stored counters and hires remain.
void ProgressionSystem::Reset() {
    Shared() = {};
    TrainingRosterEnabled = false;
}

}  // namespace kvr
