// Owning, surveying and painting the trees. The pointer is in stage_input.cpp.
#include "platform/canvas/stage.h"

#include <algorithm>

#include "platform/app/log.h"
#include "platform/gui/gui.h"

namespace kvr::canvas {
namespace {

// A hook of a component that threw when it last painted.
struct PaintFault {
    // A Handle rather than a pointer: once the component is freed it reads as null, and PaintPart
    // can sweep the entry out.
    Handle<Component> component;
    void (Component::*hook)();
};

// Owns every root tree, and the nodes cut out of a tree until FreeDestroyed runs.
struct StageState {
    std::vector<std::unique_ptr<Node>> roots;
    std::vector<std::unique_ptr<Node>> destroyed;
    std::vector<PaintFault> faults;
};

StageState state;

bool StartsLayer(const Node& node) {
    const Canvas* canvas = node.Get<Canvas>();
    return canvas && canvas->StartsLayer();
}

// Looks only at the first component of that type and its own switch. Whether the node is active is
// left to the walks that call this.
template <class T>
T* Running(const Node& node) {
    T* component = node.Get<T>();
    return component && component->Enabled() ? component : nullptr;
}

// From the bottom up.
std::vector<Canvas*> Layers() {
    std::vector<Canvas*> layers;
    for (Node* root : Stage::Roots()) {
        if (!root->Active()) continue;
        for (Canvas* canvas : root->FindAll<Canvas>()) {
            if (canvas->ActiveAndEnabled() && canvas->StartsLayer()) layers.push_back(canvas);
        }
    }
    // Stable, so canvases of equal order stay as collected: older roots first, parents before
    // children. Orders 0, 5, 0 come out as the first, the third, then the second.
    std::ranges::stable_sort(layers, {}, &Canvas::sortingOrder);
    return layers;
}

// What a node takes over from those around it.
struct Inherited {
    Rect clip = gui::ScreenArea(1);
    float alpha = 1;
    bool blocksPointer = true;

    void Take(const Group* group) {
        if (!group) return;
        // Groups multiply: 0.5 inside 0.5 gives 0.25. Once one group lets the pointer through,
        // nothing deeper can block it again.
        alpha *= group->alpha;
        blocksPointer = blocksPointer && group->blocksPointer;
    }
};

// Only groups reach a layer from above. The clip stays the whole screen, so a Clip around a nested
// canvas does not cut its hit areas or cull its graphics.
Inherited InheritedBy(const Canvas& layer) {
    Inherited inherited;
    for (const Node* above = layer.Owner().Parent(); above; above = above->Parent()) {
        inherited.Take(Running<Group>(*above));
    }
    return inherited;
}

void RunAfterUpdate(const Node& node) {
    node.ForEachRunning(
        [](Component& component) { LogExceptions("canvas", [&] { component.AfterUpdate(); }); });
    // Children() hands out a copy of the list, so a hook may add or remove siblings during the
    // walk.
    for (const Node* child : node.Children()) {
        if (child->Active()) RunAfterUpdate(*child);
    }
}

// A component that fails is left out of this frame alone: the rest of its layer is painted. A
// fault that lasts is logged when it begins, not in every frame after, and again should it come
// back once the component has painted whole.
void PaintPart(Component& component, void (Component::*hook)()) {
    // The hook is part of the match, so one component can have a fault in Paint and another in
    // PaintOver.
    const auto known = [&](const PaintFault& fault) {
        return fault.component.Get() == &component && fault.hook == hook;
    };
    try {
        (component.*hook)();
        if (!state.faults.empty()) std::erase_if(state.faults, known);
    } catch (const std::exception& error) {
        // Entries of freed components go first, or the list would grow with each faulty component
        // that came and went.
        std::erase_if(state.faults, [](const PaintFault& fault) { return !fault.component; });
        if (std::ranges::any_of(state.faults, known)) return;
        state.faults.push_back({component, hook});
        Log::Exception("canvas", error);
    }
}

void PaintTree(const Node& node) {
    const float scale = node.ScreenScale();
    // A node shrunk to nothing takes its whole subtree with it.
    if (scale <= 0) return;
    const gui::StateScope scope;
    gui::SetTransform(gui::Transform::Scaling(scale));
    node.ForEachRunning([](Component& component) { PaintPart(component, &Component::Paint); });
    for (const Node* child : node.Children()) {
        if (child->Active() && !StartsLayer(*child)) PaintTree(*child);
    }
    // Runs after the children, so it draws on top of them.
    node.ForEachRunning([](Component& component) { PaintPart(component, &Component::PaintOver); });
}

}  // namespace

// One walk over all that is on show, in drawing order.
struct Stage::Survey {
    struct Target {
        Hit hit;
        Rect pixels;  // what the clips leave of it
    };

