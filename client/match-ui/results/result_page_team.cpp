/*
 * Draws the team side of a result page: the tab strip, the column headings and one row for each
 * operator in squad. buildTab ties the parts together: DrawTabs changes it on a click, and
 * DrawTeam, DrawOperator and DrawBuild read it to choose between numbers, items and text. A page
 * that calls DrawTabs before DrawTeam therefore shows the newly chosen tab in the same pass. Each
 * row is also a button that stores its hero's id in selectedResultUnit, which sets the highlight.
 * Headings and rows take their horizontal measures from NameWidth and DataArea, so they stay
 * aligned.
 */
#include <algorithm>
#include <numeric>
#include <span>
#include <vector>

#include <fmt/core.h>

#include "base/text.h"
#include "client/match-ui/hud/hud_kit.h"
#include "client/match-ui/results/result_page.h"
#include "client/ui-toolkit/command-deck/deck_frame.h"
#include "client/ui-toolkit/command-deck/deck_widgets.h"
#include "client/ui-toolkit/text/art_cache.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/vocabulary.h"
#include "platform/render/texture.h"
#include "sim/content/role_names.h"

namespace kvr::result {
namespace {

using Readout = MatchBuildReadoutUI;

constexpr float RowGap = 8;
constexpr float DescenderRoom = 2;
constexpr std::size_t ItemSlots = 6;
constexpr TextSize BuildTextSize{23, SmallestDeckType};
constexpr Color BadgeColor{0.035f, 0.035f, 0.03f};

// Index runs from 0 to 2: in an area 300 wide, index 2 starts at 200 and is 100 wide.
Rect Third(const Rect& area, int index) {
    return area.At(area.width / 3 * static_cast<float>(index), 0, area.width / 3, area.height);
}

void Number(const Rect& cell, std::string_view text, Color ink) {
    deck::Label(
        cell.Inset(5, 0), text, {27, 16},
        {.face = Face::Bold, .color = ink, .align = Align::MiddleCenter, .fitHeight = true});
}

void DrawFace(const Rect& rect, std::string_view portrait) {
    const Texture* const bust = ArtCache::Retrato(portrait);
    // Without a portrait the row keeps its bare plate, and the rest of it is still drawn.
    if (!bust) return;
    const Vec2 size(bust->Width(), bust->Height());
    // The source rectangle keeps the middle 70% of the width and the upper 70% of the height: a
    // 200 by 300 texture is read from x 30, 140 wide and 210 high.
    DeckArt::Cover(rect, bust, Rect(0.15f * size.x, 0, 0.7f * size.x, 0.7f * size.y));
}

void DrawHeadings(const Rect& strip) {
    // The order must match the three Number calls in DrawOperator, which fill the same thirds.
    const std::array headings = {Textos::T(Readout::TabKeys[Readout::KdaTab]), L("NÍVEL", "LEVEL"),
                                 ToUpper(Textos::T("item.ouro"))};
    for (int i = 0; i < 3; ++i) {
        deck::Label(Third(strip, i), headings[i], 17,
                    {.face = Face::Bold, .color = DeckArt::Muted, .align = Align::MiddleCenter});
    }
}

struct BuildText {
    std::string text;
    gui::TextStyle style;
};

// Keeps the lines while a readable size holds them all; in a lower cell they run on.
BuildText FitBuildText(std::string_view lines, Vec2 room, Color ink) {
    // The style starts at the minimum size because the first test asks whether the separate lines
    // fit at all. The lambda holds fitted by reference, so each later call measures with the size
    // of that moment.
    BuildText fitted{.style = DeckArt::Type(BuildTextSize.minimum, {.color = ink, .wrap = true})};
    const auto fits = [&](std::string_view text) {
        return gui::TextHeight(text, fitted.style, room.x) <= room.y;
    };
    fitted.text = fits(lines) ? std::string(lines) : ReplaceAll(lines, "\n", " • ");
    // From the preferred size the text shrinks one step at a time until it fits. The minimum ends
    // the loop even when the text is still too tall, so the caller must cope with text higher than
    // its cell.
    fitted.style.size = BuildTextSize.preferred;
    while (fitted.style.size > BuildTextSize.minimum && !fits(fitted.text)) --fitted.style.size;
    return fitted;
}

constexpr float TabInset = 10;
constexpr Face TabFace = Face::Display;

struct TabStrip {
    // The array has one place for each tab key, so LayOutTabs must not be given more labels than
    // that.
    std::array<Rect, MatchBuildReadoutUI::TabKeys.size()> tabs;
    TextSize size;
};

// Tabs of one width, unless that shrinks a label below the smallest readable type, as a narrow
// window with an enlarged interface does: then a tab too narrow for its label at that type takes
// the width it needs there, and the others share the rest of the strip alike. Where the strip
// cannot hold them all at that type, the labels shrink further rather than be cut.
TabStrip LayOutTabs(const Rect& strip, float gap, int textSize,
                    std::span<const std::string> labels) {
    const auto count = static_cast<float>(labels.size());
    const float room = strip.width - gap * (count - 1);
    const int smallest = DeckFrame::SmallestReadableType();
    TabStrip laid{.size = {textSize, 12}};
    // Asks what size the label would get in a tab of the common width, inside the same insets that
    // DrawTabs leaves around it.
    const auto readable = [&](const std::string& label) {
        const Vec2 space(room / count - 2 * TabInset, strip.height);
        return deck::FittedStyle(label, space, laid.size, {.face = TabFace}).size >= smallest;
    };
    std::vector<float> widths(labels.size(), room / count);
    std::vector<float> needs;
    const gui::TextStyle type = DeckArt::Type(smallest, {.face = TabFace});
    for (const std::string& label : labels)
        needs.push_back(gui::TextWidth(label, type) + 2 * TabInset + 0.5f);
    // Widths become uneven only if some label would be too small and the strip can hold every
    // need. Otherwise the equal widths stand and labels may shrink to 12.
    if (!std::ranges::all_of(labels, readable) &&
        std::accumulate(needs.begin(), needs.end(), 0.0f) <= room) {
        // The share of those that need less, once those that need more have what they need.
        float share = room / count;
        // With a room of 300 and needs of 60, 95 and 140, the share goes from 100 to 80, then to
        // 65 once 95 no longer fits, giving widths of 65, 95 and 140. The share never grows, and
        // each pass that lowers it follows a need moving out of the sharing group, so one pass per
        // label is enough.
        for (std::size_t pass = 0; pass < labels.size(); ++pass) {
            float taken = 0;
            float sharing = 0;
            for (const float need : needs) {
                if (need > share) {
                    taken += need;
                } else {
                    ++sharing;
                }
            }
            // Guards the division when no tab is left to share.
            if (sharing > 0) share = (room - taken) / sharing;
        }
        std::ranges::transform(needs, widths.begin(),
                               [&](float need) { return std::max(need, share); });
        // The minimum must not exceed the preferred size: a textSize of 18 with a smallest
        // readable size of 20 gives 18 for both.
        laid.size = {textSize, std::min(textSize, smallest)};
    }
    Rect tab = strip.At(0, 0, 0, strip.height);
    // The step uses the width set in the iteration just finished, so tabs of unequal width still
    // stand one gap apart.
    for (std::size_t i = 0; i < labels.size(); ++i, tab.x += tab.width + gap) {
        tab.width = widths[i];
        laid.tabs[i] = tab;
    }
    return laid;
}

}  // namespace

void Page::DrawTabs(const Rect& strip, float gap, int textSize) {
    std::array<std::string, Readout::TabKeys.size()> labels;
    std::ranges::transform(Readout::TabKeys, labels.begin(),
                           [](std::string_view key) { return Textos::T(key); });
    const TabStrip laid = LayOutTabs(strip, gap, textSize, labels);
    for (int i = 0; i < std::ssize(labels); ++i) {
        const Rect& tab = laid.tabs[i];
        // Read before the button, so a clicked tab takes its selected look in the next pass.
        const bool selected = i == buildTab;
        // The button has no caption of its own; the label goes on top of it, in the size range
        // worked out for the strip as a whole.
        if (DeckArt::Button(tab, fmt::format("result-tab-{}", i), "", {.primary = selected}))
            buildTab = i;
        deck::Label(tab.Inset(TabInset, 0), labels[i], laid.size,
                    {.face = TabFace,
                     .color = selected ? DeckArt::SelectedInk : DeckArt::Ink,
                     .align = Align::MiddleCenter});
    }
}

void Page::DrawTeam(const Rect& area) {
    deck::Label(area.At(0, 0, area.width * 0.44f, 38), Textos::T("resultado.equipe"), {26, 18},
                {.face = Face::Bold, .color = DeckArt::Muted});
    const bool kda = buildTab == Readout::KdaTab;
    if (kda) {
        // Rows share the left edge and width of area, so the data area worked out from it has the
        // same columns as theirs.
        const Rect data = DataArea(area);
        DrawHeadings({data.x, area.y + metrics.headingsTop - 2, data.width, 22});
    }
    // Also keeps the pitch below from dividing by zero.
    if (squad.empty()) return;

    const float top = kda ? metrics.kdaRowsTop : metrics.rowsTop;
    // The added RowGap makes up for the last row having no gap after it. With a height of 592, a
    // top of 60 and five rows, the pitch is 108, each row is 100 high and the last ends exactly at
    // 592.
    const float pitch = (area.height - top + RowGap) / static_cast<float>(squad.size());
    for (int i = 0; i < std::ssize(squad); ++i) {
        DrawOperator(area.At(0, top + pitch * static_cast<float>(i), area.width, pitch - RowGap),
                     squad[i], i);
    }
}

float Page::NameWidth(float panelWidth) const {
    return std::min(panelWidth * metrics.nameShare, metrics.nameMaxWidth);
}

Rect Page::DataArea(const Rect& row) const {
    Rect data = row.Inset(metrics.nameLeft + NameWidth(row.width) + 18, metrics.dataMargin, 16,
                          metrics.dataMargin);
    // In a narrow row the insets can exceed the width, and later steps divide this width or
    // measure text in it.
    data.width = std::max(1.0f, data.width);
    return data;
}

void Page::DrawOperator(const Rect& row, const Operator& shown, int position) {
    const HeroFigures& hero = shown.hero;
    const bool selected = hero.id == selectedResultUnit;
    const Color ink = selected ? DeckArt::SelectedInk : DeckArt::Ink;
    deck::Plate(row, {.ochre = selected});
    DrawFace(row.At(8, 8, metrics.portraitWidth, row.height - 16), shown.portrait);

    // The five lane emblems follow one another in the glyph set.
    const Vec2 emblem = metrics.emblemSize;
    // The emblem follows the place in squad, not hero.role, so squad must come in the order of the
    // glyphs and hold no more than five.
    IndustrialGlyph::Draw(
        row.At(metrics.emblemLeft, (row.height - emblem.y) / 2, emblem.x, emblem.y),
        static_cast<Glyph>(static_cast<int>(Glyph::ArrowUp) + position), ink);

    // In a row too low for both lines they move up together, to its middle.
    const float nameWidth = NameWidth(row.width);
    const float middle =
        (metrics.nameTop + metrics.laneTop + metrics.laneHeight) / 2 + DescenderRoom;
    // With nameTop 18, laneTop 62 and laneHeight 34 the middle is 59, so a row 100 high lifts both
    // lines by 9 and a row of 118 or more leaves them in place.
    const float lift = std::max(0.0f, middle - row.height / 2);
    const Rect names = row.Moved(metrics.nameLeft, -lift);
    deck::Label(names.At(0, metrics.nameTop, nameWidth, metrics.nameHeight),
                NomeCurto(hero.name, "?"), metrics.nameSize,
                {.face = Face::Bold, .color = ink, .overflow = Overflow::Ellipsis});
    deck::Label(names.At(0, metrics.laneTop, nameWidth, metrics.laneHeight),
                NomeDaRota(ToString(hero.role)), metrics.laneSize, {.color = ink});

    Rect data = DataArea(row);
    const std::string level = ToUpper(Textos::T("hud.nivel", hero.level));
    if (buildTab == Readout::KdaTab) {
        Number(Third(data, 0), shown.kda, ink);
        Number(Third(data, 1), level, ink);
        Number(Third(data, 2), std::to_string(hero.credits), ink);
    } else {
        // The score takes the right 84 units, figures above and level below; the build gives up
        // 90, which leaves a gap of 6.
        if (metrics.scoreBesideBuild) {
            const Rect upper = data.At(data.width - 84, 0, 84, data.height / 2);
            Number(upper, shown.kda, ink);
            Number(upper.Moved(0, upper.height), level, ink);
            data.width = std::max(1.0f, data.width - 90);
        }
        DrawBuild(data, shown, ink);
    }

    const std::string control = fmt::format("result-operator-{}", hero.id);
    // The button covers the whole row. Its name holds the hero's id, so it stays with the hero if
    // the order changes.
    if (gui::Button(row, {.name = control})) selectedResultUnit = hero.id;
}

void Page::DrawBuild(const Rect& cell, const Operator& shown, Color ink) {
    if (buildTab == Readout::ItemsTab) {
        if (shown.items.empty())
            deck::Paragraph(cell, Textos::T("resultado.semItens"), 23, {.color = ink});
        return DrawItems(cell, shown.items);
    }

    // The numbers tab never gets here, so whatever is neither items nor modules is the triggers
    // tab.
    const auto recorded = Trim(buildTab == Readout::ModulesTab ? shown.modules : shown.triggers);
    const float width = std::max(1.0f, cell.width - 10);
    const auto [text, style] = FitBuildText(
        recorded.empty() ? Textos::T("approved.build.none") : recorded, {width, cell.height}, ink);
    // try_emplace starts a hero at the top the first time and afterwards returns the stored
    // position. The key is the hero alone, so the modules and triggers tabs share one position.
    DrawWholeLines(cell, width, text, style,
                   approvedDetailScrolls.try_emplace(shown.hero.id, 0, 0).first->second);
}

void Page::DrawItems(const Rect& cell, std::span<const ItemSlot> items) const {
    constexpr float Gap = 6;
    // The side is the largest that lets six slots and five gaps fit: a cell 300 wide gives 45,
    // while one 512 wide stops at 62.
    const float side =
        std::min({(cell.width - Gap * (ItemSlots - 1)) / ItemSlots, cell.height, 62.0f});
    const Vec2 size = metrics.badgeSize;
    Rect slot = cell.At(0, (cell.height - side) / 2, side, side);
    // Items past the sixth are left out, and the min keeps first() within the span when there are
    // fewer.
    for (const ItemSlot& item : items.first(std::min(items.size(), ItemSlots))) {
        deck::Plate(slot);
        DeckArt::Fit(slot.Inset(5), ArtCache::IconeItem(item.icon));
        const Rect badge = slot.At(side - size.x - 1, side - size.y - 1, size.x, size.y);
        deck::Rule(badge, BadgeColor);
        gui::Label(
            badge.Inset(1), fmt::format("T{}", item.tier),
            DeckArt::Type(metrics.badgeTextSize, {.face = Face::Bold, .align = Align::LowerRight}));
        gui::Tooltip(slot, item.name);
        slot.x += side + Gap;
    }
}

}  // namespace kvr::result
