// The figures of a finished match as one side sees them, and what they say about it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/engine/enums.h"

namespace kvr {

class Match;
class ReplayPlayback;

struct HeroFigures {
    int id = -1;
    std::string name;
    std::string lane;  // as the source spells it
    HeroRole role = HeroRole::Top;
    bool scored = true;  // false when a replay has no summary of the hero

    int kills = 0;
    int deaths = 0;
    int assists = 0;
    int level = 1;
    int credits = 0;

    // Personality weights.
    int farming = 0;
    int objectives = 0;
    int caution = 0;
};

struct Tally {
    int own = 0;
    int rival = 0;

    int Lead() const { return own - rival; }
};

struct ResultFigures {
    bool won = false;
    int seconds = 0;
    Tally kills;
    Tally structures;  // destroyed
    Tally objectives;
    std::optional<int> economy;       // the lead in credits; only a local match knows it
    std::vector<HeroFigures> heroes;  // the side's own; of equals, the earlier is chosen

    static ResultFigures Of(const ReplayPlayback& playback, int side);
    static ResultFigures Of(const Match& match, int side, int ticksPerSecond);
};

// The best of the squad; null when nobody is scored.
const HeroFigures* Highlight(const ResultFigures& figures);

// After a loss, the operator who did worst at what decided it; otherwise null.
const HeroFigures* AdjustmentTarget(const ResultFigures& figures);

// What decided the match, and after a loss what to try next.
std::string Leitura(const ResultFigures& figures);

}  // namespace kvr
