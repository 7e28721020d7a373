// A piece of look or behaviour on a node of the canvas.
#pragma once

#include "platform/app/input.h"
#include "platform/scene/handle.h"

namespace kvr::canvas {

class Node;

struct PointerEvent {
    enum class Kind { Enter, Exit, Down, Up, Click, Select, Deselect };

    Kind kind = Kind::Click;
    MouseButton button = MouseButton::Left;
};

// Made by Node::Add. Apart from Awake, the hooks run only while the component is enabled and its
// node active. Cloning a node copies its components, and leaves out those that cannot be copied.
class Component : public HandleTarget {
public:
    Component() = default;
    Component(const Component& other) : HandleTarget(), enabled(other.enabled) {}
    virtual ~Component() = default;

    // Not yet set in the constructor: use Awake.
    Node& Owner() const { return *owner; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool on);
    bool ActiveAndEnabled() const;

    virtual void Awake() {}  // inside Add, and inside a clone once the children are there
    virtual void OnEnable() {}
    virtual void OnResize() {}
    virtual void OnChildrenChanged() {}  // one came or went
    virtual void AfterUpdate() {}        // once a frame, after the input and before the picture

    // Before and after the node's children are painted. What the first changes of the GUI's clip
    // and tint holds for them.
    virtual void Paint() {}
    virtual void PaintOver() {}

    // An event rises from the node that it is sent to until it finds one with a listener.
    virtual bool ListensToPointer() const { return false; }
    virtual void OnPointer(const PointerEvent& /*event*/) {}

private:
    friend class Node;

    Node* owner = nullptr;
    bool enabled = true;
};

}  // namespace kvr::canvas
