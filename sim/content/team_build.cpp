/*
 * Keeps at most one build per role and hands it back by role.
 */
#include "sim/content/team_build.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "sim/content/hero_roster.h"

namespace kvr {

const HeroDef* OperatorBuild::Resolver() const {
    return HeroRoster::FindById(Role, HeroId);
}

TeamBuild::TeamBuild(std::vector<OperatorBuild> operators) : TeamBuild("", std::move(operators)) {}

TeamBuild::TeamBuild(std::string_view teamDoctrineId, std::vector<OperatorBuild> operators)
    : TeamDoctrineId(Trim(teamDoctrineId)) {
    for (OperatorBuild& build : operators) {
        if (build.Role == HeroRole::None) continue;
        // Dropping the earlier build first is what lets the last one win: Top, Mid, Top leaves Mid
        // and then the second Top.
        std::erase_if(porPapel, [&](const OperatorBuild& held) { return held.Role == build.Role; });
        porPapel.push_back(std::move(build));
    }
}

const OperatorBuild* TeamBuild::Para(HeroRole role) const {
    const auto found = std::ranges::find(porPapel, role, &OperatorBuild::Role);
    // The pointer leads into this team's own vector, so it must not outlive the team.
    return found == porPapel.end() ? nullptr : &*found;
}

}  // namespace kvr
