// The heads-up display itself. Local and streamed matches each keep one, with their own options.
#pragma once

#include "client/match-ui/hud/hud_source.h"
#include "client/match-ui/hud/scoreboard.h"

namespace kvr {

struct HudOptions {
    bool middleGuide = false;
    bool glowsFirst = false;      // on the minimap, all vision glows before all markers
    bool enlargeableMap = false;  // by the controls "hud-minimap" and "hud-minimap-large"
    bool releaseChips = false;    // and the reference plates, while the release banner shows
};

class HeadsUpDisplay {
public:
    explicit HeadsUpDisplay(const HudOptions& options) : options(options) {}

    // Returns the selection after this pass.
    int Draw(const HudSource& source, int selected);

    // The review's panels take the place of all but the minimap, which keeps to the corner that
    // they leave: drawn beneath them, the rest would show in their gaps, cut.
    void DrawUnderReview(const HudSource& source, int selected);

    Rect MinimapArea() const;
    bool BlocksMap() const;
    bool Contains(Vec2 point) const;

    std::optional<int> TakeFollowRequest();

    void OpenScoreboard() { scoreboard.open = true; }

    // Tells whether the scoreboard was open.
    bool ClosePanels();

private:
    void DrawMap(const Rect& frame, std::string_view control, const HudSource& source,
                 int selected);
    void DrawPanels(const HudSource& source);

    HudOptions options;
    Scoreboard scoreboard;
    std::optional<int> followRequest;
    bool mapEnlarged = false;
    bool underReview = false;
};

}  // namespace kvr
