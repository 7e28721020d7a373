/*
 * Positions canvas nodes from rectangles that count downwards, and sizes them to their text. The
 * helpers tolerate a missing node, so a layout can run over an incomplete window.
 */
#include "client/ui-toolkit/canvas/window_layout.h"

#include <algorithm>

#include "platform/canvas/controls.h"
#include "platform/canvas/graphics.h"

namespace kvr::window_layout {

const Box& Box::Place(const Rect& rect) const {
    if (node) {
        // The canvas counts y upwards, hence the minus sign.
        node->Pin(canvas::anchor::TopLeft, {rect.x, -rect.y},
                  {std::max(1.0f, rect.width), std::max(1.0f, rect.height)});
    }
    return *this;
}

float Box::PlaceText(const Rect& smallest, float margin) const {
    // The first placing sets the width that the text wraps to, before its height is read. With 40
    // asked, text of 52 and a margin of 8, the result is 60.
    Place(smallest);
    const float height = std::max(smallest.height, TextHeight() + margin);
    Place(smallest.At(0, 0, smallest.width, height));
    return height;
}

void Box::SetHeight(float height) const {
    if (node) node->SetSizeOffset({0, height});
}

void Box::SetRowHeight(float height) const {
    if (!node) return;
    auto& asked = node->GetOrAdd<canvas::LayoutSize>();
    // The minimum is set too, so that the list does not squeeze the row below this height.
    asked.preferredHeight = asked.minimumHeight = height;
    SetHeight(height);
}

std::string_view Box::Caption() const {
    const auto* text = node ? node->Get<canvas::Text>() : nullptr;
    return text ? std::string_view(text->text) : std::string_view();
}

float Box::TextHeight() const {
    const auto* text = node ? node->Get<canvas::Text>() : nullptr;
    return text ? text->PreferredHeight() : 0;
}

}  // namespace kvr::window_layout
