// What the player sees while going through a finished match: the bar that steps between moments,
// both teams' builds, one operator in detail, and the latest events.
#pragma once

#include "platform/math/rect.h"

namespace kvr {

class ReplayPlayback;
class ReplayReview;

enum class ReplayReviewAction { None, Previous, Next, TogglePlay, Result };

class ReplayReviewUI {
public:
    // The bar alone, in overlay units.
    static Rect Area();

    // The corner that the panels leave to the heads-up display's minimap.
    static Rect MinimapArea();

    // The point is on the bar or on one of the panels.
    static bool Contains(Vec2 point);

    // The bar's controls are "review-previous", "review-next", "review-play" and "review-result".
    static ReplayReviewAction Draw(const ReplayReview& review, const ReplayPlayback& playback,
                                   bool playing, int own);

    static void Reset();
};

}  // namespace kvr
