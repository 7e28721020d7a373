/*
 * Turns pointer events and GUI passes into clicks, typed text, scrolling and stacked rows. Whether
 * a control answers is worked out on demand, by walking up through the groups above it. A
 * ScrollView stores no offset: the anchored position of its content is the offset, and ScrollTo
 * keeps it in range. When the content is a VerticalList, the height set by RebuildNow feeds the
 * Range of the view around it.
 */
#include "platform/canvas/controls.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/canvas/canvas.h"
#include "platform/canvas/graphics.h"
#include "platform/canvas/stage.h"
#include "platform/gui/gui.h"

namespace kvr::canvas {
namespace {

constexpr float ThumbWidth = 4;
constexpr float ThumbMargin = 10;
constexpr float ShortestThumb = 28;

// The handler may replace itself, so a copy of it runs.
void Call(std::function<void()> handler) {
    if (handler) handler();
}

}  // namespace

bool Selectable::IsInteractable() const {
    // Starts at the control's own node, so a group beside it counts as well.
    for (const Node* node = &Owner(); node; node = node->Parent()) {
        const Group* group = node->Get<Group>();
        if (group && !group->interactable) return false;
    }
    return interactable;
}

void Button::OnPointer(const PointerEvent& event) {
    const bool clicked =
        event.kind == PointerEvent::Kind::Click && event.button == MouseButton::Left;
    if (clicked && IsInteractable()) Call(onClick);
}

void Button::Paint() {
    gui::Button(PaintRect(Owner()), {.name = Owner().name, .enabled = IsInteractable()});
}

void InputField::Focus() {
    Stage::Select(&Owner());
    gui::Focus(Owner().name);
}

void InputField::Edit(bool underPointer) {
    const Text* line = Owner().Get<Text>("Text");
    if (!line) return;
    const gui::Event& event = gui::CurrentEvent();
    // PaintOver passes false, so a press has no effect in the painting pass and must come through
    // a call that knows what lies under the pointer.
    if (event.kind == gui::EventKind::Press && !underPointer) return;

    const gui::StateScope scope;
    // Must come before PaintRect, which divides by the scale of the current transform; the
    // rectangle then comes out in the field's own units.
    gui::SetTransform(gui::Transform::Scaling(Owner().ScreenScale()));
    text = gui::TextField(PaintRect(line->Owner()), text, maxLength, line->Ink(),
                          {.name = Owner().name, .enabled = IsInteractable()});
    // Checked after the text field has run, so the handler finds `text` up to date. Only the
    // focused field submits.
    if (event.kind == gui::EventKind::Key && event.key == Key::Return &&
        gui::FocusedName() == Owner().name) {
        gui::UseEvent();
        Call(onSubmit);
    }
}

void InputField::AfterUpdate() {
    if (Node* placeholder = Owner().Find("Placeholder")) placeholder->SetActive(text.empty());
}

void InputField::PaintOver() {
    Edit(/*underPointer=*/false);
}

float ScrollView::Offset() const {
    const Node* content = Content();
    return content ? content->Anchors().position.y : 0;
}

float ScrollView::Range() const {
    const Node* content = Content();
    return content ? std::max(0.0f, content->Size().y - Owner().Size().y) : 0;
}

void ScrollView::ScrollTo(float offset) {
    if (Node* content = Content()) {
        // Anything that is no offset, from a layout gone wrong, starts the content at its top.
        if (!std::isfinite(offset)) offset = 0;
        // A growing offset moves the content up. Content shorter than the view has a range of 0
        // and stays at the top.
        content->SetPosition({content->Anchors().position.x, Clamp(offset, 0, Range())});
    }
}

void ScrollView::Reveal(const Node& part) {
    const Rect view = Owner().ScreenRect();
    const Rect wanted = part.ScreenRect();
    // The bounds are the shift that shows the bottom edge and the one that brings the top edge to
    // the view's top. For a view from 100 to 300 and a part from 320 to 360 they are 60 and 220,
    // so it moves 60 pixels. A part already in view has 0 between its bounds and stays put.
    const float pixels = Clamp(0.0f, wanted.Bottom() - view.Bottom(), wanted.y - view.y);
    ScrollTo(Offset() + pixels / Owner().ScreenScale());
}

// For the frame record alone: the content is already where it belongs, so nothing is shifted.
void ScrollView::Paint() {
    const Rect view = PaintRect(Owner());
    std::ignore = gui::BeginScrollView(
        view, Vec2(0), view.At(0, 0, view.width, view.height + Range()), {.name = Owner().name});
}

void ScrollView::PaintOver() {
    const float range = Range();
    // Also guards the code below: without content the range is 0, so Content() is not null from
    // here on, and the division by the range is sound.
    if (range < 1) return;
    const Rect view = PaintRect(Owner());
    const Clip* clip = Content()->Get<Clip>();
    const Rect track = view.Inset(clip ? clip->inset : 0, ThumbMargin);
    // The thumb takes the share of the track that the view has of the content. With a view of 200,
    // a range of 200 and a track of 180 it is 90 long, and at offset 100 it sits 45 down.
    const float length =
        std::max(ShortestThumb, track.height * view.height / (view.height + range));
    gui::Fill(track.At(track.width - ThumbWidth, (track.height - length) * Offset() / range,
                       ThumbWidth, length),
              thumbColor);
}

void VerticalList::RebuildNow() {
    float next = 0;
    for (Node* row : Owner().Children()) {
        if (!row->ActiveSelf()) continue;
        const LayoutSize* asked = row->Get<LayoutSize>();
        const float height =
            asked ? std::max(asked->preferredHeight, asked->minimumHeight) : row->Size().y;
        HangFromTop(*row, height, next);
        next += height + spacing;
    }
    // Takes off the spacing after the last row: three rows of 40 with spacing 10 reach 150 and
    // give 140. With no active rows the maximum keeps the height from going negative.
    Owner().SetSizeOffset({Owner().Anchors().sizeOffset.x, std::max(0.0f, next - spacing)});
}

void HangFromTop(Node& node, float height, float below) {
    // The anchors span the parent's top edge, so a width offset of 0 means its full width.
    // Positions count upwards, hence the minus sign.
    node.SetAnchors({.min = anchor::TopLeft,
                     .max = anchor::TopRight,
                     .pivot = anchor::TopLeft,
                     .position = {0, -below},
                     .sizeOffset = {0, height}});
}

}  // namespace kvr::canvas
