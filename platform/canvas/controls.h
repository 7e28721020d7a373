// The controls of the canvas. They enter the GUI's frame record under their nodes' names.
#pragma once

#include <functional>
#include <string>

#include "platform/canvas/node.h"
#include "platform/math/color.h"

namespace kvr::canvas {

// A control has no look of its own: other components on its node follow the same events.
class Selectable : public Component {
public:
    bool interactable = true;

    // Its own flag, and that of every group around it.
    bool IsInteractable() const;

    bool ListensToPointer() const override { return true; }
};

class Button final : public Selectable {
public:
    std::function<void()> onClick;

    void OnPointer(const PointerEvent& event) override;
    void Paint() override;
};

// One line, typed in the place and style of the child "Text". The child "Placeholder", if there is
// one, shows while the line is empty.
class InputField final : public Selectable {
public:
    std::string text;
    int maxLength = 128;  // UTF-16 units
    std::function<void()> onSubmit;

    // Takes the keyboard, with the caret at the end.
    void Focus();

    // Its share of a GUI pass; a press counts only when nothing covers the field.
    void Edit(bool underPointer);

    void AfterUpdate() override;
    void PaintOver() override;
};

// Moves the named child, which hangs from the top edge, up and down. It needs a Clip to bound the
// hits, and a pointer target under the wheel.
class ScrollView final : public Component {
public:
    explicit ScrollView(std::string contentName) : contentName(std::move(contentName)) {}

    Color thumbColor = Color::Clear();  // of the mark that tells how much more there is

    Node* Content() const { return Owner().Find(contentName); }

    // In units from the top.
    float Offset() const;
    float Range() const;
    void ScrollTo(float offset);
    // As little as brings that part of the content into view.
    void Reveal(const Node& part);

    void AfterUpdate() override { ScrollTo(Offset()); }
    void Paint() override;
    void PaintOver() override;

private:
    std::string contentName;
};

// The height that a row asks of its list, in place of its own.
class LayoutSize final : public Component {
public:
    float preferredHeight = 0;
    float minimumHeight = 0;
};

// Stacks the active children from the top, across its whole width, and takes their height.
class VerticalList final : public Component {
public:
    explicit VerticalList(float spacing = 0) : spacing(spacing) {}

    float spacing;

    void RebuildNow();

    void AfterUpdate() override { RebuildNow(); }
};

// Across the parent's width, with its top edge that far below the parent's.
void HangFromTop(Node& node, float height, float below = 0);

}  // namespace kvr::canvas
