// Where the parts of the queue window go: the catalogue, the inspected item, the queue and the
// footer. In a narrow window the item lies above the queue.
#include <algorithm>

#include "base/text.h"
#include "client/core/stores/catalogo_store.h"
#include "client/ui-toolkit/canvas/window_layout.h"
#include "client/ui-toolkit/command-deck/deck_frame.h"
#include "client/ui-toolkit/text/art_cache.h"
#include "platform/canvas/controls.h"
#include "platform/canvas/graphics.h"
#include "platform/gui/gui.h"
#include "platform/gui/text.h"
#include "platform/render/texture.h"

namespace kvr::window_layout {
namespace {

constexpr float WideFrom = 1400;
constexpr float RowIcon = 80;
constexpr float NoteBand = 40;  // at the foot of a row
constexpr std::string_view EntryButtons[] = {"UpButton", "DownButton", "DuplicateButton",
                                             "RemoveButton"};

const Texture* IconOf(const ItemDto* item) {
    return item ? ArtCache::IconeItem(item->Chave) : nullptr;
}

// The title is in capitals.
const ItemDto* ItemTitled(std::string_view title) {
    for (const ItemDto& item : CatalogoStore::Atual().Itens) {
        if (EqualsIgnoreCase(item.Nome, title)) return &item;
    }
    return nullptr;
}

// A queue entry reads as its position, two spaces and the name.
std::string_view WithoutPosition(std::string_view label) {
    const std::size_t digits = label.find_first_not_of("0123456789");
    const bool numbered = digits > 0 && digits < label.size() && label.substr(digits, 2) == "  ";
    return numbered ? label.substr(digits + 2) : label;
}

void ItemArt(Box parent, const Texture* texture, const Rect& bounds) {
    constexpr std::string_view Name = "ApprovedItemArt";
    if (!parent.Get() || (!texture && !parent.Get()->Find(Name))) return;
    canvas::Node& art = parent.Get()->GetOrAddChild(Name);
    art.SetActive(texture && bounds.height > 0);
    if (!art.ActiveSelf()) return;
    auto& image = art.GetOrAdd<canvas::RawImage>();
    image.texture = texture;
    image.pointerTarget = false;
    Box(&art).Place(gui::FitInside(bounds, Vec2(texture->Width(), texture->Height())));
}

// The icon, the name and the line under it, clear of `reserve` on the right. Returns the height.
float LayOutRow(Box row, std::string_view itemName, std::string_view note, float width,
                float reserve) {
    const Texture* icon = IconOf(CatalogoStore::Item(itemName));
    const float textX = icon ? 108 : 16;
    const float textWidth = std::max(90.0f, width - textX - reserve - 16);
    const float labelHeight = (row / "Label").PlaceText({textX, 16, textWidth, 56}, 4);
    const float height = labelHeight + 20 + NoteBand;
    (row / note).Place({textX, height - NoteBand, textWidth, 36});
    row.SetRowHeight(height);
    ItemArt(row, icon, {16, (height - RowIcon) / 2, RowIcon, RowIcon});
    return height;
}

std::vector<canvas::Node*> RowsOf(Box scroll) {
    const auto* view = scroll.Get() ? scroll.Get()->Get<canvas::ScrollView>() : nullptr;
    if (!view || !view->Content()) return {};
    std::vector<canvas::Node*> rows = view->Content()->Children();
    std::erase_if(rows, [](const canvas::Node* row) { return !row->Get<canvas::Text>("Label"); });
    return rows;
}

void LayOutCatalog(Box panel, const Rect& rect, float target) {
    panel.Place(rect);
    const float title = (panel / "CatalogTitle").PlaceText({16, 8, rect.width - 32, 74}, 16);
    const float width = rect.width - 16;
    const Box scroll = panel / "CatalogScroll";
    scroll.Place({8, title + 22, width, rect.height - title - 30});
    for (const Box row : RowsOf(scroll)) {
        const float height = LayOutRow(row, (row / "Label").Caption(), "Cost", width, target + 24);
        (row / "QuickAddButton")
            .Place({width - target - 12, (height - target) / 2, target, target});
    }
}

// A snug title takes only the lines that it needs, for a queue that is short of room.
void LayOutQueue(Box panel, const Rect& rect, float target, bool snug) {
    panel.Place(rect);
    const Box title = panel / "QueueTitle";
    float titleBottom = 78;
    if (snug) {
        titleBottom = 4 + title.PlaceText({16, 4, rect.width - 32, 40}, 4);
    } else {
        title.Place({16, 8, rect.width - 32, 70});
    }
    const float top = titleBottom + 8;
    const Rect view(8, top, rect.width - 16, rect.height - top - 8);
    const Box scroll = panel / "QueueScroll";
    scroll.Place(view);
    (panel / "EmptyQueueText").Place(view);

    const float side = std::max(60.0f, 0.64f * target);
    const float reserve = std::size(EntryButtons) * (side + 6) + 12;
    for (const Box row : RowsOf(scroll)) {
        const std::string_view name = WithoutPosition((row / "Label").Caption());
        const float height = LayOutRow(row, name, "Meta", view.width, reserve);
        float x = view.width - reserve;
        float y = (height - side) / 2;
        // In a narrow list the line under the name runs on beneath the buttons, which make way.
        const auto* meta = row.Get()->Get<canvas::Text>("Meta");
        if (meta && meta->PreferredWidth() > meta->Owner().Size().x) {
            y = std::min(y, height - NoteBand - side - 2);
        }
        for (const std::string_view button : EntryButtons) {
            (row / button).Place({x, y, side, side});
            x += side + 6;
        }
    }
}

void LayOutDetail(Box panel, const Rect& rect, float target) {
    constexpr float IconHeight = 176;
    const float width = rect.width - 32;
    const Box title = panel / "DetailTitle";
    const Texture* icon = IconOf(ItemTitled(title.Caption()));
    const Rect art(16, 82, width, icon ? IconHeight : 0);
    panel.Place(rect);
    title.Place({16, 8, width, 70});
    ItemArt(panel, icon, art);

    const float bodyHeight = std::max(70.0f, rect.height - art.Bottom() - target - 32);
    (panel / "DetailBodyViewport").Place({16, art.Bottom(), width, bodyHeight});
    const Box body = panel / "DetailBodyViewport/DetailBody";
    body.SetHeight(std::max(180.0f, body.TextHeight() + 12));
    (panel / "AddSelectedButton").Place({16, rect.height - target - 16, width, target});
}

// The lines of an item's description that a card above the queue keeps in view: the heading line,
// its attributes and its components.
constexpr int DescriptionLines = 7;

const canvas::Text* TextOf(Box box) {
    return box.Get() ? box.Get()->Get<canvas::Text>() : nullptr;
}

float DescriptionHeight(Box body) {
    const canvas::Text* text = TextOf(body);
    if (!text) return 0;
    std::string lines(DescriptionLines - 1, '\n');
    return gui::TextHeight(lines, text->style, 1000);
}

// The width of a text's widest word, for a box that should break it only between words; a line
// may end after a hyphen too.
float WidestWord(Box box) {
    const canvas::Text* text = TextOf(box);
    if (!text) return 0;
    const std::string_view all = text->text;
    float widest = 0;
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = std::min(all.find_first_of(" -", start), all.size());
        widest = std::max(widest, gui::TextWidth(all.substr(start, end + 1 - start), text->style));
        start = end + 1;
    }
    return widest;
}

// The width of the first line of a text.
float FirstLineWidth(Box box) {
    const canvas::Text* text = TextOf(box);
    if (!text) return 0;
    return gui::TextWidth(std::string_view(text->text).substr(0, text->text.find('\n')),
                          text->style);
}

// A card above the queue, low enough to leave the queue room: the name, the picture and ADD stand
// in a strip beside the description, which has the card's whole height. The strip is as wide as
// the name's widest word and ADD's caption need, and leaves the description's first line whole
// where it can.
void LayOutDetailBeside(Box panel, const Rect& rect, float target) {
    constexpr float Margin = 6;
    constexpr float Rims = 2 * 8 + 8;  // a button's plate on either side of its caption, and room
    const float width = rect.width - 32;
    const Box title = panel / "DetailTitle";
    const Box add = panel / "AddSelectedButton";
    const Box body = panel / "DetailBodyViewport/DetailBody";
    const float least = std::max(WidestWord(title), FirstLineWidth(add / "Label") + Rims) + 1;
    const float even =
        std::min(Clamp(0.3f * width, 200, 260), width - 16 - FirstLineWidth(body) - 1);
    const float strip = std::min(std::max(least, even), 0.5f * width);
    const Texture* icon = IconOf(ItemTitled(title.Caption()));
    panel.Place(rect);
    const float titleBottom = Margin + title.PlaceText({16, Margin, strip, 50}, 8);
    const float addTop = rect.height - target - Margin - 4;
    add.Place({16, addTop, strip, target});
    const float room = addTop - titleBottom - 8;
    ItemArt(panel, icon, {16, titleBottom, strip, icon && room >= 40 ? room : 0});

    const Rect view(32 + strip, Margin, width - strip - 16, rect.height - 2 * Margin);
    (panel / "DetailBodyViewport").Place(view);
    body.SetHeight(std::max(view.height, body.TextHeight() + 12));
}

// In a narrow window the item's card lies above the queue, which has the rest of the height and
// scrolls by itself. Only where that would leave the queue less than a whole entry do the two
// scroll together.
void LayOutStack(Box viewport, const Rect& rect, const Metrics& at) {
    constexpr float ShortestQueue = 200;  // the title and one entry
    const Box content = viewport / "RightContent";
    const Box detail = content / "DetailPanel";
    const float cardHeight = DescriptionHeight(detail / "DetailBodyViewport/DetailBody") + 12;
    const float height = std::max(rect.height, cardHeight + 16 + ShortestQueue);
    viewport.Place(rect);
    content.SetHeight(height);
    LayOutDetailBeside(detail, {0, 0, rect.width, cardHeight}, at.target);
    LayOutQueue(content / "QueuePanel",
                Rect(0, cardHeight + 16, rect.width, height - cardHeight - 16), at.target, true);
}

void LayOutRightSide(Box viewport, const Rect& rect, const Metrics& at) {
    if (at.w < WideFrom) return LayOutStack(viewport, rect, at);
    const Rect card(0, 0, Clamp(0.25f * at.w, 350, 450), rect.height);
    const Rect queue = Rect(0, 0, rect.width, rect.height).Inset(card.width + 16, 0, 0, 0);
    viewport.Place(rect);
    const Box content = viewport / "RightContent";
    content.SetHeight(rect.height);
    LayOutDetail(content / "DetailPanel", card, at.target);
    LayOutQueue(content / "QueuePanel", queue, at.target, false);
}

// Whether each line but the last of the text, wrapped in that width, ends at a separator.
bool BreaksAtSeparators(const canvas::Text& text, float width) {
    gui::TextStyle style = text.style;
    style.wrap = true;
    const gui::TextLayout layout = gui::LayOutText({0, 0, width, 1000}, text.text, style);
    for (std::size_t line = 0; line + 1 < layout.lines.size(); ++line) {
        if (!layout.lines[line].text.ends_with('|')) return false;
    }
    return true;
}

// The widest width up to `room` in which a text of parts such as "QUEUE 2  |  COST 600" wraps only
// after a "|", so that no figure is parted from its name; `room` when it fits on one line, or when
// a part is wider than that.
float SeparatedWidth(const canvas::Text& text, float room) {
    if (text.PreferredWidth() <= room) return room;
    const std::string_view all = text.text;
    std::vector<std::size_t> starts{0};
    std::vector<std::size_t> ends;
    for (std::size_t bar = all.find('|'); bar != std::string_view::npos;
         bar = all.find('|', bar + 1)) {
        ends.push_back(bar + 1);
        starts.push_back(std::min(all.size(), all.find_first_not_of(' ', bar + 1)));
    }
    ends.push_back(all.size());
    float best = 0;
    for (const std::size_t start : starts) {
        for (const std::size_t end : ends) {
            if (end <= start) continue;
            const float width = gui::TextWidth(all.substr(start, end - start), text.style) + 1;
            if (width <= room && width > best && BreaksAtSeparators(text, width)) best = width;
        }
    }
    return best > 0 ? best : room;
}

// Returns the footer's height. The summary on one line and both lines of the comparison just fill
// the band, and a notice under them scrolls; a summary that wraps in a narrow window makes the
// band taller, so that the comparison is never pushed out of sight. At 16:9 and wider the band
// keeps its height and what does not fit in it scrolls.
float LayOutFooter(Box footer, const Metrics& at) {
    constexpr float SummaryLine = 38;
    constexpr float UndoWidth = 156;
    constexpr float ToastRoom = UndoWidth + 230;  // for a toast on three lines beside UNDO
    const float applyWidth = Clamp(0.25f * at.w, 280, 400);
    const float shared = at.w - applyWidth - 64;
    const Box reading = footer / "FooterReadingViewport/FooterReadingContent";
    // In a window narrower than 16:9 the summary takes from the toast what it needs to stay on one
    // line, while the toast can spare it.
    const auto* summaryText = (reading / "SummaryText").Get();
    const bool narrow = DeckFrame::Narrow();
    const float summaryWidth = summaryText && summaryText->Get<canvas::Text>() && narrow
                                   ? summaryText->Get<canvas::Text>()->PreferredWidth() + 1
                                   : 0;
    const float even = 0.48f * shared;
    const float readWidth = std::max(even, std::min(summaryWidth, shared - ToastRoom));
    const float warnWidth = readWidth > even ? shared - readWidth : 0.52f * shared;

    // There it wraps, when it must, between its parts.
    const float summaryBox =
        summaryWidth > 0 ? SeparatedWidth(*summaryText->Get<canvas::Text>(), readWidth) : readWidth;
    const float summary = (reading / "SummaryText").PlaceText({0, 0, summaryBox, SummaryLine}, 0);
    const float comparison = (reading / "ComparisonText").PlaceText({0, summary, readWidth, 0}, 0);
    reading.SetHeight(summary + comparison);
    const float comparisonRoom = at.Footer() - 16 - SummaryLine;
    const float height =
        narrow ? std::max(at.Footer(), summary + std::min(comparison, comparisonRoom) + 16)
               : at.Footer();
    footer.Place({0, at.h - height, at.w, height});
    (footer / "FooterReadingViewport").Place({16, 8, readWidth, height - 16});

    (footer / "WarningText").Place({readWidth + 32, 8, warnWidth, height - 16});
    (footer / "ApplyButton").Place({at.w - applyWidth - 12, 16, applyWidth, at.target});
    const Box toast = footer / "ToastPanel";
    toast.Place({readWidth + 24, 4, warnWidth + 16, height - 8});
    (toast / "ToastText").Place({12, 0, warnWidth - UndoWidth - 8, height - 8});
    (toast / "UndoButton").Place({warnWidth + 4 - UndoWidth, 12, UndoWidth, at.target});
    return height;
}

}  // namespace

void QueueLayout(Box window, const Metrics& at) {
    const float footer = LayOutFooter(window / "Footer", at);
    const Rect body = at.Body().Inset(0, 0, 0, footer - at.Footer());
    // Never so narrow that a row's name would break inside a word beside its quick-add button.
    constexpr float ThinnestCatalog = 400;
    const Rect catalog = body.At(0, 0, Clamp(0.33f * at.w, ThinnestCatalog, 550), body.height);
    LayOutCatalog(window / "CatalogPanel", catalog, at.target);
    LayOutRightSide(window / "RightViewport", body.Inset(catalog.width + 24, 0, 0, 0), at);
}

}  // namespace kvr::window_layout
