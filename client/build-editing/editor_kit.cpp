/*
 * Turns build data into short texts and draws the small parts that editor screens repeat. The text
 * helpers take their words from Textos and their sums from CatalogoStore, so a result depends on
 * the state of both at the time of the call. The drawing helpers settle a style and pass it to the
 * deck functions; the two control functions share RowControl and return what deck::Button returns.
 * Nothing here keeps state between calls.
 */
#include "client/build-editing/editor_kit.h"

#include <fmt/core.h>

#include "base/text.h"
#include "client/core/stores/catalogo_store.h"
#include "client/ui-toolkit/command-deck/deck_frame.h"
#include "client/ui-toolkit/text/textos.h"

namespace kvr::editor {
namespace {

bool RowControl(const Rect& rect, std::string_view id, std::string_view text, bool enabled,
                TextSize size, Color disabledInk) {
    return deck::Button(
        rect, id, text,
        {.enabled = enabled,
         .caption = {.size = size, .face = Face::Bold, .margin = 8},
         .dimming = {.plate = {0.6f, 0.6f, 0.56f}, .coreExposure = 0.42f, .ink = disabledInk},
         .materialScale = InnerPlateScale});
}

}  // namespace

std::string ControlName(std::string_view group, int index) {
    return ControlName(group, std::to_string(index));
}

std::string ControlName(std::string_view group, std::string_view member) {
    return fmt::format("{}-{}", group, member);
}

const std::string& NomeDaBuild(const BuildSalvaDto& build) {
    return build.Kind == BuildKind::Automatic ? Textos::T("editor.deck.default") : build.Nome;
}

std::string Price(int cost) {
    return fmt::format("{} {}", cost, Textos::T("item.ouro"));
}

std::string QueueCost(const std::vector<std::string>& queue) {
    return GroupThousands(CatalogoStore::CustoDaFila(queue), L(".", ",").front());
}

// Measures the whole paragraph and the same text without its last word at ever smaller widths.
// When both are equally high, the last word adds no line of its own. A width of 500 is tried at
// 500, 490, 480 and so on while it stays above 400; if no try fits, the full width comes back.
float WidthKeepingTheTail(std::string_view text, int size, float width) {
    constexpr std::size_t LongestTail = 3;  // graphemes
    constexpr float NarrowestShare = 0.8f;  // of the width, the least that it tries
    constexpr float Step = 0.02f;
    const std::size_t space = text.rfind(' ');
    if (!DeckFrame::Narrow() || space == std::string_view::npos ||
        Graphemes(text.substr(space + 1)).size() > LongestTail) {
        return width;
    }
    const std::string_view head = text.substr(0, space);
    const float height = deck::ParagraphHeight(width, text, size);
    for (float narrower = width; narrower > NarrowestShare * width; narrower -= Step * width) {
        const float whole = deck::ParagraphHeight(narrower, text, size);
        // The first test refuses a width that would cost an extra line, the second one that leaves
        // the last word alone.
        if (whole <= height && whole <= deck::ParagraphHeight(narrower, head, size)) {
            return narrower;
        }
    }
    return width;
}

// A text without a full stop comes back whole and untrimmed.
std::string PrimeiraFrase(std::string_view text) {
    const std::size_t stop = text.find('.');
    return stop == std::string_view::npos ? std::string(text) : Trim(text.substr(0, stop + 1));
}

void EditorText(const Rect& rect, std::string_view text, TextSize size, LabelStyle style) {
    style.overflow = Overflow::Wrap;
    style.fitHeight = true;
    deck::Label(rect, text, size, style);
}

// The colour in the caller's style is overwritten: bold text gets Ink, other faces Muted.
void EditorElided(const Rect& rect, std::string_view name, TextSize size, LabelStyle style) {
    style.overflow = Overflow::Ellipsis;
    style.color = style.face == Face::Bold ? DeckArt::Ink : DeckArt::Muted;
    deck::Label(rect, name, size, style);
}

void Hint(const Rect& rect, std::string_view textKey, TextSize size) {
    EditorText(rect, Textos::T(textKey), size,
               {.color = DeckArt::Muted, .align = Align::MiddleCenter});
}

void ReadableRow(const Rect& row, bool beingRead) {
    deck::Plate(row, {.ochre = beingRead,
                      .materialScale = InnerPlateScale,
                      .coreExposure = beingRead ? 0.1f : 1});
}

// A side of 60 in a row 100 high starts 20 below the row's top.
Rect SquareIn(const Rect& row, float left, float side) {
    return row.At(left, (row.height - side) / 2, side, side);
}

bool EditorModuloControle(const Rect& rect, std::string_view id, std::string_view text,
                          bool enabled) {
    return RowControl(rect, id, text, enabled, {46, 36}, {0.46f, 0.46f, 0.42f});
}

bool EditorEquipamentoControle(const Rect& rect, std::string_view id, std::string_view text,
                               bool enabled) {
    return RowControl(rect, id, text, enabled, {26, 18}, DeckArt::Muted);
}

}  // namespace kvr::editor
