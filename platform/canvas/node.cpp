/*
 * Keeps the tree of nodes, with its active state, its layout and the hooks of its components. A
 * parent owns its children and the Stage's list holds the roots, until Destroy passes a node to
 * Stage::FreeLater. Each node caches whether it is active and how large it is; changes to either
 * are pushed down the tree and stop where nothing differs. Screen positions are not cached: they
 * are worked out through the parents on every call.
 */
#include "platform/canvas/node.h"

#include <algorithm>
#include <utility>

#include "platform/app/screen.h"
#include "platform/canvas/stage.h"

namespace kvr::canvas {
namespace {

auto PlaceOf(const Node* node, std::vector<std::unique_ptr<Node>>& siblings) {
    // The callers use the result unchecked, so the node must be in the list.
    return std::ranges::find(siblings, node, &std::unique_ptr<Node>::get);
}

void NotifyChildrenChanged(const Node& node) {
    node.ForEachRunning([](Component& component) { component.OnChildrenChanged(); });
}

}  // namespace

void Component::SetEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    // False after switching off, so only switching on under an active node runs the hook.
    if (ActiveAndEnabled()) OnEnable();
}

bool Component::ActiveAndEnabled() const {
    return enabled && owner->Active();
}

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

// A separate list of pointers, so a loop over it is not upset when children are added or removed
// meanwhile.
std::vector<Node*> Node::Children() const {
    std::vector<Node*> all;
    all.reserve(children.size());
    for (const auto& child : children) all.push_back(child.get());
    return all;
}

Node& Node::AddChild(std::string childName) {
    Node& child = *children.emplace_back(new Node(std::move(childName)));
    child.parent = this;
    // Copied without any hook, as the new child has no components to wake yet.
    child.active = active;
    NotifyChildrenChanged(*this);
    return child;
}

Node& Node::GetOrAddChild(std::string_view childName) {
    Node* child = Find(childName);
    return child ? *child : AddChild(std::string(childName));
}

void Node::MakeFirstSibling() {
    if (!parent) return;
    const auto place = PlaceOf(this, parent->children);
    // Moves the node to the front and keeps the order of the rest: a, b, c with c chosen becomes
    // c, a, b.
    std::rotate(parent->children.begin(), place, place + 1);
}

void Node::MakeLastSibling() {
    if (!parent) return;
    const auto place = PlaceOf(this, parent->children);
    std::rotate(place, place + 1, parent->children.end());
}

Node& Node::CloneInto(Node& newParent) const {
    Node& copy = newParent.AddChild(name);
    // Nothing may be enabled before the whole copy is there.
    copy.SetActive(false);
    copy.CopyFrom(*this);
    copy.SetActive(activeSelf);
    return copy;
}

void Node::CopyFrom(const Node& original) {
    scale = original.scale;
    SetAnchors(original.anchoring);
    for (const Node* model : original.Children()) {
        // When a node is cloned into itself, the copy is already one of the children being copied
        // and must not copy itself.
        if (model == this) continue;
        Node& child = AddChild(model->name);
        // Set directly, since the copy is inactive as a whole. The closing SetActive in CloneInto
        // works out the real state of every node below.
        child.activeSelf = model->activeSelf;
        child.CopyFrom(*model);
    }
    // Attached after the children, so that Awake can find them.
    for (const Slot& slot : original.slots) {
        if (slot.copier) Attach(slot.copier(*slot.component), slot.copier);
    }
}

void Node::Destroy() {
    if (destroyed) return;
    // Set before SetActive runs, so a repeated call returns at once and InheritActive can no
    // longer make the node active.
    destroyed = true;
    SetActive(false);

    auto& siblings = parent ? parent->children : Stage::RootList();
    const auto place = PlaceOf(this, siblings);
    // Ownership moves out before the emptied slot is erased; otherwise erasing would delete the
    // node while its own method is still running.
    Stage::FreeLater(std::move(*place));
    siblings.erase(place);
    // The link is cleared first, so the parent's components are told once the node is wholly
    // detached.
    if (Node* former = std::exchange(parent, nullptr)) NotifyChildrenChanged(*former);
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // Follows only the first child of a matching name: if two are called "List", then
        // "List/Row" is looked up in the first alone.
        return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Node* Node::FindNamed(std::string_view wanted) {
    if (name == wanted) return this;
    for (const auto& child : children) {
        if (Node* found = child->FindNamed(wanted)) return found;
    }
    return nullptr;
}

std::vector<Node*> Node::Subtree() {
    std::vector<Node*> all;
    std::vector<Node*> pending{this};
    while (!pending.empty()) {
        Node* node = all.emplace_back(pending.back());
        pending.pop_back();
        // The last node pushed is taken first, so pushing in reverse gives drawing order: a node
        // with children a and b, where a holds c, yields the node, a, c, b.
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child) {
            pending.push_back(child->get());
        }
    }
    return all;
}

