// Sheets of everything that the toolkit draws. With KVR_SHOTS set they are saved to be looked at.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/scope_exit.h"
#include "client/core/stores/configuracoes_jogo.h"
#include "client/ui-toolkit/command-deck/form_surface.h"
#include "client/ui-toolkit/command-deck/page_kit.h"
#include "client/ui-toolkit/overlay-kit/overlay_widgets.h"
#include "client/ui-toolkit/text/ui_scale.h"
#include "contract/catalogo.h"
#include "platform/app/screen.h"
#include "platform/app/time.h"
#include "tests/client/harness/fresh_stores.h"
#include "tests/harness/gui_test.h"

namespace kvr {
namespace {

using testing::IsEmpty;

// Lays out the same seven plates twice, neutral on top and ochre 215 lower, so the two can be
// compared shape for shape. One pass is 770 wide (620 + 150) and 200 high, which is why both
// callers pass an area of 770 by 415.
void DrawPlates(const Rect& area) {
    for (const bool ochre : {false, true}) {
        const Rect row = area.Moved(0, ochre ? 215 : 0);
        deck::Plate(row.At(0, 0, 330, 200), {.ochre = ochre});
        deck::Plate(row.At(345, 0, 260, 84), {.ochre = ochre});
        deck::Plate(row.At(345, 96, 260, 70), {.ochre = ochre, .coreExposure = 0.16f});
        deck::Plate(row.At(345, 178, 260, 12), {.ochre = ochre});
        deck::Plate(row.At(620, 0, 150, 84), {.ochre = ochre, .materialScale = 0.45f});
        deck::Plate(row.At(620, 96, 96, 96), {.ochre = ochre, .tint = Dimming().plate});
        deck::Plate(row.At(730, 96, 40, 40), {.ochre = ochre});
    }
}

// Numbers the glyphs in rows of 17. Kind 18 lands in column 1 of row 1, at (36 + 90, 32 + 124)
// from the area's corner. PlatesAndGlyphs repeats this arithmetic to find the cells in the
// screenshot, so both must change together.
void DrawGlyphs(const Rect& area) {
    deck::Plate(area);
    for (int kind = 0; kind < GlyphCount; ++kind) {
        const Rect cell = area.At(36 + kind % 17 * 90, 32 + kind / 17 * 124, 76, 76);
        IndustrialGlyph::Draw(cell, static_cast<Glyph>(kind), DeckArt::Ink);
        // The number starts 78 below the cell's top, past the 76 high square, so its digits do not
        // count as the glyph's ink.
        deck::Label(cell.At(0, 78, 76, 26), std::to_string(kind), 20,
                    {.color = DeckArt::Muted, .align = Align::MiddleCenter});
    }
}

void DrawButtons(const Rect& area) {
    // Two columns with a gap of 10, and rows 90 apart. The six cells end at 2 * 90 + 80 = 260, so
    // DrawForm can start the texts at 274.
    const auto cell = [&](int index) {
        return area.At(index % 2 * (area.width / 2 + 5), index / 2 * 90, area.width / 2 - 5, 80);
    };
    deck::Button(cell(0), "find", "BUSCAR PARTIDA",
                 {.primary = true, .caption = {.size = {42, 24}, .glyph = Glyph::Squad}});
    DeckArt::Button(cell(1), "edit", "EDITAR BUILD", {.icon = CommandIcon::Edit});
    deck::Tab(cell(2), "on", "PLACAR", true, {.caption = {.size = {36, 26}}});
    deck::Tab(cell(3), "off", "HISTÓRICO", false, {.caption = {.size = {36, 26}}});
    const CaptionStyle action{.size = {29, 20},
                              .face = Face::Bold,
                              .glyph = Glyph::Blades,
                              .markSize = 48,
                              .markLeft = 22,
                              .gap = 14,
                              .subCaption = "Sem recompensas"};
    deck::Button(cell(4), "faded", "DESAFIAR",
                 {.enabled = false, .caption = action, .dimming = Dimming::FadedInk()});
    deck::Button(
        cell(5), "strict", "DESAFIAR",
        {.primary = true, .enabled = false, .caption = action, .dimming = Dimming::Strict()});
}

void DrawTexts(const Rect& area) {
    deck::Plate(area);
    const Rect text = area.Inset(28, 20);
    deck::Label(text.At(0, 0, text.width, 64), "OPERAÇÃO ★ KARVU → VELLOMAR", {52, 22},
                {.face = Face::Wide});
    deck::Rule(text.At(0, 68, text.width, 2));
    // The name is meant to overrun its 330 units. ControlsAtEachInterfaceSize expects no cut
    // labels with this one on screen, so a label shortened by its own ellipsis must not be
    // reported as cut.
    deck::Label(text.At(0, 76, 330, 36), "Uma build de nome longo demais para caber", {26, 24},
                {.color = DeckArt::Amber, .overflow = Overflow::Ellipsis, .suffix = " · AUTO"});
    deck::SignDisc(text.At(0, 122, 44, 44), "i", 34);
    deck::Paragraph(text.At(58, 116, 280, 0), "Você monta a equipe. Eles lutam por conta própria.",
                    24, {.color = DeckArt::Muted});
    deck::AttributeGrid(
        text.Position() + Vec2(345, 80),
        {.Vida = 640, .Dano = 58, .Blindagem = 32, .Isolamento = 30, .Carga = 300},
        {.cell = {152, 32}, .pitch = {168, 33}, .valueWidth = 44, .labelSize = {24, 20}});
}

class ToolkitSheet : public test::GuiTest {
protected:
    // Name and weight live in the fixture and take back what the controls return, so an edit made
    // in one frame is there for the next.
    void DrawForm() {
        const GuiScope scope;
        IndustrialPanelMaterials::AccountReferenceStyle = true;
        // Declared after the scope, so on leaving the form is ended first and the GUI state is
        // restored afterwards. Declared before Begin, so End also runs if anything below throws.
        const ScopeExit end([&] { form.End(); });
        form.Begin({.title = "CONTROLES", .subtitle = "Folha de amostras", .backId = "back"});

        // Two equal columns with a gap of 20: a content width of 1000 gives a left column of 490
        // and a right one starting at 510.
        const Rect left = form.Content.Inset(0, 0, form.Content.width / 2 + 10, 0);
        const Rect right = left.Moved(left.width + 20, 0);
        DrawButtons(left);
        DrawTexts(left.Inset(0, 274, 0, 0));

        const Rect list = form.Deck.Scroll(right, scroll, 900, "list", {.title = "PERSONALIDADE"});
        weight = form.Deck.Weight(list.At(0, 0, list.width, 130), "weight", "Agressividade",
                                  "Procura a luta e persegue alvos feridos.", weight);
        for (int i = 0; i < 6; ++i) {
            const Rect row = list.At(0, 140 + 96 * i, list.width, 86);
            form.Deck.Plate(row, i == 1);
            form.Deck.Label(row.Inset(32, 0), fmt::format("Linha {}", i + 1), 30,
                            {.face = Face::Bold});
        }
        // Closed before the footer, whose controls stand outside the list.
        form.Deck.EndScroll();

        name = form.Field(form.Footer.At(0, 0, 500, form.Footer.height), name, 18, "name");
        // Handed what the weight control returned earlier in the same frame, so moving either one
        // moves both.
        weight = ApprovedFrontPage::Slider(form.Footer.Inset(540, 10, 40, 10), weight, "volume");
    }

