/*
 * Fits a command deck window to the screen. A layout pass hands out the fonts, sets the canvas
 * scaler from the interface factor, pins the window inside the safe area, and has either the queue
 * or the library layout place the parts by the measures that result. Lists are rebuilt and plates
 * bound last. After an update the surface compares the inputs kept from the last pass with the
 * present ones, and lays out again when they differ.
 */
#include "client/ui-toolkit/canvas/command_deck_canvas_surface.h"

#include <algorithm>

#include "base/text.h"
#include "client/core/stores/configuracoes_jogo.h"
#include "client/ui-toolkit/canvas/industrial_canvas_adapter.h"
#include "client/ui-toolkit/canvas/window_layout.h"
#include "client/ui-toolkit/command-deck/deck_art.h"
#include "client/ui-toolkit/text/window_shape.h"
#include "platform/app/screen.h"
#include "platform/canvas/canvas.h"

namespace kvr {
namespace {

using canvas::Node;
using window_layout::Box;
using window_layout::Metrics;

constexpr Vec2 Reference{1672, 941};
constexpr float WindowMargin = 32;
constexpr float ControlHeight = 92;
constexpr float ControlPixels = 44;  // the least that a finger can hit
constexpr int SmallestFont = 28;

// Sizes are only ever raised to the smallest font, so running this again on every layout changes
// nothing further.
void HandOutFonts(Node& root) {
    for (canvas::Text* text : root.FindAll<canvas::Text>()) {
        const Node& node = text->Owner();
        const bool display = node.Nearest<canvas::Button>() || Contains(node.name, "Title") ||
                             node.name == "SelectedBuildName";
        text->style.font = DeckArt::FontOf(display ? Face::Display : Face::Body);
        text->style.size = std::max(text->style.size, SmallestFont);
    }
}

// The window keeps to the band that a tall window lays the screens out in, in the units that the
// band's height gives, so that it is laid out as in a window of the band's shape.
Metrics CentreOnSafeArea(Node& window, float rootScale) {
    const Vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    const Rect fromTop = LayoutBand(screen);
    // The band is measured from the top edge and the safe area from the bottom, so the band is
    // flipped before the two are intersected.
    const Rect band(fromTop.x, screen.y - fromTop.y - fromTop.height, fromTop.width,
                    fromTop.height);
    const Rect safe = Screen::SafeArea().Intersection(band);
    window.scale = band.height / screen.y;
    const float scale = rootScale * window.scale;
    // One window unit is `scale` pixels, so the size is divided by both scales, while the offset
    // from the centre is in the canvas's own units and is divided by the root's alone.
    const Vec2 size = safe.Size() / scale - 2 * WindowMargin;
    window.Pin(canvas::anchor::Center, (safe.Center() - screen / 2.0f) / rootScale, size);
    // At a scale of 1 the 92 units win; at 0.4 a finger's 44 pixels need 110 units, and the target
    // grows to that.
    return {.w = size.x, .h = size.y, .target = std::max(ControlHeight, ControlPixels / scale)};
}

void LayOutHeader(Box header, const Metrics& at, std::string_view title, std::string_view note) {
    const float closeWidth = std::max(180.0f, at.target);
    const float textWidth = at.w - closeWidth - 64;
    header.Place({0, 0, at.w, at.Header()});
    (header / title).Place({24, 8, textWidth, 50});
    (header / note).Place({24, 60, textWidth, 30});
    (header / "CloseButton").Place({at.w - closeWidth - 12, 4, closeWidth, at.target});
}

}  // namespace

void CommandDeckCanvasSurface::RefreshLayout() {
    // Forgotten first, so that an early return leaves it empty. An empty value differs from any
    // inputs, and AfterUpdate then tries again until a layout gets through.
    last.reset();
    Node& root = Owner();
    auto* layer = root.Get<canvas::Canvas>();
    auto* scaler = root.Get<canvas::Scaler>();
    if (!layer || !scaler || Screen::Height() <= 0 || !DeckArt::Ready()) return;

    HandOutFonts(root);
    // A larger factor gives a smaller reference and so bigger parts: 1.25 makes it 1337.6 by 752.8
    // units.
    scaler->reference = Reference / ConfiguracoesJogo::FatorInterface();
    layer->FitToScreen();
    Node* window = root.Find("Overlay/Window");
    if (!window) return;

    const Metrics at = CentreOnSafeArea(*window, Screen::Height() / scaler->reference.y);
    // A window that has not a pixel each way to show in is neither drawn nor hit, until it has.
    const Rect pixels = window->ScreenRect();
    window->SetActive(pixels.width >= 1 && pixels.height >= 1);
    if (Queue) {
        LayOutHeader(window->Find("Header"), at, "BuildNameText", "CatalogVersionText");
        window_layout::QueueLayout(window, at);
    } else {
        LayOutHeader(window->Find("Header"), at, "TitleText", "BuildCountText");
        window_layout::LibraryLayout(window, at);
    }
    // The layouts above have just changed the row heights, which the lists must stack anew.
    for (auto* list : window->FindAll<canvas::VerticalList>()) list->RebuildNow();
    IndustrialCanvasAdapter::Refresh(root);
    last = CurrentInputs();
}

void CommandDeckCanvasSurface::AfterUpdate() {
    if (last != CurrentInputs()) RefreshLayout();
}

CommandDeckCanvasSurface::Inputs CommandDeckCanvasSurface::CurrentInputs() const {
    Inputs inputs{.width = Screen::Width(),
                  .height = Screen::Height(),
                  .factor = ConfiguracoesJogo::FatorInterface(),
                  .safe = Screen::SafeArea()};
    const Box window = Owner().Find("Overlay/Window");
    // The height of these texts decides where their neighbours go, so a change of wording must
    // count as a change of layout, just as a new screen size does.
    if (Queue) {
        const Box reading = window / "Footer/FooterReadingViewport/FooterReadingContent";
        inputs.caption.append((reading / "SummaryText").Caption())
            .append("\n")
            .append((reading / "ComparisonText").Caption());
    } else {
        inputs.caption = (window / "DetailsPanel/DetailsContent/SelectedBuildName").Caption();
    }
    return inputs;
}

}  // namespace kvr