    std::vector<Target> targets;

    Survey() {
        for (Canvas* layer : Layers()) {
            // Depth starts again in each layer, so it orders graphics only within the same one.
            int depth = 0;
            Visit(layer->Owner(), *layer, InheritedBy(*layer), depth);
        }
    }

    // `inherited` is a copy, so what one child adds never reaches its siblings; `depth` is shared,
    // so it keeps counting across them.
    void Visit(const Node& node, Canvas& layer, Inherited inherited, int& depth) {
        inherited.Take(Running<Group>(node));
        if (Graphic* graphic = Running<Graphic>(node)) {
            const Rect pixels = node.ScreenRect().Intersection(inherited.clip);
            graphic->depth = depth++;
            graphic->culled = pixels.Empty() || inherited.alpha <= 0;
            // Alpha is not asked here: a fully transparent graphic is culled but still catches the
            // pointer.
            if (graphic->pointerTarget && inherited.blocksPointer && !pixels.Empty()) {
                targets.push_back({{graphic, &layer}, pixels});
            }
        }
        // Applied after the node's own graphic, so a Clip cuts its descendants and not the graphic
        // beside it.
        if (const Clip* clip = Running<Clip>(node)) {
            inherited.clip = inherited.clip.Intersection(clip->ScreenRect());
        }
        for (const Node* child : node.Children()) {
            if (child->Active() && !StartsLayer(*child)) Visit(*child, layer, inherited, depth);
        }
    }
};

Node& Stage::Create(std::string name) {
    // Plain `new`, since the constructor is private and std::make_unique has no access to it.
    return *state.roots.emplace_back(new Node(std::move(name)));
}

std::vector<Node*> Stage::Roots() {
    std::vector<Node*> roots;
    for (const auto& root : state.roots) roots.push_back(root.get());
    return roots;
}

void Stage::Refresh() {
    for (const Node* root : Roots()) RunAfterUpdate(*root);
    // Built for its side effect of setting depth and culling, and after the hooks, which may have
    // moved or switched nodes.
    const Survey survey;
}

std::vector<Hit> Stage::HitTest(Vec2 pixel) {
    std::vector<Hit> hits;
    const Survey survey;
    for (const Survey::Target& target : survey.targets) {
        if (target.pixels.Contains(pixel)) hits.push_back(target.hit);
    }
    std::ranges::reverse(hits);
    return hits;
}

void Stage::Paint() {
    if (state.roots.empty()) return;
    Refresh();
    FollowHover();
    // Collected after FollowHover, whose events run component code that may change the trees.
    for (const Canvas* layer : Layers()) {
        const gui::StateScope scope;
        // PaintTree starts at the canvas itself, so the alpha of groups above it has to come in
        // through the tint.
        gui::SetTint(Color::White().WithAlpha(InheritedBy(*layer).alpha));
        LogExceptions("canvas", [&] { PaintTree(layer->Owner()); });
    }
}

void Stage::FreeDestroyed() {
    // Until this runs, pointers to destroyed nodes still held by a walk or a handler stay valid.
    state.destroyed.clear();
}

void Stage::Reset() {
    state = {};
    ResetPointer();
}

std::vector<std::unique_ptr<Node>>& Stage::RootList() {
    return state.roots;
}

void Stage::FreeLater(std::unique_ptr<Node> node) {
    state.destroyed.push_back(std::move(node));
}

}  // namespace kvr::canvas