    test::FreshStores stores;
    CommandDeckFormSurface form;
    Vec2 scroll{0};
    int weight = 62;
    std::string name = "Ferrugem-7";
};

TEST_F(ToolkitSheet, PlatesAndGlyphs) {
    Screen::SetResolution(1672, 941);
    Show([] {
        const DeckFrame frame({.referenceStyle = false});
        DrawPlates({30, 30, 770, 415});
        // Takes effect for what is drawn after it: the left block goes without the reference
        // style, the right block and the glyph panel with it.
        IndustrialPanelMaterials::AccountReferenceStyle = true;
        DrawPlates({860, 30, 770, 415});
        DrawGlyphs({30, 480, 1600, 420});
    });
    Shot("toolkit-plates");

    // Each pictogram leaves ink in its cell, and the lamp lights a plate's top more than its foot.
    const Image shot = Screen::ReadPixels();
    for (int kind = 0; kind < GlyphCount; ++kind) {
        int inked = 0;
        // Walks the cell pixel by pixel, i % 76 across and i / 76 down. The origin is the panel's
        // corner plus the offset in DrawGlyphs: 30 + 36 = 66 and 480 + 32 = 512.
        for (int i = 0; i < 76 * 76; ++i) {
            inked +=
                shot.FromTop(66 + kind % 17 * 90 + i % 76, 512 + kind / 17 * 124 + i / 76).g > 120;
        }
        EXPECT_GT(inked, 20) << kind;
    }
    int top = 0;
    int foot = 0;
    // Compares the first and last pixel rows of the first plate, which covers x 30 to 360 and y 30
    // to 230. The range 50 to 340 stays 20 columns clear of the corners on either side.
    for (int x = 50; x < 340; ++x) {
        top += shot.FromTop(x, 30).g;
        foot += shot.FromTop(x, 229).g;
    }
    EXPECT_GT(top, 2 * foot);
}

TEST_F(ToolkitSheet, ControlsAtEachInterfaceSize) {
    using Size = TamanhoDaInterface;
    for (const Size size : {Size::Compacta, Size::Padrao, Size::Ampliada}) {
        ConfiguracoesJogo::DefinirInterface(size);
        Show([&] { DrawForm(); });
        Click("name");
        Shot(fmt::format("toolkit-controls-{}", static_cast<int>(size)));
        EXPECT_THAT(CutLabels(), IsEmpty());
    }
}

TEST_F(ToolkitSheet, PortraitsAndATooltip) {
    Show([] {
        const DeckFrame frame;
        const deck::PortraitArt arts[] = {deck::PortraitOf("brecha", "brecha"),
                                          deck::PortraitOf("no figure", "brecha")};
        Rect row(40, 30, 1500, 420);
        for (const deck::PortraitArt& art : arts) {
            deck::Plate(row);
            deck::Portrait(row.At(20, 20, 380, 380), art);
            deck::Portrait(row.At(420, 20, 184, 112), art, deck::Framing::Chest);
            deck::Portrait(row.At(420, 160, 142, 72), art, deck::Framing::Banner);
            gui::Tooltip(row,
                         "Abre caminho com a broca e segura a linha de frente enquanto a "
                         "equipe se reagrupa.");
            row.y += 440;
        }
    });
    // Inside the first row but right of its portraits, which end at x = 644. The clock then moves
    // on and one more step runs, so the tooltip is read after the pointer has rested.
    MoveTo({700, 100});
    Time::Skip(1);
    Step();
    Shot("toolkit-portraits");
    EXPECT_THAT(gui::LastFrame().tooltip, testing::StartsWith("Abre caminho"));
}

TEST_F(ToolkitSheet, OverlayWidgets) {
    Show([] {
        // Applied before the page is asked for, since Page() measures in scaled units.
        UIScale::Aplicar();
        const Rect page = MM_MobileLayout::Page();
        MM_TopBar::Draw(page.At(0, 0, page.width, 46), "VALIDAÇÃO DE COMPONENTES");
        MM_SectionHeader::Draw(page.At(0, 52, 300, 20), "AÇÕES");
        for (int i = 0; i < 6; ++i) {
            const auto action = static_cast<MMAction>(i);
            // Three columns 102 apart, two rows 36 apart. The compact buttons repeat the grid 74
            // lower, from y = 152 to 222, between the second row's end at 148 and the list row at
            // 230.
            const Rect hit = page.At(i % 3 * 102, 78 + i / 3 * 36, 96, 34);
            MM_Button::Draw(hit, "CONFIRMAR", {.action = action});
            MM_CompactButton::Draw(hit.Moved(0, 74), "+", {.action = action, .enabled = i != 5});
        }
        MM_ListRow::Draw(page.At(0, 230, 300, 38));
        const Rect content = MM_Modal::Draw(page.At(320, 52, 310, 290), "JANELA");
        IndustrialGlyph::Draw(content.Inset(0, 40, 0, 120), Glyph::Stripes,
                              {0.3f, 0.22f, 0.1f, 0.8f}, {.stripeEdges = true});
        IndustrialGlyph::DrawRegistration(content.Inset(40, 150, 40, 10), DeckArt::Muted, 14, 2);
    });
    Shot("toolkit-overlay");
    EXPECT_THAT(CutLabels(), IsEmpty());
}

}  // namespace
}  // namespace kvr
