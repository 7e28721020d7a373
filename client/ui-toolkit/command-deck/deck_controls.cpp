/*
 * Provides the deck's touch-aware controls: scroll panels, weight rows, and text that adapts its
 * ink to the plate beneath it. Begin must open each GUI pass, because it sets the scale and safe
 * area that the others use. Painting records where panels and sliders lie, and the next painting's
 * Begin uses those areas to decide what a new touch drags. Scroll then applies the drag to its own
 * position, and must be paired with EndScroll, which draws the side bar. Plate remembers a
 * selected rectangle so that later labels on it turn dark.
 */
#include "client/ui-toolkit/command-deck/deck_controls.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/ui-toolkit/text/textos.h"
#include "platform/app/screen.h"
#include "platform/app/time.h"

namespace kvr {
namespace {

constexpr float FingertipPixels = 44;
// In canvas units, unlike the fingertip, so it is multiplied by the scale before being compared
// with pixels.
constexpr float DragThreshold = 13;
// A page step leaves a fifth of the old view visible, so the reader keeps their place.
constexpr float PageShare = 0.8f;

std::string Named(std::string_view id, std::string_view part) {
    return std::string(id).append(part);
}

// The explanation's column of a weight row, and the length that it and the buttons leave the
// slider.
float WeightColumn(float rowWidth) {
    return std::min(rowWidth * 0.43f, 340.0f);
}

float WeightSlider(float rowWidth, float side) {
    // The 120 is the fixed spacing in Weight: 80 before the first button, 12 on either side of the
    // slider and 16 at the right edge. Change both together. A row of 700 with buttons of 60
    // leaves 159.
    return rowWidth - WeightColumn(rowWidth) - 2 * side - 120;
}

}  // namespace

void DeckControls::Begin(float pixelsPerUnit, const Rect& safe) {
    selectedPlate.reset();
    scale = pixelsPerUnit;
    safePixels = safe;
    // Areas are recorded only while painting, so other passes must leave them alone. Taking them
    // out here empties the lists for this painting and leaves the previous one's to test against.
    if (gui::Painting()) FollowTouch(std::exchange(areas, {}));
}

void DeckControls::FollowTouch(const TouchAreas& previous) {
    const std::span<const Touch> touches = Input::Touches();
    // No touch, or more than one, counts as cancelled and ends the drag.
    const TouchPhase phase = touches.size() == 1 ? touches.front().phase : TouchPhase::Canceled;
    if (phase == TouchPhase::Moved || phase == TouchPhase::Stationary) return;
    drag.reset();
    if (phase != TouchPhase::Began) return;

    const Touch& touch = touches.front();
    // Touches count y from the bottom of the screen, the recorded areas from the top.
    const Vec2 point(touch.position.x, Screen::Height() - touch.position.y);
    for (const Rect& slider : previous.sliderBlocks) {
        // A touch that begins on a slider belongs to the slider, even inside a scroll panel.
        if (slider.Contains(point)) return;
    }
    for (const auto& [id, region] : previous.scrollRegions) {
        // The loop goes on after a hit, so the panel recorded last wins; that is the inner one
        // when panels are nested.
        if (region.Contains(point)) drag = Drag{.target = id, .finger = touch.fingerId};
    }
}

float DeckControls::DraggedUnits(std::string_view id) {
    // Storing the frame number makes the movement count once, even if the panel is painted again
    // in the same frame. The target is tested first, so another panel does not use up the frame.
    if (!drag || drag->target != id || std::exchange(drag->frame, Time::Frame()) == Time::Frame()) {
        return 0;
    }
    // Relies on the painting's Begin having dropped any drag without exactly one touch, so there
    // is a first one.
    const Touch& touch = Input::Touches().front();
    if (touch.fingerId != drag->finger || touch.phase != TouchPhase::Moved) return 0;
    drag->distance += std::hypot(touch.delta.x, touch.delta.y);
    // Adds up the path travelled, not the distance from the start. At scale 2 the finger must
    // cover more than 26 pixels, and that first stretch does not scroll.
    if (drag->distance <= DragThreshold * scale) return 0;
    // The press may have begun on a button; letting go of it keeps the end of a drag from counting
    // as a click.
    gui::ClearActiveControl();
    // Touch y grows upwards, so an upward move increases the scroll position and the content
    // follows the finger.
    return touch.delta.y / scale;
}

float DeckControls::AtLeastAFingertip(float units) const {
    // At scale 0.5 the least size is 88 units; at scale 1 it is 44, and a request for 62 stands.
    return std::max(units, FingertipPixels / scale);
}

Rect DeckControls::VisiblePixels(const Rect& r) const {
    // Clipping keeps parts that are scrolled out of sight or outside the safe area from catching
    // touches.
    return gui::ToScreen(r).Intersection(gui::Clip()).Intersection(safePixels);
}

void DeckControls::BeginGroup(const Rect& viewport) {
    gui::BeginGroup(viewport);
}

void DeckControls::EndGroup() {
    gui::EndGroup();
    // The remembered plate is in the group's coordinates and would match the wrong labels outside
    // it.
    selectedPlate.reset();
}

Color DeckControls::ReadingInk(const Rect& r, std::optional<Color> requested) const {
    // The centre of the text decides, and on a selected plate the dark ink overrides even a
    // requested colour.
    if (selectedPlate && selectedPlate->Contains(r.Center())) return DeckArt::SelectedInk;
    return requested.value_or(DeckArt::Ink);
}

void DeckControls::Label(const Rect& r, std::string_view text, TextSize size,
                         LabelStyle style) const {
    style.color = ReadingInk(r, style.color);
    deck::Label(r, text, size, style);
}

void DeckControls::ElidedLabel(const Rect& r, std::string_view text, TextSize size,
                               LabelStyle style) const {
    style.overflow = Overflow::Ellipsis;
    Label(r, text, size, style);
}

float DeckControls::Paragraph(const Rect& r, std::string_view text, int size,
                              deck::ParagraphStyle style) const {
    style.color = ReadingInk(r, style.color);
    return deck::Paragraph(r, text, size, style);
}

bool DeckControls::Button(const Rect& r, std::string_view id, std::string_view text,
                          const KitButton& options) {
    return DeckArt::Button(r, id, text,
                           {.primary = options.primary,
                            .enabled = options.enabled,
                            .icon = options.icon,
                            .fontSize = 28});
}

bool DeckControls::Paging(const Rect& r, std::string_view id, Page page, bool enabled) {
    const bool next = page == Page::Next;
    deck::Plate(r, {.tint = enabled ? Color::White() : Dimming().plate});
    DeckArt::Icon(Rect::Around(r.Center(), 70, 70), CommandIcon::Arrow,
                  enabled ? DeckArt::Ink : DeckArt::Muted,
                  next ? DeckArt::Facing::Reverse : DeckArt::Facing::Normal);
    return Select(r, id, enabled, Textos::T(next ? "editor.deck.next" : "editor.deck.previous"));
}

bool DeckControls::Select(const Rect& r, std::string_view id, bool enabled,
                          std::string_view tooltip) {
    return gui::Button(r, {.name = id, .tooltip = tooltip, .enabled = enabled});
}

void DeckControls::Plate(const Rect& r, bool selected) {
    // Draw a plate before its labels. A plain plate clears the memory, so text after it returns to
    // its own ink.
    selectedPlate = selected ? std::optional(r) : std::nullopt;
    deck::Plate(r, {.ochre = selected});
}

// Draws the title and returns the y at which the arrows start: level with the title if it fits
// beside them, else below it.
float DeckControls::ScrollTitle(const Rect& inner, float arrow, const ScrollPanel& panel) const {
    // The 24 covers 8 before the title, 8 after it and 8 between the arrows. An inner width of 400
    // with arrows of 62 leaves 252.
    const float beside = std::max(1.0f, inner.width - (panel.paging ? 2 * arrow + 24 : 16));
    const auto type = DeckArt::Type(panel.titleFont, {.face = Face::Bold});
    if (gui::TextWidth(panel.title, type) <= beside) {
        Label(inner.At(8, 0, beside, arrow), panel.title, panel.titleFont, {.face = Face::Bold});
        return inner.y;
    }

    // The arrows give way: the title takes a band of its own above them.
    const Rect band = inner.Inset(8, 0);
    const auto wrapped = DeckArt::Type(panel.titleFont, {.face = Face::Bold, .wrap = true});
    const float height = std::max(36.0f, gui::TextHeight(panel.title, wrapped, band.width));
    Label(band.At(0, 0, band.width, height), panel.title, panel.titleFont,
          {.face = Face::Bold, .overflow = Overflow::Wrap});
    return inner.y + height + 8;
}

Rect DeckControls::Scroll(const Rect& area, Vec2& position, float height, std::string_view id,
                          const ScrollPanel& panel) {
    Quiet(area);
    const float arrow = AtLeastAFingertip(62);
    const Rect inner = area.At(10, 10, std::max(1.0f, area.width - 20), area.height - 20);
    const float arrowsTop = ScrollTitle(inner, arrow, panel);

    // A headerless panel keeps 28 free on the right for the bar that EndScroll draws. Otherwise
    // the view starts 8 below the arrows; arrowsTop is absolute, hence the subtraction of inner.y.
    Rect viewport = panel.headerless ? area.Inset(12, 12, 28, 12)
                                     : inner.Inset(0, arrowsTop + arrow + 8 - inner.y, 0, 0);
    viewport.height = std::max(1.0f, viewport.height);
    // Content made exactly as high as the view must not scroll by a rounding error.
    const float end = height - viewport.height > 0.01f ? height - viewport.height : 0;

    if (panel.paging) {
        const Rect next(inner.Right() - arrow, arrowsTop, arrow, arrow);
        const float page = PageShare * viewport.height;
        if (Paging(next.Moved(-arrow - 8, 0), Named(id, "-previous"), Page::Previous,
                   position.y > 0)) {
            position.y -= page;
        }
        if (Paging(next, Named(id, "-next"), Page::Next, position.y < end)) position.y += page;
    }
    // Brings a page step back into range, and also a position left over from longer content.
    position = {0, Clamp(position.y, 0, end)};
    if (gui::Painting()) {
        areas.scrollRegions.emplace_back(id, VisiblePixels(viewport));
        position.y += DraggedUnits(id);
    }

    const bool byRows = panel.rowPitch > 0;
    if (byRows && gui::Painting() && !drag && !Input::MouseHeld(MouseButton::Left)) {
        // Settles on the nearest row once nothing holds the list: with a pitch of 50, position 130
        // becomes 150. Doing so during a drag would swallow small movements.
        position.y = RoundToInt(position.y / panel.rowPitch) * panel.rowPitch;
    }

    // Kept for EndScroll, which writes through this pointer, so the caller's position must live
    // until then. There is room for one such panel at a time.
    if (panel.headerless && panel.bar) barred = OpenPanel{area, &position, height, std::string(id)};
    const Rect content(0, 0, viewport.width, std::max(viewport.height, height));
    const float before = position.y;
    // The view must not follow fingers itself, because DraggedUnits has already added their
    // movement.
    position =
        gui::BeginScrollView(viewport, position, content, {.name = id, .followsFingers = false});
    const gui::Event& event = gui::CurrentEvent();
    if (byRows && event.rawKind == gui::EventKind::Wheel && position.y != before) {
        // Replaces the view's own wheel step with whole rows, rounding any fraction up. A wheel
        // value of 0.3 at position 100 with a pitch of 50 gives one row back, to 50.
        const float rows = std::copysign(std::ceil(std::abs(event.wheel)), -event.wheel);
        position.y = Clamp(before + rows * panel.rowPitch, 0, end);
    }
    return content;
}

void DeckControls::EndScroll() {
    // The view is closed first, so that the bar uses the panel's coordinates and does not scroll
    // with the content.
    gui::EndScrollView();
    selectedPlate.reset();
    if (const std::optional<OpenPanel> panel = std::exchange(barred, std::nullopt)) {
        const float shown = panel->area.height - 24;
        panel->position->y =
            deck::ScrollBar(panel->area.At(panel->area.width - 28, 12, 24, shown), shown,
                            panel->height, panel->position->y, Named(panel->id, "-bar"));
    }
}

bool DeckControls::WeightSlidesIn(float rowWidth) const {
    const float side = AtLeastAFingertip(60);
    // Tells the caller whether a row is wide enough for Weight. With buttons of 60 the slider
    // needs 75: a row of 600 leaves 102 and passes, one of 500 leaves 45 and does not.
    return WeightSlider(rowWidth, side) >= 1.25f * side;
}

int DeckControls::Weight(const Rect& r, std::string_view id, std::string_view title,
                         std::string_view explanation, int value) {
    Quiet(r);
    const float column = WeightColumn(r.width);
    // Without an explanation the title line is centred in the row.
    const float top = explanation.empty() ? (r.height - 38) / 2 : 10;
    Label(r.At(16, top, column - 20, 38), title, 28, {.face = Face::Bold});
    Label(r.At(column, top, 66, 38), std::to_string(value), 30,
          {.face = Face::Bold, .color = DeckArt::Amber, .align = Align::MiddleRight});
    // The note runs on beneath the value and stops 14 short of the first button.
    const Rect note = r.At(16, 51, column + 50, r.height - 61);
    // Measured at size 24 first; only an explanation too tall for the row drops to 20.
    const bool crowded = deck::ParagraphHeight(note.width, explanation, 24) > note.height;
    Label(note, explanation, crowded ? 20 : 24,
          {.color = DeckArt::Muted, .align = Align::UpperLeft, .overflow = Overflow::Wrap});

    const float side = AtLeastAFingertip(60);
    const Rect less = r.At(column + 80, (r.height - side) / 2, side, side);
    const Rect more(r.Right() - side - 16, less.y, side, side);
    // The buttons change the value before the slider receives it, so both work on the same number.
    // Disabling them at the ends keeps it within 0 to 100.
    if (Button(less, Named(id, "-less"), "-", {.enabled = value > 0})) --value;
    if (Button(more, Named(id, "-more"), "+", {.enabled = value < 100})) ++value;

    const Rect slider(less.Right() + 12, less.y, std::max(1.0f, more.x - less.Right() - 24), side);
    const float thumb = std::min(52.0f, slider.width * 0.22f);
    deck::Plate(Rect::Around(slider.Center(), slider.width, 12));
    // Recorded so that FollowTouch does not start scrolling the list when a finger lands here.
    if (gui::Painting()) areas.sliderBlocks.push_back(VisiblePixels(slider));
    value = deck::PercentSlider(slider, Named(id, "-slider"), value, thumb);
    // The thumb's left edge can travel the slider's width less its own. With a width of 252 and a
    // thumb of 52, a value of 25 puts it at 50.
    const float travelled = (slider.width - thumb) * value / 100;
    deck::Rule(slider.At(0, side / 2 - 2, travelled, 4), DeckArt::Amber);
    deck::Plate(slider.At(travelled, (side - thumb) / 2, thumb, thumb));
    return value;
}

}  // namespace kvr
