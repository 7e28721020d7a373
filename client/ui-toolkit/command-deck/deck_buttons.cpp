// The command-deck button in all its forms, and the marks that go with it.
#include <algorithm>

#include "client/ui-toolkit/command-deck/deck_widgets.h"

namespace kvr::deck {
namespace {

// A glyph takes precedence over an icon. Unless a size is given, an icon leaves 16 units of the
// height free: a button 60 high gets one of 44, and from 86 upwards it stays at 70.
float MarkSize(const Rect& rect, const CaptionStyle& style) {
    if (style.glyph) return style.markSize.value_or(56);
    if (style.icon) return style.markSize.value_or(std::min(70.0f, rect.height - 16));
    return 0;
}

void DrawCaptionText(const Rect& rect, std::string_view text, Color ink, Align align,
                     const CaptionStyle& style) {
    LabelStyle label{.face = style.face, .color = ink, .align = align, .overflow = style.overflow};
    if (style.subCaption.empty()) return Label(rect, text, style.size, label);

    const Rect both = rect.Inset(0, 8);
    const float upper = both.height * 0.55f;
    Label(both.At(0, 0, both.width, upper), text, style.size, label);
    label.face = Face::Body;
    // The lower line starts 3 units inside the upper one and ends 3 below the inset box, which
    // gives it a little more height. In a button 80 high, the upper line gets 35.2 of the 64 units
    // left.
    Label(both.Inset(0, upper - 3, 0, -3), style.subCaption, style.subSize, label);
}

// An ink set in the dimming replaces the colour of a disabled button; otherwise its usual ink is
// scaled by the factor.
Color InkOf(const ButtonStyle& style) {
    const Color ink = style.ink.value_or(style.primary ? DeckArt::SelectedInk : DeckArt::Ink);
    return style.enabled ? ink : style.dimming.ink.value_or(ink * style.dimming.inkFactor);
}

}  // namespace

void Highlight(const Rect& plate, Vec2 inset) {
    IndustrialGlyph::Draw(plate.Inset(inset.x, inset.y), Glyph::ReadingShade,
                          {0.82f, 0.57f, 0.18f, 0.68f});
}

void SignDisc(const Rect& rect, std::string_view sign, int size, Color color) {
    IndustrialGlyph::Draw(rect, Glyph::Disc, color);
    Label(rect, sign, size,
          {.face = Face::Bold, .color = DeckArt::SelectedInk, .align = Align::MiddleCenter});
}

// Keyboard focus counts like the pointer, but a control without a name can be hot only under the
// pointer.
bool Hot(const Rect& rect, std::string_view control) {
    return gui::Hovered(rect) || (!control.empty() && gui::FocusedName() == control);
}

Color HoverTint(const Rect& rect, std::string_view control) {
    return Hot(rect, control) ? Color(1.08f, 1.08f, 1.04f) : Color::White();
}

// Lays out mark and text as one group. Without markLeft the group is centred on the plate; with
// it, the mark starts at that distance from the left and the text follows.
void ButtonCaption(const Rect& rect, std::string_view text, Color ink, const CaptionStyle& style) {
    if (!gui::Painting()) return;
    const float mark = MarkSize(rect, style);
    // The gap is needed only between a mark and a text, so a lone mark takes just its own width.
    const float lead = mark > 0 && !text.empty() ? mark + style.gap : mark;
    if (mark <= 0 && !style.markLeft) {
        return DrawCaptionText(rect.Inset(style.margin, 0), text, ink, Align::MiddleCenter, style);
    }

    Rect words = rect.Inset(style.markLeft.value_or(style.margin) + lead, 0, style.margin, 0);
    if (!style.markLeft) {
        // Measures with the fitted size, since the text may have to shrink. On a plate 300 wide
        // with margin 10, mark 40, gap 10 and text 100, the words have 230 and 130 is spare. They
        // move by 65 to 125, the mark lands at 75, and the group spans 75 to 225.
        const auto type = FittedStyle(text, words.Size(), style.size, {.face = style.face});
        const float spare = std::max(0.0f, words.width - gui::TextWidth(text, type));
        words = words.Inset(spare / 2, 0);
        // With no text, lead equals the mark, so the box lands exactly on the centre even where
        // the margins leave no room for words.
        if (text.empty()) words.x = rect.Center().x + mark / 2;
    }

    const Rect box(words.x - lead, rect.Center().y - mark / 2, mark, mark);
    if (style.glyph) IndustrialGlyph::Draw(box, *style.glyph, ink);
    if (style.icon) DeckArt::Icon(box, *style.icon, ink);
    DrawCaptionText(words, text, ink, Align::MiddleLeft, style);
}

bool Button(const Rect& rect, std::string_view control, std::string_view text,
            const ButtonStyle& style) {
    const Dimming& dimming = style.dimming;
    // The order is the drawing order: plate, highlight, then caption. The GUI button comes last
    // and supplies the result.
    Plate(rect, {.ochre = style.primary,
                 .tint = style.enabled ? HoverTint(rect, control) : dimming.plate,
                 .materialScale = style.materialScale,
                 .coreExposure = style.enabled ? 1 : dimming.coreExposure});
    if (style.primary && style.highlight && (style.enabled || dimming.keepsHighlight)) {
        Highlight(rect, *style.highlight);
    }
    ButtonCaption(rect, text, InkOf(style), style.caption);
    return gui::Button(rect, {.name = control, .tooltip = style.tooltip, .enabled = style.enabled});
}

// A selected tab is a primary button, whatever the passed style says. The highlight inset has an
// effect only then, because Button draws it for primary ones.
bool Tab(const Rect& rect, std::string_view control, std::string_view text, bool selected,
         ButtonStyle style) {
    style.primary = selected;
    style.highlight = style.highlight.value_or(HighlightInset);
    return Button(rect, control, text, style);
}

int PercentSlider(const Rect& rect, std::string_view control, int value, float thumbWidth) {
    const float moved =
        gui::HorizontalSlider(rect, value, {.thumb = thumbWidth}, {.name = control});
    // The slider moves in fractions; callers get a whole percentage from 0 to 100.
    return Clamp(RoundToInt(moved), 0, 100);
}

float ScrollBar(const Rect& bar, float shown, float contentHeight, float position,
                std::string_view control) {
    // The furthest scroll position. Below 1 there is nothing worth scrolling, so no bar is drawn
    // and the position comes back unchanged. This also keeps the division by end below from
    // meeting zero.
    const float end = contentHeight - shown;
    if (end < 1 || shown <= 0 || bar.height <= 0) return position;
    const float run = bar.height - 8;
    // The thumb's share of the run is the visible share of the content, but at least 44 so that it
    // can be grabbed. With a run of 400, 400 shown and 1600 of content, it is 100 long.
    const float thumb = std::max(44.0f, run * shown / contentHeight);
    position = gui::VerticalSlider(bar, std::clamp(position, 0.0f, end),
                                   {.max = end, .thumb = thumb}, {.name = control});
    Rule(bar.At(8, 4, 8, run), {0.2f, 0.22f, 0.2f});
    // Drawn after the slider has answered, so the thumb shows the new position. In the same
    // example end is 1200, and position 600 puts the thumb halfway along its 300 of free run, at
    // 154.
    Plate(bar.At(6, 4 + (run - thumb) * position / end, 12, thumb), {.ochre = true});
    return position;
}

}  // namespace kvr::deck