std::string Node::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void Node::SetActive(bool on) {
    if (activeSelf == on) return;
    activeSelf = on;
    std::vector<Node*> woken;
    InheritActive(woken);
    // Hooks wait until the whole subtree has its new state, so none of them sees a half-updated
    // tree.
    for (const Node* node : woken) {
        node->ForEachRunning([](Component& component) { component.OnEnable(); });
    }
}

void Node::InheritActive(std::vector<Node*>& woken) {
    const bool now = activeSelf && !destroyed && (!parent || parent->active);
    // Descendants depend on this node only through `active`, so if it is unchanged they are too.
    if (now == active) return;
    active = now;
    if (active) woken.push_back(this);
    for (const auto& child : children) child->InheritActive(woken);
}

void Node::SetAnchors(const Anchoring& value) {
    anchoring = value;
    UpdateSize();
}

void Node::Pin(Vec2 point, Vec2 position, Vec2 pinnedSize) {
    SetAnchors({.min = point,
                .max = point,
                .pivot = point,
                .position = position,
                .sizeOffset = pinnedSize});
}

void Node::Stretch(const Insets& insets, Vec2 min, Vec2 max) {
    // Left 10 and right 30 in a parent 200 wide, stretched across it with the pivot in the middle,
    // give a width of 160 and a shift of -10. The left edge then lies at 10 and the right one at
    // 170.
    SetAnchors({.min = min,
                .max = max,
                .position = {(insets.left - insets.right) / 2, (insets.bottom - insets.top) / 2},
                .sizeOffset = {-insets.left - insets.right, -insets.top - insets.bottom}});
}

void Node::SetSizeOffset(Vec2 offset) {
    anchoring.sizeOffset = offset;
    UpdateSize();
}

void Node::UpdateSize() {
    // A root has no room to share, so its size is its size offset alone.
    const Vec2 room = parent ? parent->size : Vec2(0);
    const Vec2 now = room * (anchoring.max - anchoring.min) + anchoring.sizeOffset;
    if (now == size) return;
    size = now;
    // Children are resized before the hooks run, so OnResize finds the sizes below already
    // settled.
    for (Node* child : Children()) child->UpdateSize();
    ForEachRunning([](Component& component) { component.OnResize(); });
}

Node::Frame Node::ScreenFrame() const {
    const Frame outer = parent ? parent->ScreenFrame() : Frame();
    const Vec2 room = parent ? parent->size : Vec2(0);
    const Vec2 reference = anchoring.min + (anchoring.max - anchoring.min) * anchoring.pivot;
    const Vec2 pivot = reference * room + anchoring.position;
    // The origin is the node's lower left corner in pixels. With the pivot point at 110, a pivot
    // of 0.5, a size of 40 and scale 1, under a parent at origin 0 with scale 2, it is (110 - 20)
    // * 2 = 180.
    return {outer.origin + (pivot - anchoring.pivot * size * scale) * outer.scale,
            outer.scale * scale};
}

float Node::ScreenScale() const {
    return parent ? parent->ScreenScale() * scale : scale;
}

Rect Node::ScreenRect() const {
    const Frame frame = ScreenFrame();
    const Vec2 pixels = size * frame.scale;
    // Nodes measure up from the bottom, the rectangle down from the top: on a screen of 1080, an
    // origin at 100 with a height of 50 gives y = 930.
    return {frame.origin.x, Screen::Height() - frame.origin.y - pixels.y, pixels.x, pixels.y};
}

Component& Node::Attach(std::unique_ptr<Component> owned, Copier copier) {
    Component& component = *owned;
    component.owner = this;
    // Owner and slot are in place before Awake, so the hook can use the node and find its own
    // component there. The reference stays valid if the hook adds more, because the slots hold
    // pointers.
    slots.push_back({std::move(owned), copier});
    component.Awake();
    if (component.ActiveAndEnabled()) component.OnEnable();
    return component;
}

}  // namespace kvr::canvas
