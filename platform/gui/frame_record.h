// What the last painted frame showed, so that tests and tools can find controls and cut texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/rect.h"

namespace kvr::gui {

enum class ControlKind { Button, Slider, TextField, ScrollView };

// Calls with the same name and kind are told apart by their order in the pass.
struct ControlId {
    ControlKind kind = ControlKind::Button;
    std::string name;
    int occurrence = 0;

    bool operator==(const ControlId&) const = default;
};

// Rectangles are in screen pixels, from the top left.
struct ControlRecord {
    ControlId id;
    Rect rect;
    Rect clip;
    bool enabled = true;  // false too for a scroll view whose content fits
    std::string tooltip;
    int layer = 0;
    int scrollView = -1;  // the index of the innermost one around it
    int order = 0;        // among all that the pass drew
    Rect content;         // of a scroll view: all that it can show, where it stands now

    Rect Visible() const { return rect.Intersection(clip); }
};

struct LabelRecord {
    std::string text;
    Rect rect;
    Rect clip;
    int size = 0;
    bool cut = false;  // some of its ink lies outside its own rectangle and was not drawn
    std::string tooltip;
    Rect ink;          // where its letters lie, before any clip
    float pixels = 0;  // the size on screen
    int layer = 0;
    int scrollView = -1;
    int order = 0;

    Rect Visible() const { return ink.Intersection(clip); }
};

// A plate, card or picture that a kit drew, with the clip that bounds it.
struct PanelRecord {
    enum class Kind { Plate, Picture };

    Kind kind = Kind::Plate;
    Rect rect;
    Rect clip;
    int layer = 0;
    int scrollView = -1;
    int order = 0;
    float opacity = 1;  // of a picture's tint; its texture may have holes of its own

    Rect Visible() const { return rect.Intersection(clip); }
};

struct FrameRecord {
    std::vector<ControlRecord> controls;
    std::vector<LabelRecord> labels;
    std::vector<PanelRecord> panels;
    std::vector<Rect> blockers;  // entry i shields the layers up to i
    std::string tooltip;         // the one on show

    // The first control of that name, or null.
    const ControlRecord* Find(std::string_view name) const;

    bool Blocked(int layer, Vec2 pixel) const;

    // The innermost scroll view there that can move, or null.
    const ControlRecord* ScrollViewAt(Vec2 pixel) const;
};

const FrameRecord& LastFrame();

}  // namespace kvr::gui
