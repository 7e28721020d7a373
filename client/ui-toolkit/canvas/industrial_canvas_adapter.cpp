/*
 * Gives the panels and controls of a canvas window a common plate. Refresh walks the images under
 * a root and binds the nodes that qualify. A binding silences the node's own skin once, puts the
 * plate in as a child, and remembers the labels that belong to the control. From then on pointer
 * events, a new selection or a changed interactable state all end in ApplyState, which works out
 * tint and ink afresh from the stored flags.
 */
#include "client/ui-toolkit/canvas/industrial_canvas_adapter.h"

#include <algorithm>
#include <span>
#include <utility>

#include "base/text.h"
#include "client/ui-toolkit/canvas/region_layouts.h"
#include "client/ui-toolkit/canvas/skin_layouts.h"
#include "client/ui-toolkit/canvas/visual_element.h"
#include "client/ui-toolkit/command-deck/deck_art.h"
#include "platform/render/texture.h"

namespace kvr {
namespace {

using canvas::Node;

constexpr std::string_view SolidName = "IndustrialSolid";
constexpr std::string_view Panels[] = {
    "Window",     "Header",      "ListPanel",     "DetailsPanel", "GuidancePanel",
    "NameModal",  "DeleteModal", "ConflictPanel", "CatalogPanel", "DetailPanel",
    "QueuePanel", "Footer",      "ToastPanel"};
constexpr std::string_view PrimaryWords[] = {"Create", "Confirm", "Retry", "Save", "Use"};
constexpr std::string_view PrimaryNames[] = {"ApplyButton", "AddSelectedButton", "QuickAddButton"};
constexpr std::string_view SkinChildren[] = {"CommandDeckRaster", "StateOverlay", "__FrameOverlay",
                                             "__StripSkin", "ReadingBed"};

constexpr float DisabledShade = 0.52f;
constexpr float PressedShade = 0.78f;
constexpr float HoveredShade = 1.06f;

bool IsAmong(std::span<const std::string_view> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// A node with the plate's own name is refused first, so that no plate gets a plate. A control or a
// known panel then qualifies whatever its role; the role decides only for the rest.
bool TakesPlate(const Node& node) {
    if (node.name == SolidName) return false;
    if (node.Get<canvas::Selectable>() || IsAmong(Panels, node.name)) return true;
    using enum MMVisualRole;
    const auto* element = node.Get<MMVisualElement>();
    return element && element->Role != Background && element->Role != ProgressFill &&
           element->Role != Divider;
}

// The words match anywhere in the name, so "NameConfirmButton" is primary through "Confirm". Only
// when no name matches does the texture of the old skin decide.
bool IsPrimary(const Node& node) {
    const auto inName = [&](std::string_view word) { return Contains(node.name, word); };
    if (std::ranges::any_of(PrimaryWords, inName) || IsAmong(PrimaryNames, node.name)) return true;
    const auto* raster = node.Get<canvas::Image>("CommandDeckRaster");
    return raster && raster->sprite && raster->sprite.texture->Name() == "button-primary";
}

void SilenceOwnSkin(Node& node) {
    // The stylers are disabled rather than removed, as TakesPlate asks for the element's role
    // again at each refresh.
    for (canvas::Component* styler : std::initializer_list<canvas::Component*>{
             node.Get<MMVisualElement>(), node.Get<MMModularFrameLayout>(),
             node.Get<MMModularStripLayout>(), node.Get<MMHorizontalStripLayout>()}) {
        if (styler) styler->SetEnabled(false);
    }
    for (const std::string_view name : SkinChildren) {
        if (Node* child = node.Find(name)) child->SetActive(false);
    }
    // Invisible, the image still catches the pointer.
    if (auto* hitArea = node.Get<canvas::Image>()) hitArea->Show({}, Color::Clear());
}

}  // namespace

void IndustrialCanvasSurfaceBinding::Prepare() {
    // The flag is set before the work, so the repeated calls from OnEnable, Bind and SetSelected
    // neither silence the skin again nor collect the labels twice.
    if (std::exchange(prepared, true)) return;
    Node& node = Owner();
    action = node.Get<canvas::Selectable>();
    primary = IsPrimary(node);
    if (const auto* element = node.Get<MMVisualElement>()) {
        selected = element->State == MMVisualState::Selected;
    }
    SilenceOwnSkin(node);

    Node& plate = node.GetOrAddChild(SolidName);
    plate.Stretch();
    plate.scale = 1;
    // As the first sibling the plate lies beneath the node's other children and does not cover the
    // labels.
    plate.MakeFirstSibling();
    solid = plate.GetOrAdd<IndustrialPanelGraphic>();
    solid->Configure(primary);

    if (action) {
        for (canvas::Text* text : node.FindAll<canvas::Text>()) {
            // A control may hold others, such as a button inside a row. Each label goes to its
            // nearest control alone, so that two bindings never ink the same text.
            if (text->Owner().Nearest<canvas::Selectable>() == action.Get()) labels.push_back(text);
        }
    }
    ApplyState();
}

void IndustrialCanvasSurfaceBinding::SetSelected(bool value) {
    Prepare();
    selected = value;
    ApplyState();
}

void IndustrialCanvasSurfaceBinding::ApplyState() {
    if (!solid) return;
    lastInteractable = !action || action->IsInteractable();
    // A primary control stays ochre even after SetSelected(false), while Selected() reports the
    // selection alone.
    solid->Selected = primary || selected;

    // Later tests override earlier ones: a hovered control that is pressed gets 0.78, and one that
    // cannot be used gets 0.52 whatever the pointer does.
    float shade = hovered || focused ? HoveredShade : 1;
    if (pressed) shade = PressedShade;
    if (!lastInteractable) shade = DisabledShade;
    solid->SetSurfaceTint(Color::Gray(shade));

    // A disabled control goes back to the ordinary ink, even on an ochre plate.
    const Color ink = lastInteractable && solid->Selected ? DeckArt::SelectedInk : DeckArt::Ink;
    for (const Handle<canvas::Text>& label : labels) {
        if (label) label->color = ink;
    }
}

// A control that was hidden under the pointer never heard it leave.
void IndustrialCanvasSurfaceBinding::OnEnable() {
    hovered = pressed = focused = false;
    Prepare();
    ApplyState();
}

void IndustrialCanvasSurfaceBinding::AfterUpdate() {
    // No event here tells of a change to the interactable state, so it is compared with the one
    // that ApplyState last drew.
    if (action && action->IsInteractable() != lastInteractable) ApplyState();
}

void IndustrialCanvasSurfaceBinding::OnPointer(const canvas::PointerEvent& event) {
    using enum canvas::PointerEvent::Kind;
    switch (event.kind) {
        case Enter: hovered = true; break;
        // Leaving also ends the press, so a pointer that is dragged off and back with the button
        // held shows only the hover.
        case Exit: hovered = pressed = false; break;
        case Down: pressed = event.button == MouseButton::Left; break;
        case Up: pressed = false; break;
        case Select: focused = true; break;
        case Deselect: pressed = focused = false; break;
        case Click: return;
    }
    ApplyState();
}

void IndustrialCanvasAdapter::Refresh(Node& root) {
    // Only nodes with an image come up for a plate here; Bind makes no such test and dresses the
    // node it is given.
    for (const canvas::Image* image : root.FindAll<canvas::Image>()) {
        if (TakesPlate(image->Owner())) Bind(image->Owner());
    }
}

IndustrialCanvasSurfaceBinding& IndustrialCanvasAdapter::Bind(Node& target,
                                                              std::optional<bool> selected) {
    auto& binding = target.GetOrAdd<IndustrialCanvasSurfaceBinding>();
    binding.Prepare();
    // Without a value the selection stays as it was, which lets Refresh run again and again
    // without clearing it.
    if (selected) binding.SetSelected(*selected);
    return binding;
}

}  // namespace kvr
