#include "platform/canvas/canvas.h"

#include "platform/app/screen.h"
#include "platform/gui/gui.h"

namespace kvr::canvas {

void Canvas::FitToScreen() {
    Node& root = Owner();
    if (root.Parent() || Screen::Height() <= 0) return;
    const Scaler* scaler = root.Get<Scaler>();
    root.scale = scaler ? Screen::Height() / scaler->reference.y : 1;
    root.Pin(anchor::BottomLeft, Vec2(0), Vec2(Screen::Width(), Screen::Height()) / root.scale);
}

void Group::Paint() {
    gui::SetTint(gui::Tint() * Color::White().WithAlpha(alpha));
}

Rect Clip::ScreenRect() const {
    return Owner().ScreenRect().Inset(inset * Owner().ScreenScale());
}

void Clip::Paint() {
    gui::PushClip(PaintRect(Owner()).Inset(inset));
}

Rect PaintRect(const Node& node) {
    return gui::Transform::Scaling(1 / gui::GetTransform().Scale()).Apply(node.ScreenRect());
}

}  // namespace kvr::canvas
