// The pieces that head a result screen.
#pragma once

#include <string_view>

#include "client/ui-toolkit/command-deck/deck_frame.h"
#include "client/ui-toolkit/command-deck/deck_widgets.h"

namespace kvr::result {

inline constexpr std::string_view GameTitle = "KARVU VELLOMAR";

// A window narrower than 16:9 gets a smaller scale than the frame's, so that the page keeps the
// width it is laid out in and has more height instead. Returns the page's place, inside the margins
// of the safe area; it runs to the bottom edge.
Rect FitPage(const DeckFrame& frame);

struct OutcomeStyle {
    Face face = Face::Wide;
    bool fitHeight = true;  // else it shrinks only while it is wider than the rectangle
};

// The verdict's word, amber for a victory.
void Outcome(const Rect& rect, std::string_view word, TextSize size, bool won,
             const OutcomeStyle& style = {});

// The status plate with one line of detail, and the title plate. Returns the verdict's place.
Rect Header(const Rect& page, std::string_view detail);

}  // namespace kvr::result
