/*
 * Measures and clicks canvas elements as a player would meet them, and raises an error when one is
 * hidden, collapsed or covered. Click refreshes the stage, measures the button, checks its centre
 * and state, and has Raycast prove that it is hit first before any pointer event is sent. Measure
 * serves both Click and QueueGeometry. The checks keep no state of their own between calls.
 */
#include "client/qa/player-tests/canvas_checks.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "base/text.h"
#include "client/build-editing/item_queue_visual_ui.h"
#include "client/qa/evidence.h"
#include "platform/app/log.h"
#include "platform/app/screen.h"
#include "platform/app/time.h"
#include "platform/canvas/stage.h"

namespace kvr {
namespace {

using canvas::Canvas;
using canvas::Graphic;
using canvas::Node;
using canvas::Stage;

// The limits themselves do not pass, since Measure compares with a strict "greater than": a box 4
// pixels wide is collapsed, and an alpha of exactly FadedAlpha is too faint.
constexpr float CollapsedPixels = 4;
constexpr float CollapsedScale = 0.00001f;
constexpr float FadedAlpha = 0.9f;
constexpr float FullScreenShare = 0.9f;

// Groups multiply up to the root, so a group of 0.5 inside one of 0.8 gives 0.4. Without any group
// the result is 1.
float AlphaOf(const Node* node) {
    float alpha = 1;
    for (; node; node = node->Parent()) {
        if (const auto* group = node->Get<canvas::Group>()) alpha *= group->alpha;
    }
    return alpha;
}

// The ancestor counts as within itself, and a null node is within nothing.
bool IsWithin(const Node* node, const Node& ancestor) {
    while (node && node != &ancestor) node = node->Parent();
    return node != nullptr;
}

std::string_view Word(bool value) {
    return value ? "True" : "False";
}

// A graphic with respect to a point of the screen.
struct GraphicFacts {
    GraphicFacts(const Graphic& graphic, Vec2 center)
        : graphic(graphic),
          canvas(graphic.Owner().Nearest<Canvas>()),
          registered(canvas && graphic.ActiveAndEnabled() && graphic.Depth() >= 0),
          registeredForRaycast(registered && graphic.pointerTarget),
          containsCenter(canvas && graphic.Owner().ScreenRect().Contains(center)) {}

    // Says that the graphic can take a click at this point, not that it is the topmost there.
    // Raycast settles that by the first hit.
    bool IsLiveTarget() const {
        return registeredForRaycast && !graphic.Culled() && containsCenter;
    }

    std::string Diagnostic() const {
        return fmt::format(
            "graphic={} active={} raycast={} depth={} cull={} registered={} "
            "registeredForRaycast={} canvas={} order={} override={} containsCenter={}",
            graphic.Owner().Path(), Word(graphic.ActiveAndEnabled()), Word(graphic.pointerTarget),
            graphic.Depth(), Word(graphic.Culled()), Word(registered), Word(registeredForRaycast),
            canvas ? canvas->Owner().Path() : "none", canvas ? canvas->sortingOrder : -1,
            Word(canvas && canvas->overrideSorting), Word(containsCenter));
    }

