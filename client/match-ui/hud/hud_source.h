// What the heads-up display needs to know of a match, whether it is simulated here or streamed.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/match-ui/hud/build_readout.h"
#include "client/match-ui/replay/event_index.h"
#include "sim/content/hero_intent.h"
#include "sim/engine/enums.h"

namespace kvr {

class Unit;

// One of the viewer's operators. The views last as long as the pass.
struct HudHero {
    int id = -1;
    std::string_view name;
    std::string_view portraitKey;
    bool alive = false;  // it can be selected
    bool down = false;   // it is shown as out of the fight
    int level = 0;
    int hp = 0;
    int maxHp = 0;
    bool showsHealth = true;
    float energy = 0;  // 0..1
    float experience = 0;
    std::string economy;               // its gold, or how much it has bought
    std::string record;                // its kills and deaths
    std::vector<int> cooldownSeconds;  // one for each ability
    std::optional<HeroIntent> intent;  // a replay knows only the recorded ones
};

struct HudMarker {
    int id = -1;
    TeamSide team = TeamSide::Neutral;
    bool hero = false;
    Vec2 position{0};  // in map units
    float size = 0;
};

class HudSource {
public:
    struct Facts {
        TeamSide side;
        int tick;
        int ticksPerSecond;        // at least 1
        const Match* battlefield;  // for its map; a replay may be shown without one
        const ReplayEventIndex& events;
    };

    explicit HudSource(const Facts& facts) : facts(facts) {}
    virtual ~HudSource() = default;

    const Facts facts;

    // In lane order.
    virtual std::vector<HudHero> Allies() const = 0;
    virtual int Kills(TeamSide team) const = 0;

    // Of what the viewer may see.
    virtual std::vector<HudMarker> Markers() const = 0;
    virtual std::vector<MatchBuildReadoutUI::Row> Readout(TeamSide team) const = 0;

    // Null for a unit that the events' cast lacks.
    virtual const ReplayUnidade* Actor(int id) const = 0;

    // Empty unless the viewer sees the unit now.
    virtual std::string TargetName(int id) const = 0;
};

constexpr bool ShowsOnMinimap(UnitType type) {
    return type == UnitType::Hero || IsStructure(type) || IsObjective(type);
}

const HudHero* FindHero(std::span<const HudHero> allies, int id);

// The selection while it lives, else the first living ally, else the first ally, else -1.
int KeepSelection(std::span<const HudHero> allies, int selected);

std::string KdaText(int kills, int deaths, int assists);

// In the order of HeroRole, so the jungler comes last.
std::vector<const Unit*> HeroesByLane(const Match& match, TeamSide team);

// Empty for a hero that the catalogue lacks.
std::string_view PortraitKeyOf(const Unit& hero);

}  // namespace kvr
