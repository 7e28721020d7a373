// The operator tab: the lane's operators, and the sheet and figure of the chosen one.
#include <algorithm>
#include <utility>
#include <vector>

#include "base/text.h"
#include "client/build-editing/build_editor_ui.h"
#include "client/build-editing/editor_kit.h"
#include "client/core/stores/catalogo_store.h"
#include "client/core/stores/progression_system.h"
#include "client/ui-toolkit/command-deck/deck_frame.h"
#include "client/ui-toolkit/command-deck/readable_type.h"
#include "client/ui-toolkit/text/art_cache.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/vocabulary.h"

namespace kvr {
namespace {

using namespace editor;

constexpr Color RuleInk{0.42f, 0.43f, 0.4f};
constexpr int OperatorsInView = 4;
constexpr int DescriptionSize = 24;
constexpr int KitHeadingSize = 32;
constexpr float CardTextLeft = 108;
constexpr float CardTextMargins = 130;
constexpr float RoundingSlack = 0.5f;

struct OperatorSheet {
    std::vector<Rect> cards;
    float height = 0;
};

// True when it is clicked.
bool DrawOperatorRow(const Rect& row, const OperadorDto& candidate, bool chosen) {
    deck::Plate(row, {.ochre = chosen, .materialScale = InnerPlateScale});
    if (chosen) deck::Highlight(row);
    const Rect picture = row.At(10, 8, std::min(0.34f * row.width, 136.0f), row.height - 16);
    deck::Portrait(picture, deck::PortraitOf(candidate), deck::Framing::Chest);

    const bool usable = ProgressionSystem::IsHeroUnlocked(candidate.Id);
    const std::string_view state = chosen   ? "editor.deck.selected"
                                   : usable ? "editor.deck.available"
                                            : "editor.deck.locked";
    const Rect lines = row.Inset(picture.width + 38, 0, 14, 0);
    EditorText(lines.At(0, 12, lines.width, 0.42f * row.height), NomeCurto(candidate.Nome),
               {36, 26},
               {.face = Face::Bold, .color = chosen ? DeckArt::SelectedInk : DeckArt::Ink});
    EditorText(lines.At(0, 0.52f * row.height, lines.width, 0.36f * row.height), Textos::T(state),
               {26, 20}, {.color = chosen ? DeckArt::SelectedInk : DeckArt::Muted});
    return DeckControls::Select(row, ControlName("editor-operator", candidate.Id), usable);
}

void DrawOperatorHeading(const Rect& panel, const OperadorDto& shown) {
    const Rect inner = panel.Inset(22, 0);
    EditorText(inner.At(0, 8, panel.width - 190, 58), ToUpper(NomeCurto(shown.Nome)), {58, 36},
               {.face = Face::Display});
    // A motto too long to stand beside the paging buttons moves down and passes under them.
    const Rect beside = inner.At(0, 66, panel.width - 184, 32);
    const bool fits =
        gui::TextWidth(shown.Lore, DeckArt::Type(24, {.face = Face::Bold})) <= beside.width;
    const Rect motto = fits ? beside : inner.At(0, 82, inner.width, 27);
    EditorElided(motto, shown.Lore, fits ? TextSize(30, 24) : TextSize(22, 18),
                 {.face = Face::Bold});
    // A window narrower than 16:9 lets the corporation and the attributes shrink further.
    constexpr int WideCorporationFloor = 22;
    constexpr int NarrowCorporationFloor = 20;
    const bool narrow = DeckFrame::Narrow();
    EditorText(Rect::FromEdges(inner.x, motto.Bottom() - 2, inner.Right(), inner.y + 133),
               shown.Corporacao + " / " + shown.Subtipo,
               {26, narrow ? NarrowCorporationFloor : WideCorporationFloor},
               {.color = DeckArt::Muted});
    deck::Rule(inner.At(0, 134, inner.width, 2), RuleInk);
}

void DrawAbilityCard(const Rect& card, const HabilidadeDto& ability) {
    deck::Plate(card.Inset(4, 0), {.materialScale = InnerPlateScale});
    DeckControls::Icon(card.At(16, 14, 78, 78), ArtCache::IconeHabilidade(ability.Chave));

    const Rect line = card.At(CardTextLeft, 8, card.width - CardTextMargins, 34);
    const float costWidth = ability.CustoDeCarga > 0 ? 100 : 0;
    // A narrow window shrinks a long name until it meets the cost; keep them apart.
    constexpr float NarrowGap = 14;
    const float gap = costWidth > 0 && DeckFrame::Narrow() ? NarrowGap : 0;
    deck::Label(line.Inset(0, 0, costWidth + gap, 0),
                ability.Ultimate ? Textos::T("hab.ult") + ability.Nome : ability.Nome, {28, 20},
                {.face = Face::Display, .overflow = Overflow::Ellipsis});
    if (costWidth > 0) {
        EditorText(line.Inset(line.width - costWidth, 0, 0, 0),
                   Textos::T("editor.deck.chargeCost", ability.CustoDeCarga), {22, 16},
                   {.face = Face::Bold, .color = DeckArt::Muted, .align = Align::MiddleRight});
    }
    deck::Paragraph(line.Moved(0, 34), ability.Descricao, DescriptionSize);
}

bool CutByTop(const Rect& card, const Rect& window) {
    return card.y < window.y - RoundingSlack;
}

bool CutByBottom(const Rect& card, const Rect& window) {
    return card.Bottom() > window.Bottom() + RoundingSlack;
}

// The gaps of the sheet's lower half, which a window that would scroll it by less than a line
// narrows so that it fits instead.
struct SheetGaps {
    float afterRole = 12;
    float underHeading = 44;
    float betweenCards = 10;
    float foot = 6;
};

constexpr SheetGaps TightGaps{.afterRole = 4, .underHeading = 40, .betweenCards = 4, .foot = 2};

SheetGaps Tightened(float by, std::size_t cards) {
    constexpr SheetGaps loose;
    const float slack =
        loose.afterRole - TightGaps.afterRole + loose.underHeading - TightGaps.underHeading +
        (loose.betweenCards - TightGaps.betweenCards) * cards + loose.foot - TightGaps.foot;
    const float t = std::clamp(by / slack, 0.0f, 1.0f);
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {.afterRole = mix(loose.afterRole, TightGaps.afterRole),
            .underHeading = mix(loose.underHeading, TightGaps.underHeading),
            .betweenCards = mix(loose.betweenCards, TightGaps.betweenCards),
            .foot = mix(loose.foot, TightGaps.foot)};
}

float CardHeight(float width, const HabilidadeDto& ability) {
    return std::max(
        100.0f,
        deck::ParagraphHeight(width - CardTextMargins, ability.Descricao, DescriptionSize) + 48);
}

float SheetHeight(float width, const OperadorDto& shown, const SheetGaps& gaps) {
    float y = 114 + deck::ParagraphHeight(width - 20, shown.Funcao, 22) + gaps.afterRole +
              gaps.underHeading;
    for (const HabilidadeDto& ability : shown.Kit)
        y += CardHeight(width, ability) + gaps.betweenCards;
    return y + gaps.foot;
}

// Whether the sheet with its usual gaps shows at least one of its cards whole in `window`.
bool ShowsACardWhole(const Rect& window, const OperadorDto& shown) {
    constexpr SheetGaps gaps;
    float y = 114 + deck::ParagraphHeight(window.width - 20, shown.Funcao, 22) + gaps.afterRole +
              gaps.underHeading;
    for (const HabilidadeDto& ability : shown.Kit) {
        const Rect card(0, y, window.width, CardHeight(window.width, ability));
        if (!CutByTop(card, window) && !CutByBottom(card, window)) return true;
        y = card.Bottom() + gaps.betweenCards;
    }
    return shown.Kit.empty();
}

// A sheet that would overrun its window by less than a line of its largest type, the kit's
// heading, closes its gaps to fit; where they are too few, its foot grows until the window scrolls
// by a whole line. Either way no text is cut by a sliver.
SheetGaps GapsFor(const Rect& window, const OperadorDto& shown) {
    constexpr SheetGaps loose;
    const float over = SheetHeight(window.width, shown, loose) - window.height;
    if (over <= 0 || !LessThanALine(over, KitHeadingSize)) return loose;
    const SheetGaps tight = Tightened(over, shown.Kit.size());
    if (SheetHeight(window.width, shown, tight) <= window.height + RoundingSlack) return tight;
    SheetGaps footed = loose;
    footed.foot += LineSpacing * KitHeadingSize - over + RoundingSlack;
    return footed;
}

// Leaves out the cards that `window` would cut, unless they could never be whole in it or
// `showCut` asks for them cut.
OperatorSheet DrawOperatorSheet(const Rect& window, const OperadorDto& shown, bool showCut) {
    const SheetGaps gaps = GapsFor(window, shown);
    const float column = (window.width - 36) / 2;
    // A window narrower than 16:9 lets the attributes shrink further.
    constexpr int WideAttributeFloor = 20;
    constexpr int NarrowAttributeFloor = 16;
    const int smallestLabel = DeckFrame::Narrow() ? NarrowAttributeFloor : WideAttributeFloor;
    deck::AttributeGrid(
        {10, 4}, shown,
        {.cell = {column, 32}, .pitch = {column + 16, 30}, .labelSize = {24, smallestLabel}});
    const float textWidth = window.width - 20;
    deck::Rule({10, 102, textWidth, 2}, RuleInk);
    float y = 114;
    y += deck::Paragraph({10, y, textWidth, 0}, shown.Funcao, 22) + gaps.afterRole;
    EditorText({10, y, textWidth, 40}, Textos::T("editor.deck.kit"), {KitHeadingSize, 26},
               {.face = Face::Display});
    y += gaps.underHeading;

    std::vector<Rect> cards;
    for (const HabilidadeDto& ability : shown.Kit) {
        const Rect& card =
            cards.emplace_back(0, y, window.width, CardHeight(window.width, ability));
        const bool whole = !CutByTop(card, window) && !CutByBottom(card, window);
        if (whole || showCut || card.height > window.height) DrawAbilityCard(card, ability);
        y = card.Bottom() + gaps.betweenCards;
    }
    return {.cards = std::move(cards), .height = y + gaps.foot};
}

// A page stops short where it would pass over a card that has not been shown whole.
float NextPageTop(const Rect& window, float page, const std::vector<Rect>& cards) {
    float top = window.y + page;
    for (const Rect& card : cards) {
        if (CutByBottom(card, window) && card.y > window.y + RoundingSlack) {
            top = std::min(top, card.y);
        }
    }
    return top;
}

float PreviousPageTop(const Rect& window, float page, const std::vector<Rect>& cards) {
    float top = window.y - page;
    for (const Rect& card : cards) {
        if (CutByTop(card, window) && card.Bottom() < window.Bottom() - RoundingSlack) {
            top = std::max(top, card.Bottom() - window.height);
        }
    }
    return top;
}

}  // namespace

void BuildEditorUI::EditorOperadorConteudo(const Rect& area) {
    const Rect list = area.At(0, 0, 0.275f * area.width, area.height);
    // In a narrow window the figure gives way: the sheet keeps the width that it has at the wide
    // aspect, so that its paragraphs do not grow so tall that the kit falls out of view, and takes
    // a little more of what is missing for the longest names of abilities.
    constexpr float SheetShare = 0.33f;
    constexpr float NamesShare = 0.15f;
    const float shortOfWide = DeckFrame::ShortOfWide(deck.Scale());
    const float sheetWidth = SheetShare * (area.width + shortOfWide) + NamesShare * shortOfWide;
    const Rect detail = area.At(list.width + 16, 0, sheetWidth, area.height);
    const OperadorDto* shown = OperadorAtual();
    if (shown)
        deck::Portrait(area.Inset(detail.Right() - area.x, 0, 0, 0), deck::PortraitOf(*shown));
    DrawOperatorList(list);
    if (shown) DrawOperatorDetail(detail, *shown);
}

void BuildEditorUI::DrawOperatorList(const Rect& area) {
    const std::vector<const OperadorDto*> operators = CatalogoStore::OperadoresDa(rota);
    const float pitch = (area.height - 90) / OperatorsInView;
    const Rect list = deck.Scroll(
        area, scrollPrincipal, pitch * operators.size(), "editor-operators",
        {.title = Textos::T("editor.deck.operators", operators.size()), .titleFont = 28});
    Rect row(0, 5, list.width, pitch - 10);
    for (const OperadorDto* candidate : operators) {
        if (DrawOperatorRow(row, *candidate, candidate->Id == operador)) {
            operador = candidate->Id;
            OpenBuild(*PerfilDto::BuildPadrao(operador));
            Aplicar();
            scrollDetalhe = Vec2(0);
        }
        row.y += pitch;
    }
    deck.EndScroll();
}

void BuildEditorUI::DrawOperatorDetail(const Rect& panel, const OperadorDto& shown) {
    using Page = DeckControls::Page;
    deck::Plate(panel);
    DrawOperatorHeading(panel, shown);
    const Rect content =
        deck.Scroll(panel.Inset(0, 142, 0, 0), scrollDetalhe, alturaDetalhe,
                    "editor-operator-detail", {.paging = false, .headerless = true});
    const Rect window(0, scrollDetalhe.y, content.width, panel.height - 166);
    // A window narrower than 16:9 has too little height for a heading over an empty box. A view
    // too short for any whole card, as an enlarged interface leaves even a wide window, shows the
    // kit under its heading cut too.
    const OperatorSheet sheet =
        DrawOperatorSheet(window, shown, DeckFrame::Narrow() || !ShowsACardWhole(window, shown));
    alturaDetalhe = sheet.height;
    deck.EndScroll();

    const Rect next = panel.At(panel.width - 78, 14, 70, 70);
    const float page = 0.65f * panel.height;
    if (deck.Paging(next.Moved(-78, 0), "editor-operator-detail-previous", Page::Previous,
                    window.y > 0)) {
        scrollDetalhe.y = PreviousPageTop(window, page, sheet.cards);
    }
    if (deck.Paging(next, "editor-operator-detail-next", Page::Next,
                    window.y < alturaDetalhe - (panel.height - 152))) {
        scrollDetalhe.y = NextPageTop(window, page, sheet.cards);
    }
}

}  // namespace kvr
