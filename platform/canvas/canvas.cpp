/*
 * Fits root canvases to the screen, and fades or clips a subtree while it is painted. Group::Paint
 * and Clip::Paint change GUI state that holds for the children painted after them. Node rectangles
 * come in pixels, so they are divided by the scale of the GUI's current transform before they are
 * used for painting.
 */
#include "platform/canvas/canvas.h"

#include "platform/app/screen.h"
#include "platform/gui/gui.h"

namespace kvr::canvas {
namespace {

Rect InPaintUnits(const Rect& pixels) {
    return gui::Transform::Scaling(1 / gui::GetTransform().Scale()).Apply(pixels);
}

}  // namespace

void Canvas::FitToScreen() {
    Node& root = Owner();
    if (root.Parent() || Screen::Height() <= 0) return;
    const Scaler* scaler = root.Get<Scaler>();
    // On a screen 2160 pixels high, a reference height of 1080 gives scale 2, and a width of 3840
    // pixels becomes 1920 units. Only the height decides the scale.
    root.scale = scaler ? Screen::Height() / scaler->reference.y : 1;
    root.Pin(anchor::BottomLeft, Vec2(0), Vec2(Screen::Width(), Screen::Height()) / root.scale);
}

void Group::Paint() {
    // Multiplies the tint already in force, so nested groups fade together: 0.5 inside 0.5 leaves
    // 0.25.
    gui::SetTint(gui::Tint() * Color::White().WithAlpha(alpha));
}

Rect Clip::ScreenRect() const {
    const Node& node = bounds == To::Parent && Owner().Parent() ? *Owner().Parent() : Owner();
    // The inset is in the units of the chosen node, so that node's scale turns it into pixels.
    return node.ScreenRect().Inset(inset * node.ScreenScale());
}

void Clip::Paint() {
    gui::PushClip(InPaintUnits(ScreenRect()));
}

Rect PaintRect(const Node& node) {
    return InPaintUnits(node.ScreenRect());
}

}  // namespace kvr::canvas
