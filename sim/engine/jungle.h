// The camp sites of a match: the neutral monsters that stand on them, and their return.
#pragma once

#include <vector>

#include "sim/engine/enums.h"
#include "sim/engine/sim_vec2.h"

namespace kvr {

class Match;
struct Terrain;

struct CampSpec {
    UnitType Type;
    SimVec2 Pos;
    int Hp;
    int Dmg;
    int Atk;
    Fix Range;
    int Respawn;
    RewardKind Reward;
};

class Jungle {
public:
    void BuildJungle(Match& match, const Terrain& terrain);

    // Farm for a monster that stands on no site.
    RewardKind RewardOf(int unitId) const;

    void ScheduleRespawn(int deadUnitId, int tick);
    void RespawnDue(Match& match);

private:
    struct Site {
        CampSpec spec;
        int unitId = -1;  // while its monster lives
    };

    struct PendingRespawn {
        int dueTick;
        int site;
    };

    int SiteOf(int unitId) const;
    void AddCamp(Match& match, CampSpec spec, SimVec2 pos);
    void CreateCamp(Match& match, Site& site);

    std::vector<Site> sites;
    std::vector<PendingRespawn> pendingRespawns;
};

}  // namespace kvr
