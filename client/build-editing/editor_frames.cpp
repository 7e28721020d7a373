// What surrounds the editor's tabs. The first three have the approved frame; the others, the
// protected-build notice and the legacy build list have the generic one.
#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

#include "base/text.h"
#include "client/build-editing/build_editor_ui.h"
#include "client/build-editing/editor_kit.h"
#include "client/core/stores/product_telemetry.h"
#include "client/ui-toolkit/command-deck/deck_frame.h"
#include "client/ui-toolkit/text/art_cache.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/vocabulary.h"

namespace kvr {
namespace {

using namespace editor;

// Indexed by the number of an Aba, which both strips compare with the position of a tab and pass
// to TrocarAba. A reordering here has to go with one of the enum.
constexpr std::array<std::string_view, BuildEditorUI::TabCount> TabKeys = {
    "aba.operador",       "aba.modulos",          "aba.equipamentos", "aba.personalidade",
    "editor.deck.phases", "editor.deck.strategy", "aba.protocolo"};

// Both strips use this gap. The approved one also counts it inside a fixed 72, which has to change
// with it.
constexpr float TabGap = 8;

using TabWidths = std::array<float, BuildEditorUI::TabCount>;

// Measuring and drawing both take the caption from here, so the widths are those of the upper-case
// text that is shown.
std::string TabCaption(int index) {
    return ToUpper(Textos::T(TabKeys[index]));
}

// Each width is the caption's own plus the padding, but no less than `least`. With a padding of 42
// and a least of 80, a caption 100 wide gets 142 and one 20 wide gets 80.
TabWidths MeasureTabs(int fontSize, Face face, float padding, float least = 0) {
    const gui::TextStyle type = DeckArt::Type(fontSize, {.face = face});
    TabWidths widths;
    for (int i = 0; i < BuildEditorUI::TabCount; ++i) {
        widths[i] = std::max(least, gui::TextWidth(TabCaption(i), type) + padding);
    }
    return widths;
}

// A count of 0 gives 0, and TabCount gives the whole sum without gaps.
float SumOfFirst(const TabWidths& widths, int count) {
    return std::accumulate(widths.begin(), widths.begin() + count, 0.0f);
}

// The flag read here also decides what the library button does in both headers, so caption and
// effect change together.
const std::string& LibraryCaption() {
    return Textos::T(ProductFeatureFlags::BuildStableIdsV1() ? "editor.deck.library"
                                                             : "editor.deck.builds");
}

bool BackButton(const Rect& rect) {
    return DeckControls::Button(rect, "editor-back", Textos::T("editor.deck.back"),
                                {.icon = CommandIcon::Arrow});
}

}  // namespace

void BuildEditorUI::DrawIdentity(const Rect& title, TextSize titleSize, const Rect& line,
                                 TextSize lineSize) {
    const OperadorDto* shown = OperadorAtual();
    // Without an operator the word from the operator tab stands in for the name.
    const std::string name = shown ? NomeCurto(shown->Nome) : Textos::T("aba.operador");
    EditorText(title, name + " / " + NomeDaRota(rota), titleSize, {.face = Face::Bold});

    // A current build has to exist by now, for it is read without a test.
    const BuildRef build = BuildAtual();
    const std::string& kind = Textos::T(
        build->Kind == BuildKind::Automatic ? "editor.deck.automatic" : "editor.deck.custom");
    EditorElided(line, NomeDaBuild(*build), lineSize, {.suffix = " · " + kind});
}

bool BuildEditorUI::DrawApprovedFrame(const Rect& page) {
    // A tab chosen in this pass may need the other frame, so it waits for the next pass.
    const Aba drawn = aba;
    // On a page 1000 high the footer starts at 900 and the content runs from 192, which is 16
    // below the tab strip, to 884, which is 16 above the footer.
    const Rect footer = page.Inset(0, page.height - 100, 0, 0);
    const Rect content = page.Inset(0, 192, 0, footer.height + 16);

    const bool back = DrawApprovedHeader(page.At(0, 0, page.width, 84));
    EditorAbasAprovadas(page.At(0, 96, page.width, 80));
    if (drawn == Aba::Operador) {
        EditorOperadorConteudo(content);
    } else if (drawn == Aba::Modulos) {
        EditorModuloConteudo(content, *BuildAtual());
    } else {
        EditorEquipamentoConteudo(content, *BuildAtual());
    }
    // The footer call stands first because `||` stops at the first true operand: with `back` in
    // front, a press on it would skip drawing the footer for that pass.
    return DrawApprovedFooter(footer) || back;
}

bool BuildEditorUI::DrawApprovedHeader(const Rect& header) {
    const bool back = BackButton(header.At(0, 0, 196, header.height));
    const Rect library = header.Inset(header.width - 268, 0, 0, 0);

    // A window narrower than 16:9 leaves the modules' plate too short for a build's name beside the
    // portrait, so there it spans to the library as the gear's does.
    const bool spanning = aba == Aba::Equipamentos || (aba == Aba::Modulos && DeckFrame::Narrow());
    // The 488 is the plate's left edge at 208, the library's 268 and a gap of 12. In a header 1600
    // wide, a spanning plate is 1112 wide and ends at 1320, with the library at 1332. A plate that
    // does not span stops at 510 there, since 36% would be 576.
    const float plateWidth = spanning ? header.width - 488 : std::min(0.36f * header.width, 510.0f);
    const Rect plate = header.At(208, 0, plateWidth, header.height);
    deck::Plate(plate, {.materialScale = InnerPlateScale});
    Rect lines = plate.Inset(22, 0);
    if (aba != Aba::Operador) {
        // The text starts 20 past the portrait, which ends at 148, and keeps 22 free on the right.
        // The operator tab has no portrait here, so its text starts at 22.
        lines = plate.At(168, 0, std::min(plate.width - 190, 400.0f), plate.height);
        if (const OperadorDto* shown = OperadorAtual()) {
            deck::Portrait(plate.At(6, 6, 142, 72), deck::PortraitOf(*shown),
                           deck::Framing::Banner);
        }
    }
    DrawIdentity(lines.At(0, 4, lines.width, 46), {40, 26}, lines.At(0, 45, lines.width, 31),
                 {26, 20});
    // Only a wide plate has room for this label, which ends 24 before the right edge. A spanning
    // plate has it in a header 1600 wide, where it measures 1112, but not in one 1300 wide, where
    // it measures 812.
    if (spanning && plate.width > 850) {
        EditorText(plate.At(plate.width - 390, 16, 366, 54), "KARVU VELLOMAR", {26, 20},
                   {.face = Face::Bold, .color = DeckArt::Muted, .align = Align::MiddleCenter});
    }

    // The conditional picks which of the two flags is set. This frame only ever turns the legacy
    // list on; the generic header is the one that can also turn it off.
    if (deck::Button(library, "editor-library", LibraryCaption(),
                     {.caption = {.size = {30, 22}, .glyph = Glyph::Page, .markSize = 44}})) {
        (ProductFeatureFlags::BuildStableIdsV1() ? pediuBiblioteca : mostrarBuildsLegado) = true;
    }
    return back;
}

void BuildEditorUI::EditorAbasAprovadas(const Rect& strip) {
    deck::Plate(strip);
    const TabWidths wanted = MeasureTabs(32, Face::Display, 72);
    // Stretches or shrinks the tabs by one factor so that together they fill the strip. The 72 is
    // the inset of 12 at both ends plus six gaps of 8. If the captions ask for 1400, a strip of
    // 1472 gives a factor of 1 and one of 772 gives 0.5.
    const float share = (strip.width - 72) / SumOfFirst(wanted, TabCount);
    // One size for all: that which the most cramped caption needs.
    constexpr float Margin = 14;
    int size = 32;
    for (int i = 0; i < TabCount; ++i) {
        const Vec2 room(wanted[i] * share - 2 * Margin, strip.height);
        // The size found for one caption is the upper limit for the next, so it can only go down
        // along the strip, with 20 as the lower limit. The room leaves out the same margin that
        // the tabs are drawn with below.
        size = deck::FittedStyle(TabCaption(i), room, {size, 20}, {.face = Face::Display}).size;
    }

    Rect tab = strip.Inset(12, 8);
    for (int i = 0; i < TabCount; ++i) {
        tab.width = wanted[i] * share;
        const bool open = i == static_cast<int>(aba);
        if (deck::Tab(tab, ControlName("editor-tab", i), TabCaption(i), open,
                      {.caption = {.size = size, .margin = Margin},
                       .ink = open ? DeckArt::SelectedInk : DeckArt::Muted,
                       .materialScale = InnerPlateScale})) {
            TrocarAba(i);
        }
        tab.x = tab.Right() + TabGap;
    }
}

bool BuildEditorUI::DrawApprovedFooter(const Rect& footer) {
    const bool operatorTab = aba == Aba::Operador;
    // In a footer 1000 wide on the operator tab, the status plate ends at 210, the middle plate
    // runs from 220 to 670 and the return button from 690 to the end. On the other approved tabs
    // the status plate grows to 480 and the middle one starts at 490.
    const Rect status =
        footer.At(0, 0, (operatorTab ? 0.21f : 0.48f) * footer.width, footer.height);
    const Rect leave = footer.Inset(0.69f * footer.width, 0, 0, 0);
    deck::Plate(status);
    deck::Plate(footer.Inset(status.width + 10, 0, leave.width + 20, 0));

    const Rect lines = status.Inset(28, 0);
    EditorElided(lines.At(0, 10, lines.width, 36), NomeDaBuild(*BuildAtual()), {28, 22},
                 {.face = Face::Bold});
    EditorText(lines.At(0, 44, lines.width, 46), StatusLine(), {24, 18}, {.color = DeckArt::Muted});

    const bool leaving = deck::Button(leave, "editor-return", Textos::T("editor.deck.return"),
                                      {.primary = true,
                                       .caption = {.size = {40, 26},
                                                   .icon = CommandIcon::Arrow,
                                                   .markSize = 56,
                                                   .markLeft = operatorTab ? 28 : 78,
                                                   .margin = 26,
                                                   .overflow = Overflow::Wrap},
                                       .highlight = deck::HighlightInset});
    // Drawn after the button so that it lies on top. It takes 26 to 74 from the button's left
    // edge, which is why the arrow moves from 28 to 78 on these tabs.
    if (!operatorTab) {
        IndustrialGlyph::Draw(SquareIn(leave, 26, 48), Glyph::Squad, DeckArt::SelectedInk);
    }
    return leaving;
}

bool BuildEditorUI::DrawGenericFrame(const Rect& page) {
    const float hit = deck.Hit();
    // With a `hit` of 80 the header ends at 80, the tabs run from 90 to 170 and the content starts
    // at 186. The content stops 96 above the page's bottom, which is 16 above the footer.
    Rect content = page.Inset(0, 2 * hit + 26, 0, hit + 16);
    // A very short window would otherwise give the tabs a zero or negative height.
    content.height = std::max(1.0f, content.height);

    const bool back = DrawGenericHeader(page.At(0, 0, page.width, hit));
    DesenharAbas(page.At(0, hit + 10, page.width, hit));
    // Runs after the strip, so a tab chosen in this pass is already the one whose content is
    // drawn.
    DrawGenericContent(content);
    return DrawGenericFooter(page.Inset(0, page.height - hit, 0, 0)) || back;
}

bool BuildEditorUI::DrawGenericHeader(const Rect& header) {
    deck.Quiet(header);
    const bool back = BackButton(header.At(0, 0, 210, header.height));
    const Rect library =
        header.Inset(header.width - std::min(0.21f * header.width, 240.0f), 0, 0, 0);
    if (const OperadorDto* shown = OperadorAtual()) {
        deck.Icon(SquareIn(header, 225, 68), ArtCache::Retrato(shown->ChaveRetrato));
    }
    // Centres a block 76 high, holding both lines, between the portrait and the library button.
    const Rect lines = header.Inset(308, (header.height - 76) / 2, library.width + 16, 0);
    DrawIdentity(lines.At(0, 0, lines.width, 44), 36, lines.At(0, 43, lines.width, 30), 24);

    if (!deck.Button(library, "editor-library", LibraryCaption())) return back;
    if (ProductFeatureFlags::BuildStableIdsV1()) {
        pediuBiblioteca = true;
    } else {
        // A second press closes the list again. The list scrolls by scrollDetalhe, so clearing it
        // makes the list open at its top.
        mostrarBuildsLegado = !mostrarBuildsLegado;
        scrollDetalhe = Vec2(0);
    }
    return back;
}

void BuildEditorUI::DesenharAbas(const Rect& strip) {
    using Page = DeckControls::Page;
    const float hit = strip.height;
    // With `hit` as the least width, a short caption still gives a tab at least as wide as it is
    // high.
    const TabWidths widths = MeasureTabs(28, Face::Bold, 42, hit);
    // The left edge of a tab before scrolling. With tabs 100 wide, tab 2 starts at 216. For
    // TabCount the result is 756, which includes one gap after the last tab.
    const auto leftOf = [&](int tab) { return SumOfFirst(widths, tab) + tab * TabGap; };
    const bool paged = strip.width < leftOf(TabCount);
    // Pages only when the tabs do not fit, and then gives up room on the right for two buttons and
    // their gaps. With a `hit` of 60, a strip of 700 leaves a viewport of 564, and `end` is 756 -
    // 564 = 192.
    const Rect viewport = strip.Inset(0, 0, paged ? 2 * (hit + TabGap) : 0, 0);
    const float end = std::max(0.0f, leftOf(TabCount) - viewport.width);

    float& scroll = scrollAbas.x;
    if (paged) {
        const Rect next = strip.Inset(strip.width - hit, 0, 0, 0);
        const float page = 0.7f * viewport.width;
        // A press may push the scroll below 0 or past `end`; the clamp further down brings it back
        // before any tab is placed.
        if (deck.Paging(next.Moved(-hit - TabGap, 0), "editor-tabs-previous", Page::Previous,
                        scroll > 0)) {
            scroll -= page;
        }
        if (deck.Paging(next, "editor-tabs-next", Page::Next, scroll < end)) scroll += page;
    }
    // A strip laid out anew, by a resized window or another size or language, pages back onto the
    // open tab: the page the player chose belongs to the strip as it was.
    const bool narrow = DeckFrame::Narrow();
    constexpr float Rounding = 0.5f;  // of a tab's edge against the scroll and the viewport's ends
    const Vec2 measure(viewport.width, leftOf(TabCount));
    // Stores the new measure while comparing it with the last one, so a change is noticed in one
    // pass only.
    const bool laidOutAnew = measure != std::exchange(tabStripMeasure, measure);
    if (laidOutAnew) alinharAba = true;
    // The request is used up here, so later passes leave the player's paging alone.
    if (std::exchange(alinharAba, false)) {
        const int open = static_cast<int>(aba);
        // The scroll that puts the open tab's right edge on the viewport's right end; leftOf(open)
        // would put its left edge on the left end. Anything between shows the whole tab, so the
        // clamp moves no further than needed. With the widths above and tab 6 open, the range is
        // 184 to 648.
        const float least = leftOf(open) + widths[open] - viewport.width;
        scroll = narrow && laidOutAnew ? least : Clamp(scroll, least, leftOf(open));
    }
    // Needed after the alignment too, as `least` is negative for a tab near the start: 216 + 100 -
    // 564 = -248 for tab 2.
    scroll = Clamp(scroll, 0, end);
    // A narrow window's page starts at a tab's left edge, the first one at or past the scroll, so
    // that no hidden tab leaves a blank before the first: laid out anew, that is the first page
    // that holds the open tab.
    if (narrow && paged) {
        // Stops at the last tab at the latest. From a scroll of 184, tabs 0 and 1 at 0 and 108 are
        // passed over and tab 2 at 216 becomes the first.
        int first = 0;
        while (first + 1 < TabCount && leftOf(first) < scroll - Rounding) ++first;
        // This may exceed `end`, as 216 does 192, so it must follow the clamp, which would cut
        // into the first tab. In the next pass the "next" button is then disabled, since the
        // scroll is not below `end`.
        scroll = leftOf(first);
    }
    // From here positions are relative to the viewport, which is why the tabs are placed from 0.
    deck.BeginGroup(viewport);
    for (int i = 0; i < TabCount; ++i) {
        const Rect tab(leftOf(i) - scroll, 0, widths[i], hit);
        // In a narrow window a paged strip shows whole tabs only; the rest wait for their page. A
        // wider window shows the strip's ends cut by its viewport.
        if (narrow && (tab.x < -Rounding || tab.Right() > viewport.width + Rounding)) continue;
        deck.Plate(tab, i == static_cast<int>(aba));
        deck.Label(tab, TabCaption(i), 28,
                   {.face = Face::Bold, .color = DeckArt::Muted, .align = Align::MiddleCenter});
        if (deck.Select(tab, ControlName("editor-tab", i))) TrocarAba(i);
    }
    deck.EndGroup();
}

void BuildEditorUI::DrawGenericContent(const Rect& area) {
    // Tested before the protection, so the list can be opened even while a protected build is
    // current.
    if (mostrarBuildsLegado) return DrawLegacyBuilds(area);
    const BuildRef build = BuildAtual();
    // Protection comes before the choice of tab, so none of the four editing pages is drawn for
    // such a build.
    if (Protected(*build)) return DrawProtectedNotice(area);
    switch (aba) {
        case Aba::Personalidade: return DesenharPersonalidade(area, *build);
        case Aba::Fases: return DesenharFases(area, *build);
        case Aba::Estrategia: return DesenharEstrategia(area, *build);
        case Aba::Protocolo: return DesenharProtocolos(area, *build);
        default: return;  // just switched to a tab of the approved frame
    }
}

bool BuildEditorUI::DrawGenericFooter(const Rect& footer) {
    DeckArt::Surface(footer, "squad-footer-plate");
    // Takes 37% of the footer up to 420: 370 of 1000, but 420 of 1600.
    const Rect leave = footer.Inset(footer.width - std::min(0.37f * footer.width, 420.0f), 0, 0, 0);
    const Rect lines = footer.Inset(28, (footer.height - 70) / 2, leave.width + 16, 0);
    EditorElided(lines.At(0, 0, lines.width, 34), NomeDaBuild(*BuildAtual()), 26,
                 {.face = Face::Bold});
    EditorText(lines.At(0, 32, lines.width, 38), StatusLine(), {24, 18}, {.color = DeckArt::Muted});
    return deck.Button(leave, "editor-return", Textos::T("editor.deck.return"),
                       {.primary = true, .icon = CommandIcon::Arrow});
}

void BuildEditorUI::DrawProtectedNotice(const Rect& area) {
    deck.Quiet(area);
    const float width = std::min(area.width - 56, 760.0f);
    const Rect title = area.At((area.width - width) / 2, 0.22f * area.height, width, 72);
    deck.Label(title, Textos::T("editor.adaptativaAtiva"), 48,
               {.face = Face::Bold, .align = Align::MiddleCenter});

    const std::string& text = Textos::T("editor.deck.protected");
    // The paragraph is measured first because the button's place depends on it. If it is 90 high,
    // it runs from 96 to 186 below the title's top and the button starts at 218, leaving 32
    // between them.
    const float height = deck::ParagraphHeight(width, text, 30);
    deck.Label(title.At(0, 96, width, height), text, 30,
               {.align = Align::UpperCenter, .overflow = Overflow::Wrap});

    const float buttonWidth = std::min(width, 560.0f);
    if (deck.Button(title.At((width - buttonWidth) / 2, 128 + height, buttonWidth, deck.Hit()),
                    "editor-duplicate", Textos::T("editor.deck.duplicate"), {.primary = true})) {
        DuplicarAtual();
    }
}

void BuildEditorUI::DrawLegacyBuilds(const Rect& area) {
    const float hit = deck.Hit();
    const float pitch = hit + 12;
    // The loop below runs over this local list, so opening a build halfway does not change what is
    // being walked.
    const std::vector<BuildRef> builds = perfil->BuildsDe(operador);
    // The bottom is kept free for the fixed button. Five builds at a `hit` of 80 make a scrolled
    // height of 5 * 92 = 460, including the gap after the last row.
    const Rect list =
        deck.Scroll(area.Inset(0, 0, 0, hit + 16), scrollDetalhe, pitch * builds.size(),
                    "editor-legacy-builds", {.title = Textos::T("editor.deck.builds")});
    for (int i = 0; i < std::ssize(builds); ++i) {
        if (deck.Button({0, pitch * i, list.width, hit}, ControlName("editor-legacy-build", i),
                        builds[i]->Nome, {.primary = builds[i]->Id == buildAbertaId})) {
            // The build is opened before Aplicar runs, and the list closes last, so the next pass
            // shows the tab or the protected notice again.
            OpenBuild(*builds[i]);
            Aplicar();
            mostrarBuildsLegado = false;
        }
    }
    deck.EndScroll();

    // Drawn after the scroll has ended, so it stays in place at the bottom however far the list is
    // scrolled.
    if (deck.Button(area.At(0, area.height - hit, std::min(area.width, 560.0f), hit),
                    "editor-legacy-new", Textos::T("editor.deck.duplicate"), {.primary = true})) {
        DuplicarAtual();
        mostrarBuildsLegado = false;
    }
}

}  // namespace kvr
