// The state that the GUI's source files share. Nothing outside platform/gui includes this.
#pragma once

#include <optional>

#include "base/string_map.h"
#include "platform/gui/frame_record.h"
#include "platform/gui/gui.h"

namespace kvr::gui {

// An open group, scroll view or clip.
struct Region {
    Vec2 origin{0};  // before the transform
    Rect clip;
    int scrollView = -1;
};

// What every pass starts afresh.
struct Pass {
    Event event;
    Transform transform;
    Color tint = Color::White();
    bool enabled = true;
    std::vector<Region> regions = {Region()};  // the screen at the bottom
    int layer = 0;
    StringMap<int> occurrences;
    FrameRecord record;  // filled while painting
    // How many texts, controls and panels the record holds, which is the place in the drawing
    // order of the next one; the blockers are not counted.
    int drawn = 0;
    std::string tooltip;  // of the last thing painted under the pointer
    bool focusDrawn = false;
};

// Positions are byte offsets between characters.
struct TextEdit {
    ControlId field;
    std::size_t caret = std::string::npos;
    std::size_t anchor = std::string::npos;  // the other end of the selection
    float scroll = 0;
    double changedAt = 0;
};

struct ScrollDrag {
    ControlId view;
    Vec2 last{0};  // where it was pressed, until it moves
    bool moving = false;
};

struct Context {
    Pass pass;
    FrameRecord lastFrame;
    Vec2 pointer{-1};  // pixels
    bool pointerIsFinger = false;
    bool held = false;  // the left button
    std::optional<ControlId> active;
    std::optional<TextEdit> focus;
    std::optional<ScrollDrag> drag;

    const Font* tooltipFont = nullptr;
    std::string restingOn;  // the tooltip that the pointer waits for
    double restingSince = 0;
};

Context& TheContext();

// Gives a call its identity and, while painting, its record.
ControlId Declare(ControlKind kind, const Rect& rect, const ControlOptions& options);

// Makes the control active on a press inside, and uses the press, its drags and its release.
// Returns which of those this pass was, or Used for anything else.
EventKind TrackPointer(const ControlId& id, const Rect& rect, const ControlOptions& options);

// The next place in the order of drawing.
int NextOrder();

// Draws without leaving a record.
void PaintText(const TextLayout& layout, const TextStyle& style);

// Ends the paint pass with the tooltip, once the pointer has rested on its owner.
void PaintTooltip();

}  // namespace kvr::gui
