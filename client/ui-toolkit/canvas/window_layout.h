// What the layouts of the two canvas windows share. Rectangles here count from the parent's top
// left corner, with y pointing down.
#pragma once

#include <string_view>

#include "platform/canvas/node.h"

namespace kvr::window_layout {

// In canvas units.
struct Metrics {
    float w = 0;
    float h = 0;
    float target = 0;  // the height of a control

    float Header() const { return target + 8; }
    float Footer() const { return target + 32; }
    // Between the two bands.
    Rect Body() const { return {0, Header() + 16, w, h - Header() - Footer() - 32}; }
};

// A node that may be missing. Nothing done to a missing one has any effect.
class Box {
public:
    Box(canvas::Node* node) : node(node) {}

    canvas::Node* Get() const { return node; }
    Box operator/(std::string_view path) const { return node ? node->Find(path) : nullptr; }

    const Box& Place(const Rect& rect) const;
    // Taller than asked when its wrapped text and the margin need it. Returns the height.
    float PlaceText(const Rect& smallest, float margin) const;
    // The width goes on following the anchors.
    void SetHeight(float height) const;
    // As SetHeight, for a row whose list must know too.
    void SetRowHeight(float height) const;

    // Empty, and 0, without a text.
    std::string_view Caption() const;
    float TextHeight() const;

private:
    canvas::Node* node;
};

void LibraryLayout(Box window, const Metrics& at);
void QueueLayout(Box window, const Metrics& at);

}  // namespace kvr::window_layout
