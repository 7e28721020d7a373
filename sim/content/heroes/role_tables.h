// The heroes of each role, in the order of the draws. The first is the role's default.
#pragma once

#include <vector>

#include "sim/content/hero_roster.h"

namespace kvr::content {

std::vector<HeroDef> TopHeroes();
std::vector<HeroDef> MidHeroes();
std::vector<HeroDef> BotHeroes();
std::vector<HeroDef> SupportHeroes();
std::vector<HeroDef> JungleHeroes();

}  // namespace kvr::content
