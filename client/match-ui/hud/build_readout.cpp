// How the build readout looks: its tabs, rows and detail views.
#include "client/match-ui/hud/build_readout.h"

#include <algorithm>
#include <map>
#include <tuple>

#include <fmt/core.h>

#include "base/text.h"
#include "client/match-ui/hud/hud_kit.h"
#include "client/ui-toolkit/text/art_cache.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/vocabulary.h"
#include "contract/inventario.h"

namespace kvr {
namespace {

using Readout = MatchBuildReadoutUI;
using Row = Readout::Row;

// The full height of one phase in the triggers view; DrawPhases goes below it only when the view
// itself is lower.
constexpr float PhasePitch = 37;
// Below this a phase counts as low. DrawRows takes 3 off its pitch for the gap and DrawRow another
// 8 for margins, so a pitch of 40 leaves a view of exactly 29. Rows therefore leave the compact
// lines at the same pitch at which their phases gain the two-line grid; changing one of these
// numbers alone separates the two switches.
constexpr float PhaseGridHeight = 29;
constexpr float OneLineWeightWidth = 19;

struct TextLine {
    int size;
    float y;  // from the middle of the row
    float height;
};

struct RowLines {
    TextLine name, stats, kda;
};

constexpr RowLines RoomyLines{.name = {11, -17, 14}, .stats = {9, -4, 10}, .kda = {9, 6, 10}};
// Made for cards down to 28 high, the result of the minimum pitch of 31. With the middle at 14,
// the name starts at 1 and the KDA line ends at 26, still inside the card.
constexpr RowLines CompactLines{.name = {9, -13, 11}, .stats = {7, -3, 8}, .kda = {7, 4, 8}};

// By row, tab and width: a review shows one row in two views, which scroll by different amounts.
std::map<std::tuple<int, int, int>, Vec2> detailScrolls;

// Tells "there is none" from "you may not know": the caller's key is used only when the row's
// private build is available.
const std::string& EmptyText(const Row& row, std::string_view noneKey) {
    return Textos::T(row.PrivateAvailable ? noneKey : "approved.build.unavailable");
}

void DrawItems(const Rect& r, const Row& row, Color ink) {
    if (row.Items.empty()) {
        return HudKit::Label(r, EmptyText(row, "resultado.semItens"),
                             HudKit::Type(9, {.color = ink, .wrap = true}));
    }
    const std::string& heading = Textos::T("approved.build.finalEquipment");
    const gui::TextStyle headingStyle = HudKit::Type(6, {.color = ink});
    // The heading is dropped, not shrunk, when it is wider than the view; the slots then get its 8
    // units back.
    const bool headed = row.EndLoadout && gui::TextWidth(heading, headingStyle) <= r.width;
    const bool queued = r.height > 40 && !row.PlannedItems.empty();
    if (headed) gui::Label(r.At(0, 0, r.width, 8), heading, headingStyle);

    const Rect slots = r.Inset(0, headed ? 8 : 0, 0, 0);
    // The tightest of three limits wins: the width shared out after 10 is kept for gaps, the
    // height left under the heading, and 25.
    const float side = std::min({(r.width - 10) / Inventario::Slots, slots.height, 25.0f});
    // Centred only when the slots have the view to themselves; with a heading above or a purchase
    // order below they stay at the top.
    const float top = headed || queued ? 0 : (slots.height - side) / 2;
    for (int i = 0; i < std::min<int>(Inventario::Slots, std::ssize(row.Items)); ++i) {
        HudKit::Item(slots.At((side + 2) * i, top, side, side), row.Items[i]);
    }
    if (queued) {
        const std::string queue = Join(row.PlannedItems, " → ");
        HudKit::Label(r.At(0, r.height - 17, r.width, 17),
                      Textos::T("approved.build.order") + " " + queue,
                      HudKit::Type(7, {.color = ink, .wrap = true}), queue);
    }
}

// Keeps at most three graphemes. The cut is the byte offset of the fourth one, which works because
// Graphemes returns views into the word itself; cutting at byte 3 could split an accented letter.
// "Ação" becomes "Açã", which is five bytes in UTF-8.
std::string Abbreviated(std::string_view word) {
    const std::vector<std::string_view> letters = Graphemes(word);
    return std::string(letters.size() > 3 ? word.substr(0, letters[3].data() - word.data()) : word);
}

// A low view puts a weight beside its trait, and a narrow one too leaves the trait to the tooltip.
void DrawPhase(const Rect& r, const FasePersonalidadeDto& phase, Color ink) {
    const bool low = r.height < PhaseGridHeight;
    const float titleHeight = low ? 10 : 13;
    HudKit::Label(r.At(0, 0, r.width, titleHeight), Readout::Trigger(phase.Gatilho, phase.Valor),
                  HudKit::Type(8, {.face = Face::Bold, .color = ink}));

    const gui::TextStyle style = HudKit::Type(6, {.color = ink, .align = Align::UpperCenter});
    const int traits = std::ssize(PersonalityTraits);
    // Weights are matched to traits by position. A phase with fewer weights fills fewer cells, but
    // the cells keep their width because the columns are divided by the number of traits.
    for (int i = 0; i < std::min<int>(traits, std::ssize(phase.Personalidade)); ++i) {
        const Rect cell = ColumnOf(r.Inset(0, titleHeight + 1, 0, 0), i, traits, 0);
        const std::string& trait = Textos::T(PersonalityTraits[i].labelKey);
        std::string text = std::to_string(phase.Personalidade[i]);
        if (!low || cell.width >= OneLineWeightWidth) {
            text = Abbreviated(trait).append(low ? " " : "\n").append(text);
        }
        gui::Label(cell, text, style, trait);
    }
}

// The first use of a key creates an offset of zero. The reference stays valid while other entries
// are added, as std::map does not move its elements. Rounding keeps tiny layout differences on one
// entry: 179.8 and 180.2 both give 180.
Vec2& DetailScroll(const Rect& view, const Row& row, int tab) {
    return detailScrolls[{row.Id, tab, RoundToInt(view.width)}];
}

void DrawPhases(const Rect& r, const Row& row, Color ink) {
    // The 8 units on the right are kept for the scroll bar. A view lower than the pitch shrinks
    // each phase to its own height, so one whole phase fills it: three phases in a view of 20 make
    // 60 units of content.
    const Rect first(0, 0, std::max(1.0f, r.width - 8), std::min(PhasePitch, r.height));
    const int count = std::ssize(row.Phases);
    Vec2& scroll = DetailScroll(r, row, Readout::TriggersTab);
    scroll = gui::BeginScrollView(r, scroll, {0, 0, first.width, first.height * count});
    for (int i = 0; i < count; ++i) DrawPhase(first.Moved(0, first.height * i), row.Phases[i], ink);
    gui::EndScrollView();
    // More phases than the strip shows say so in the margin beside them.
    scroll.y =
        HudKit::ScrollBar(r.At(first.width, 0, r.width - first.width, r.height), r.height,
                          first.height * count, scroll.y, fmt::format("readout-phases-{}", row.Id));
}

void DrawText(const Rect& r, const Row& row, int tab, Color ink) {
    // DrawDetails handles KDA, items and triggers with phases elsewhere, so whatever is not the
    // modules tab here is a trigger text without phase records.
    const std::string& own = tab == Readout::ModulesTab ? row.Modules : row.Triggers;
    const std::string& text = IsBlank(own) ? EmptyText(row, "approved.build.none") : own;
    // Shrunk as a label is before it scrolls.
    const std::string lines = Trim(text);
    const float width = std::max(1.0f, r.width - 8);
    const gui::TextStyle style =
        HudKit::Shrunk(lines, {width, r.height}, HudKit::Type(8, {.color = ink, .wrap = true}));
    DrawWholeLines(r, width, lines, style, DetailScroll(r, row, tab));
}

void DrawRow(const Rect& card, const Row& row, const RowLines& lines, int tab, bool selected) {
    const Color ink = HudKit::CardInk(selected);
    const float portrait = std::min(35.0f, card.height - 6);
    const float left = portrait + 7;
    // The text column takes 34% of the card until it reaches 102, at a card width of 300; beyond
    // that all extra width goes to the details.
    const float width = std::min(102.0f, 0.34f * card.width);
    const auto write = [&](const TextLine& line, std::string_view text, Face face) {
        HudKit::Label(card.At(left, card.height / 2 + line.y, width, line.height), text,
                      HudKit::Type(line.size, {.face = face, .color = ink}));
    };

    HudKit::Card(card, selected);
    HudKit::Portrait(card.At(3, 3, portrait, portrait), ArtCache::Retrato(row.Portrait));
    write(lines.name, NomeCurto(row.Name, "?"), Face::Bold);
    write(lines.stats, row.Stats, Face::Body);
    write(lines.kda, "KDA " + row.Kda, Face::Body);
    // The details start 3 past the text and end 5 before the card's edge. A card 340 by 37 has a
    // portrait of 31, left at 38 and text 102 wide, so the details run from 143 to 335.
    const float detailWidth = std::max(1.0f, card.width - left - width - 8);
    Readout::DrawDetails(card.At(left + width + 3, 4, detailWidth, card.height - 8), row, tab, ink);
}

}  // namespace

int MatchBuildReadoutUI::Tabs(const Rect& r, std::string_view control, int selected, bool kda) {
    // Without the KDA tab the span starts at the items, so the index returned counts from there: 0
    // means items, and DrawRows adds ItemsTab back.
    const auto keys = std::span(TabKeys).subspan(kda ? KdaTab : ItemsTab);
    const int count = std::ssize(keys);
    const auto tabAt = [&](int i) { return ColumnOf(r, i, count, 3); };

    // The longest caption sets the size of all.
    int size = HudKit::ButtonSize;
    for (const std::string_view key : keys) {
        size = std::min(size, HudKit::ButtonSizeFor(Textos::T(key), tabAt(0).width));
    }
    int result = selected;
    // The loop goes on after a press so that every tab is still drawn in that pass.
    for (int i = 0; i < count; ++i) {
        if (HudKit::Button(tabAt(i), fmt::format("{}-{}", control, i), Textos::T(keys[i]),
                           i == selected ? MMAction::Primary : MMAction::Neutral, size)) {
            result = i;
        }
    }
    return result;
}

int MatchBuildReadoutUI::DrawRows(const Rect& viewport, std::string_view control,
                                  std::span<const Row> rows, int tab, Vec2& scroll, int selected,
                                  bool kda) {
    const int count = std::ssize(rows);
    const float width = std::max(1.0f, viewport.width - 10);
    // Rows share the height until they would fall under 31, then the list scrolls. In a viewport
    // 202 high, five rows get 40 and the roomy lines, six get 33.3 and the compact ones, and seven
    // stay at 31 for 217 units of content. The inner max avoids dividing by zero for an empty
    // list.
    const float pitch = std::max(31.0f, (viewport.height - 2) / std::max(1, count));
    const RowLines& lines = pitch < 40 ? CompactLines : RoomyLines;

    int result = selected;
    scroll =
        gui::BeginScrollView(viewport, scroll, {0, 0, width, pitch * count}, {.name = control});
    for (int i = 0; i < count; ++i) {
        const Row& row = rows[i];
        const Rect card(0, pitch * i, width, pitch - 3);
        DrawRow(card, row, lines, kda ? tab : tab + ItemsTab, row.Id == selected);
        // Named by the row's id and not its index, so the control keeps its identity when the rows
        // change order.
        if (gui::Button(card,
                        {.name = fmt::format("{}-{}", control, row.Id), .tooltip = row.Name})) {
            result = row.Id;
        }
    }
    gui::EndScrollView();
    // A list that holds more than it shows says so in the margin beside its rows.
    scroll.y =
        HudKit::ScrollBar(viewport.At(width, 0, viewport.width - width, viewport.height),
                          viewport.height, pitch * count, scroll.y, fmt::format("{}-bar", control));
    return result;
}

void MatchBuildReadoutUI::DrawDetails(const Rect& r, const Row& row, int tab, Color ink) {
    if (tab == KdaTab) {
        HudKit::Label(
            r, row.Kda,
            HudKit::Type(15, {.face = Face::Bold, .color = ink, .align = Align::MiddleRight}));
    } else if (tab == ItemsTab) {
        DrawItems(r, row, ink);
    } else if (tab == TriggersTab && !row.Phases.empty()) {
        DrawPhases(r, row, ink);
    } else {
        DrawText(r, row, tab, ink);
    }
}

// The keys hold no match identity, so without this a later match that reuses an operator's id at
// the same width would start at the old offset.
void MatchBuildReadoutUI::Reset() {
    detailScrolls.clear();
}

}  // namespace kvr
