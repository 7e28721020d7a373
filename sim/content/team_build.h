// What a player prepares before a match, and the ticket that turns two such teams into one.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/content/hero_personality.h"
#include "sim/content/personality_phase.h"
#include "sim/content/rune.h"
#include "sim/engine/ability.h"
#include "sim/engine/enums.h"

namespace kvr {

class HeroDef;
class Match;
struct Item;

// Whatever is left empty the match draws, or takes from the role's defaults.
struct OperatorBuild {
    static constexpr int MinWeight = 0;
    static constexpr int MaxWeight = 100;

    HeroRole Role = HeroRole::None;
    std::string HeroId = {};
    std::optional<RunePage> Runes = {};
    std::vector<const Item*> BuildOrder = {};
    std::optional<HeroPersonality> Personality = {};
    std::optional<Ability> Spell = {};
    std::string DoctrineId = {};
    std::vector<std::string> TacticalModuleIds = {};
    std::vector<PersonalityPhase> PersonalityPhases = {};

    // Null unless HeroId names a hero of this role.
    const HeroDef* Resolver() const;
};

// An empty team build is a valid team.
class TeamBuild {
public:
    std::string TeamDoctrineId;

    TeamBuild() = default;

    // The last build of a role wins; builds without a role are dropped.
    explicit TeamBuild(std::vector<OperatorBuild> operators);
    TeamBuild(std::string_view teamDoctrineId, std::vector<OperatorBuild> operators);

    const OperatorBuild* Para(HeroRole role) const;

private:
    std::vector<OperatorBuild> porPapel;
};

struct MatchTicket {
    std::int32_t Seed = 0;
    TeamBuild Team1 = {};
    TeamBuild Team2 = {};

    // The match on the default map.
    std::unique_ptr<Match> Criar(int ticksPerSecond) const;
};

}  // namespace kvr
