// What matches earn and what the earnings buy. The server applies these rules; the client shows
// them and uses them for local matches.
#pragma once

#include <algorithm>

#include "base/numbers.h"
#include "sim/content/hero_roster.h"

namespace kvr {

class ProgressionRules {
public:
    static constexpr int HireCost = 200;
    static constexpr int LevelCap = 30;
    static constexpr int CasualMatchesForRanked = 3;

    // The first match always pays for a hire.
    static constexpr int FragmentReward(bool won, int matchesPlayed, int balance) {
        const int base = won ? 80 : 50;
        return matchesPlayed > 0 ? base : std::max(base, HireCost - std::max(balance, 0));
    }

    static constexpr int XpReward(bool won) { return won ? 150 : 100; }
    static constexpr int XpForLevel(int level) { return WrappingAdd(WrappingMul(level, 40), 60); }

    // `xp` is the experience inside the level; at the cap it keeps growing. A damaged local
    // store can hold any numbers, hence the wrapping.
    static constexpr void LevelUp(int& level, int& xp) {
        for (; level < LevelCap && xp >= XpForLevel(level); ++level) {
            xp = WrappingSub(xp, XpForLevel(level));
        }
    }

    // Every account has the first operator of each role.
    static const HeroDef& Starter(HeroRole role) { return HeroRoster::For(role).front(); }
    static bool IsStarter(const HeroDef& hero) { return hero.Id == Starter(hero.Role).Id; }
};

}  // namespace kvr
