/*
 * Builds the gallery's canvas screens from the Pages table. BuildScreen gives each page its own
 * root with a background, a scaled area, a row of tabs and the content drawn by the page's build
 * function. The styled pieces of that area go through Place, which joins the image, the theme
 * element, the button if there is one and the label. The position in Pages is shared state: roots
 * enter the controller's Screens in that order, and a tab calls Show with the same index.
 */
#include "client/qa/widgets/gallery_scene.h"

#include "base/text.h"
#include "client/qa/widgets/mm_visual_gallery_controller.h"
#include "client/ui-toolkit/canvas/industrial_canvas_adapter.h"
#include "client/ui-toolkit/canvas/visual_element.h"
#include "client/ui-toolkit/command-deck/deck_art.h"
#include "platform/canvas/stage.h"
#include "platform/scene/scene.h"

namespace kvr {
namespace {

using canvas::Node;
using Role = MMVisualRole;
using State = MMVisualState;
using Sizes = MMUIStandards;

constexpr float Margin = 30;
constexpr float BodyTop = 72;
constexpr int LabelSize = 14;

struct Element {
    Role role;
    Vec2 corner;  // from the screen's top left
    Vec2 size;
    std::string_view label;
    State state = State::Neutral;
};

// Returns the element's node and not its label, so that AddTabs can reach the button on it.
Node& Place(Node& screen, const Element& element) {
    Node& node = screen.AddChild(element.label.empty() ? "Element" : std::string(element.label));
    // Corners are measured downwards but the canvas counts upwards, hence the sign: {30, 72} is
    // pinned at {30, -72}.
    node.Pin(canvas::anchor::TopLeft, {element.corner.x, -element.corner.y}, element.size);
    node.Add<canvas::Image>();
    node.Add<MMVisualElement>(MMVisualTheme::Packaged(), element.role, element.state);
    // Only these two roles can be clicked. AddTabs relies on a Role::Button element having a
    // canvas::Button.
    if (element.role == Role::Button || element.role == Role::Row)
        node.Add<canvas::Button>().interactable = element.state != State::Disabled;

    Node& label = node.AddChild("Label");
    label.Stretch();
    const gui::TextStyle style =
        DeckArt::Type(LabelSize, {.face = Face::Bold, .align = Align::MiddleCenter});
    // The label covers the whole element; as a pointer target it would come between the pointer
    // and the button.
    label.Add<canvas::Text>(std::string(element.label), style).pointerTarget = false;
    return node;
}

void Controls(Node& screen) {
    constexpr std::pair<std::string_view, State> States[] = {
        {"NEUTRAL", State::Neutral},
        {"SELECTED", State::Selected},
        {"WARNING", State::Warning},
        {"DISABLED", State::Disabled},
    };
    float y = BodyTop;
    // One row per state, 56 apart: y is 72, 128, 184 and 240, which leaves 296 for the input and
    // the header below.
    for (const auto& [name, state] : States) {
        Place(screen, {Role::Button, {Margin, y}, Sizes::ButtonSmall, "OK", state});
        Place(screen, {Role::Button, {112, y}, Sizes::ButtonLarge, name, state});
        Place(screen, {Role::IconSlot, {342, y}, Sizes::IconSlot, "", state});
        Place(screen, {Role::Row, {410, y}, Sizes::Row, name, state});
        y += 56;
    }
    Place(screen, {Role::Input, {Margin, y}, Sizes::Input, "INPUT"});
    Place(screen, {Role::SectionHeader, {390, y}, Sizes::SectionHeader, "SECTION HEADER"});
}

void Panels(Node& screen) {
    Place(screen, {Role::Panel, {Margin, BodyTop}, Sizes::PanelCompact, "PANEL"});
    Place(screen, {Role::OperatorCard, {Margin, 200}, Sizes::HudOperatorCard, "OPERATOR CARD"});
    Place(screen, {Role::ProgressTrack, {Margin, 300}, Sizes::Progress});
    // Shares the track's corner and height but has 0.6 of its width, so the bar reads as 60% full.
    Place(
        screen,
        {Role::ProgressFill, {Margin, 300}, Sizes::Progress * Vec2(0.6f, 1), "", State::Selected});
    Place(screen, {Role::Modal, {320, BodyTop}, Sizes::PanelMedium, "MODAL"});
}

void Plates(Node& screen) {
    Controls(screen);
    // Comes last because it restyles what is already under the screen: the controls just placed,
    // and the tabs that BuildScreen adds before it calls build.
    IndustrialCanvasAdapter::Refresh(screen);
}

struct Page {
    std::string_view id;
    std::string_view purpose;
    void (*build)(Node& screen);
};

// The order here is the order of the tabs and of the controller's screens; the first page has
// index 0, where VisibleScreen starts.
constexpr Page Pages[] = {
    {"controls", "The sprite skins of the controls, in each state", Controls},
    {"panels", "The frames, at their standard sizes", Panels},
    {"plates", "The same controls, in the plates that the game's windows wear", Plates},
};

// The page shown is recognised by its address, so it must be an entry of Pages itself; a copy
// would leave no tab selected.
void AddTabs(Node& screen, const Page& shown, Handle<MMVisualGalleryController> gallery) {
    int index = 0;
    for (const Page& page : Pages) {
        const std::string label = ToUpper(page.id);
        const Vec2 corner(Margin + (Sizes::ButtonMedium.x + 10) * index, 16);
        Node& tab = Place(screen, {Role::Button, corner, Sizes::ButtonMedium, label,
                                   &page == &shown ? State::Selected : State::Neutral});
        // Captures by value, since the click comes long after this loop's variables are gone and
        // each tab needs its own index.
        tab.Get<canvas::Button>()->onClick = [gallery, index] { gallery->Show(index); };
        ++index;
    }
}

Node& BuildScreen(const Page& page, MMVisualGalleryController& gallery) {
    Node& root = canvas::Stage::Create(std::string(page.id));
    // The controller finds a screen by the ScreenId of this component, so it must sit on the root
    // that is returned.
    auto& mark = root.Add<MMVisualScreen>();
    mark.ScreenId = page.id;
    mark.Purpose = page.purpose;
    root.Add<canvas::Scaler>().reference = mark.ReferenceResolution;
    root.Add<canvas::Canvas>();

    Node& backdrop = root.AddChild("Background");
    backdrop.Stretch();
    backdrop.Add<canvas::Image>();
    backdrop.Add<MMVisualElement>(MMVisualTheme::Packaged(), Role::Background);

    // The scaler matches only the height, and a window is narrower than a phone.
    Node& screen = root.AddChild("Screen");
    screen.Pin(canvas::anchor::Center, {0, 0}, mark.ReferenceResolution);
    // Only ever shrinks: a root half as wide as the reference gives 0.5, a wider one stays at 1.
    screen.scale = std::min(1.0f, root.Size().x / mark.ReferenceResolution.x);
    AddTabs(screen, page, gallery);
    page.build(screen);
    return root;
}

}  // namespace

void OpenGalleryScene() {
    // The controller must exist before the screens, because their tabs hold a handle to it.
    auto& gallery = Scene::Create("Visual gallery").Add<MMVisualGalleryController>();
    for (const Page& page : Pages) gallery.Screens.emplace_back(BuildScreen(page, gallery));
}

}  // namespace kvr
