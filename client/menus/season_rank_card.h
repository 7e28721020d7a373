// The card with the player's rank and reward, in its two forms. The overview must hold a rank.
#pragma once

#include <string>
#include <string_view>

#include "client/core/api/season_records.h"
#include "platform/math/rect.h"

namespace kvr {

// Beside the leaderboard, with the insignia and the reward's crate.
void SeasonRank(const Rect& card, const api::SeasonOverview& season);

// Beside the history: narrower, and without pictures.
void SeasonHistoryRank(const Rect& card, const api::SeasonOverview& season);

// Such as "Ouro / 1489".
std::string DivisionAndNumber(std::string_view division, int number);

}  // namespace kvr