    // Members are initialised in the order of their declaration, so canvas must stay before
    // registered, and registered before registeredForRaycast, for each is read by the next.
    const Graphic& graphic;
    const Canvas* canvas;
    bool registered;  // the stage has met it on show
    bool registeredForRaycast;
    bool containsCenter;
};

// The stage does all hit testing, and has one sorting layer.
std::string HitDescription(const canvas::Hit& hit, Vec2 center) {
    return fmt::format(
        "object={0} module=Stage moduleSort={1} moduleRender=0 sortingLayer=0 sortingOrder={1} "
        "depth={2} {3}",
        hit.graphic->Owner().Path(), hit.layer->sortingOrder, hit.graphic->Depth(),
        GraphicFacts(*hit.graphic, center).Diagnostic());
}

// Logged before it is judged, so that the log explains an obstructed click.
void Raycast(Node& target, Vec2 center, CanvasInteraction& click) {
    const std::vector<canvas::Hit> hits = Stage::HitTest(center);
    for (const canvas::Hit& hit : hits)
        click.raycastCandidates.push_back(HitDescription(hit, center));
    bool live = false;
    for (const Graphic* graphic : target.FindAll<Graphic>()) {
        const GraphicFacts facts(*graphic, center);
        click.targetGraphics.push_back(facts.Diagnostic());
        // One live graphic is enough, so a button may hold labels that take no clicks. The loop
        // still runs to its end, so that the log lists every graphic.
        live |= facts.IsLiveTarget();
    }
    Log::Info(fmt::format(
        "{} Raycast frame={} target={} center=({:.1f}, {:.1f}) targets=[{}] candidates=[{}]",
        LobbyQueueTag, Time::Frame(), target.Path(), center.x, center.y,
        Join(click.targetGraphics, " | "), Join(click.raycastCandidates, " | ")));

    Require(live, "Target has no rendered, registered raycast graphic: " + target.name);
    // With no hits at all, first stays null and the check below fails with "none". A hit on a
    // child of the button counts as a hit on the button.
    const Node* first = hits.empty() ? nullptr : &hits.front().graphic->Owner();
    click.firstRaycastHit = first ? first->name : "none";
    Require(IsWithin(first, target), fmt::format("Button obstructed/not raycastable: {} first={}",
                                                 target.name, click.firstRaycastHit));
}

const Node* NodeOf(const Handle<canvas::Button>& button) {
    return button ? &button->Owner() : nullptr;
}

}  // namespace

CanvasGeometry CanvasChecks::Measure(const Node* element) {
    Require(element && element->Active(), "Visible element rectangle required.");
    const Canvas* canvas = element->Nearest<Canvas>();
    Require(canvas && canvas->ActiveAndEnabled(), "Active production canvas absent.");

    CanvasGeometry geometry{.name = element->name,
                            .box = element->ScreenRect(),
                            .scale = element->ScreenScale(),
                            .alpha = AlphaOf(element)};
    // The scale is compared without its sign, so a mirrored element passes while one shrunk to
    // almost nothing does not.
    Require(geometry.box.width > CollapsedPixels && geometry.box.height > CollapsedPixels &&
                geometry.alpha > FadedAlpha && std::abs(geometry.scale) > CollapsedScale,
            "Collapsed/transparent geometry: " + element->name);
    return geometry;
}

CanvasInteraction CanvasChecks::Click(const canvas::Button* button, std::string assertion,
                                      ButtonState expected) {
    Require(button, "Button or event system absent.");
    Node& target = button->Owner();
    // Comes before the measuring and the hit test, so that both see the stage as it stands now.
    Stage::Refresh();

    // Filled in before the click, which may destroy the button's own row.
    CanvasInteraction click{.control = target.name,
                            .assertion = std::move(assertion),
                            .renderedFrame = Time::Frame(),
                            .interactable = expected == ButtonState::Enabled,
                            .geometry = Measure(&target)};
    const Vec2 center = click.geometry.box.Center();
    // The edges are outside: a centre at 0 or at the full width fails.
    Require(
        center.x > 0 && center.x < Screen::Width() && center.y > 0 && center.y < Screen::Height(),
        "Button center outside viewport: " + target.name);
    // A button expected to be disabled must say so, and then goes through the same hit test and
    // the same events as an enabled one.
    Require(button->IsInteractable() == click.interactable,
            "Unexpected button enabled state: " + target.name);
    Raycast(target, center, click);

    using enum canvas::PointerEvent::Kind;
    // Sent in the order of a real press. Only the record filled in above is used afterwards, not
    // the target.
    for (const auto kind : {Enter, Down, Up, Click}) Stage::Dispatch(target, {.kind = kind});
    return click;
}

std::vector<CanvasGeometry> CanvasChecks::QueueGeometry(const ItemQueueVisualUI* queue) {
    // An absent queue gives a null group and so fails in the same check as a hidden one.
    const canvas::Group* group = queue ? queue->ScreenGroup.Get() : nullptr;
    Require(group && group->alpha > FadedAlpha && group->interactable && group->blocksPointer,
            "Queue canvas group hidden or not interactive.");
    const CanvasGeometry root = Measure(&queue->Owner());
    // In a window of 1920x1080 the root must cover about 1728 by 972 pixels.
    Require(root.box.width >= FullScreenShare * Screen::Width() &&
                root.box.height >= FullScreenShare * Screen::Height(),
            "Queue fullscreen root collapsed.");
    // Callers get the root, the close button and the apply button in this order. NodeOf turns a
    // missing button into null, which Measure refuses.
    return {root, Measure(NodeOf(queue->CloseButton)), Measure(NodeOf(queue->ApplyButton))};
}

}  // namespace kvr
