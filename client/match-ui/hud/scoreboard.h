// The score at the top of the screen, and the two teams in detail that a tap on it opens.
#pragma once

#include "client/match-ui/hud/hud_source.h"

namespace kvr {

class Scoreboard {
public:
    bool open = false;

    // The control "hud-score".
    void DrawScore(const HudSource& source);

    // Over everything, while it is open; "scoreboard-close" closes it.
    void DrawDetails(const HudSource& source);

private:
    void DrawTeam(const Rect& column, const HudSource& source, bool own);

    int buildTab = MatchBuildReadoutUI::ItemsTab;
    Vec2 allyScroll{0};
    Vec2 enemyScroll{0};
};

}  // namespace kvr
