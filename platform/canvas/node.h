// A named rectangle of the retained interface, with ordered children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/component.h"
#include "platform/math/rect.h"

namespace kvr::canvas {

// Points of a rectangle, as fractions of it. On the canvas y points up.
namespace anchor {
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 BottomRight{1, 0};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Center{0.5f, 0.5f};
}  // namespace anchor

// Where a node lies in its parent, in canvas units.
struct Anchoring {
    Vec2 min = anchor::Center;  // the anchors span a box of the parent
    Vec2 max = anchor::Center;
    Vec2 pivot = anchor::Center;
    Vec2 position{0};    // of the pivot, from the same point of the anchors' box
    Vec2 sizeOffset{0};  // added to the size of that box
};

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
};

// Its parent owns it, or the stage (see Stage::Create). A reference is good until the end of the
// frame; keep a Handle for longer.
class Node final : public HandleTarget {
public:
    ~Node();

    std::string name;

    Node* Parent() const { return parent; }
    std::vector<Node*> Children() const;
    Node& AddChild(std::string childName);
    Node& GetOrAddChild(std::string_view childName);

    // Later siblings are drawn over earlier ones.
    void MakeFirstSibling();
    void MakeLastSibling();

    // A deep copy, as the last child of `newParent`.
    Node& CloneInto(Node& newParent) const;

    // The node leaves the tree at once and is freed at the end of the frame, so a button may
    // destroy itself.
    void Destroy();

    // Searches enter inactive nodes too. A path names direct children, separated by "/".
    Node* Find(std::string_view path) const;
    Node* FindNamed(std::string_view wanted);
    std::vector<Node*> Subtree();  // this node first; parents before children
    std::string Path() const;      // from the root

    bool ActiveSelf() const { return activeSelf; }
    bool Active() const { return active; }  // this node and all its ancestors
    void SetActive(bool on);

    const Anchoring& Anchors() const { return anchoring; }
    void SetAnchors(const Anchoring& value);
    // Puts that point of this node at `position` from the same point of the parent.
    void Pin(Vec2 point, Vec2 position, Vec2 pinnedSize);
    // Fills the parent, or the part of it between two anchors.
    void Stretch(const Insets& insets = {}, Vec2 min = anchor::BottomLeft,
                 Vec2 max = anchor::TopRight);
    void SetPosition(Vec2 position) { anchoring.position = position; }
    void SetSizeOffset(Vec2 offset);
    Vec2 Size() const { return size; }

    float scale = 1;  // about the pivot

    // Pixels for each of its units.
    float ScreenScale() const;
    // In pixels from the top left, as the GUI counts.
    Rect ScreenRect() const;

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        Copier copier = nullptr;
        if constexpr (std::is_copy_constructible_v<T>) {
            copier = [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        }
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), copier));
    }

    // The first component of that type on this node, or null.
    template <class T>
    T* Get() const {
        for (const Slot& slot : slots) {
            if (T* found = dynamic_cast<T*>(slot.component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T* Get(std::string_view path) const {
        const Node* node = Find(path);
        return node ? node->Get<T>() : nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    // On this node or its nearest ancestor that has one.
    template <class T>
    T* Nearest() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->Nearest<T>();
    }

    // In the subtree's order.
    template <class T>
    std::vector<T*> FindAll() {
        std::vector<T*> all;
        for (const Node* node : Subtree()) {
            if (T* found = node->Get<T>()) all.push_back(found);
        }
        return all;
    }

    // Visits the enabled components of an active node. By index: a hook may add more.
    template <class Visit>
    void ForEachRunning(Visit visit) const {
        for (std::size_t i = 0; i < slots.size() && active; ++i) {
            if (slots[i].component->Enabled()) visit(*slots[i].component);
        }
    }

private:
    friend class Stage;

    using Copier = std::unique_ptr<Component> (*)(const Component&);
    struct Slot {
        std::unique_ptr<Component> component;
        Copier copier;
    };

    // The bottom left corner in pixels from the bottom left, and pixels for each unit.
    struct Frame {
        Vec2 origin{0};
        float scale = 1;
    };

    explicit Node(std::string name);

    Component& Attach(std::unique_ptr<Component> component, Copier copier);
    void CopyFrom(const Node& original);
    void InheritActive(std::vector<Node*>& woken);
    void UpdateSize();
    Frame ScreenFrame() const;

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<Slot> slots;
    Anchoring anchoring;
    Vec2 size{0};
    bool activeSelf = true;
    bool active = true;
    bool destroyed = false;
};

}  // namespace kvr::canvas
