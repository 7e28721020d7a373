// The build editor in windows narrower than 16:9, where its tabs, sheets and captions are short of
// room.
#include <algorithm>
#include <set>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "client/core/stores/configuracoes_jogo.h"
#include "client/ui-toolkit/command-deck/deck_widgets.h"
#include "client/ui-toolkit/text/content_labels.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/vocabulary.h"
#include "platform/app/screen.h"
#include "platform/gui/frame_record.h"
#include "tests/client/build-editing/build_editor_test.h"

namespace kvr {
namespace {

using namespace testing;
using editor::ControlName;
using test::BuildEditor;
using Aba = BuildEditorUI::Aba;

// In the narrowest window at the large interface size, the doctrines of every lane and the
// tactical modules keep their descriptions whole at 26, 14 in and 8 down on the plate that starts
// 340 from the button's left; the protocols' names keep 30.
TEST_F(BuildEditor, DescriptionsAndProtocolNamesKeepTheirSizeAndPlace) {
    ConfiguracoesJogo::InMemory().Interface = TamanhoDaInterface::Ampliada;
    Screen::SetResolution(960, 720);
    // Turns the lengths named above into pixels: 14 becomes about 10.7 before the interface factor
    // is applied.
    const float scale = 720.0f / 941 * ConfiguracoesJogo::FatorInterface();
    // Counts the labels that lie to the right of a button of the group, level with it and under
    // the same clip, and checks the place and size of each. The count is compared with the
    // catalogue below, so a missing description or a second label beside a button fails too.
    const auto describedButtons = [&](std::string_view group) {
        std::size_t described = 0;
        for (const gui::ControlRecord& button : gui::LastFrame().controls) {
            if (!button.id.name.starts_with(group)) continue;
            for (const gui::LabelRecord& label : gui::LastFrame().labels) {
                const Vec2 middle = label.rect.Center();
                if (label.clip != button.clip || middle.x < button.rect.Right() ||
                    middle.y < button.rect.y || middle.y > button.rect.Bottom()) {
                    continue;
                }
                SCOPED_TRACE(label.text);
                EXPECT_NEAR(label.rect.x - button.rect.x, (340 + 14) * scale, 0.5f);
                EXPECT_NEAR(label.rect.y - button.rect.y, 8 * scale, 0.5f);
                EXPECT_EQ(label.size, 26);
                EXPECT_FALSE(label.cut);
                ++described;
            }
        }
        return described;
    };
    for (const Textos::Idioma language : {Textos::Idioma::En, Textos::Idioma::PtBr}) {
        Textos::SetAtual(language);
        for (const std::string_view lane : Rotas) {
            Open(/*persist=*/false, std::string(lane));
            screen.PrepararFaseParaCaptura();
            screen.TrocarAba(static_cast<int>(Aba::Estrategia));
            Step();
            EXPECT_EQ(describedButtons("editor-doctrine-"),
                      CatalogoStore::DoutrinasDa(lane).size());
            EXPECT_EQ(describedButtons("editor-tactical-"), CatalogoStore::ModulosTaticos().size());
        }
        // Outside the loop over lanes: the protocols are checked once per language, in the editor
        // left open by the last lane.
        screen.TrocarAba(static_cast<int>(Aba::Protocolo));
        Step();
        for (const ProtocoloDto& protocol : CatalogoStore::Atual().Protocolos) {
            const auto name =
                std::ranges::find(gui::LastFrame().labels, protocol.Nome, &gui::LabelRecord::text);
            ASSERT_NE(name, gui::LastFrame().labels.end()) << protocol.Nome;
            EXPECT_EQ(name->size, 30);
            EXPECT_FALSE(name->cut);
        }
    }
}

TEST_F(BuildEditor, ANarrowTabStripPagesAndShowsTheOpenTab) {
    Screen::SetResolution(700, 720);
    Open();
    screen.TrocarAba(static_cast<int>(Aba::Protocolo));
    Step(2);
    // Tab 6 must end before the paging button begins, so that neither covers the other.
    EXPECT_LE(RectOf("editor-tab-6").Right(), RectOf("editor-tabs-previous").x);
    // Two pages back must reach the start of the strip, where the button is disabled and tab 0 is
    // in view.
    Click("editor-tabs-previous");
    Click("editor-tabs-previous");
    EXPECT_FALSE(IsEnabled("editor-tabs-previous"));
    EXPECT_GT(RectOf("editor-tab-0").x, 0);
}

// A window made narrower after the editor opened pages its strip anew, onto the open tab.
TEST_F(BuildEditor, TheOpenTabStaysInTheStripWhenTheWindowNarrows) {
    for (const Aba tab : {Aba::Personalidade, Aba::Fases, Aba::Estrategia, Aba::Protocolo}) {
        const std::string control = ControlName("editor-tab", static_cast<int>(tab));
        SCOPED_TRACE(control);
        test::ForEachNarrowSetting([&] {
            // The narrow size is read before the window is made wide, so that it can be restored
            // once the editor is open.
            const int width = Screen::Width();
            const int height = Screen::Height();
            Screen::SetResolution(1920, 1080);
            Open();
            screen.TrocarAba(static_cast<int>(tab));
            Step();
            ASSERT_TRUE(Has(control));
            Screen::SetResolution(width, height);
            // There is no second Open here: the strip has to take up the new width while the
            // editor stays open.
            Step();
            EXPECT_TRUE(Has(control));
            // The page starts with a whole tab at the strip's left end, not with a blank.
            int shown = 0;
            while (!Has(ControlName("editor-tab", shown))) ++shown;
            // shown is the lowest tab on the page; the back button's left edge serves as the
            // strip's, within a pixel.
            EXPECT_NEAR(RectOf(ControlName("editor-tab", shown)).x, RectOf("editor-back").x, 1);
        });
    }
}

// Where the tabs up to the open one fit from the strip's start, a window resized onto it shows
// them from the first, rather than keep a page that hides the first for nothing.
TEST_F(BuildEditor, ANarrowStripLaidOutAnewShowsTheFirstTabWhereTheOpenOneFitsBesideIt) {
    Textos::SetAtual(Textos::Idioma::PtBr);
    Screen::SetResolution(960, 720);
    Open();
    screen.TrocarAba(static_cast<int>(Aba::Protocolo));
    Step();
    // Going by way of Protocolo first can leave the strip on a later page, which the resize then
    // has to give up.
    screen.TrocarAba(static_cast<int>(Aba::Fases));
    Step();
    Screen::SetResolution(1280, 1024);
    Step();
    EXPECT_TRUE(Has("editor-tab-0"));
    EXPECT_TRUE(Has("editor-tab-4"));
}

TEST_F(BuildEditor, TheModulesHeaderShowsTheBuildsWholeNameInANarrowWindow) {
    OpenCustom(Aba::Modulos, "variante 12");
    test::ForEachNarrowSetting([&] {
        Open();
        ClickTab(Aba::Modulos);
        Step();
        const std::string whole = "variante 12 · " + Textos::T("editor.deck.custom");
        // Looked up by its tooltip, which holds the whole name, so that a shortened text is still
        // found and shows in the comparison below.
        const auto line =
            std::ranges::find(gui::LastFrame().labels, whole, &gui::LabelRecord::tooltip);
        ASSERT_NE(line, gui::LastFrame().labels.end());
        EXPECT_EQ(line->text, whole);
    });
}

TEST_F(BuildEditor, APhasesCaptionKeepsToTheOneLineOfItsRowInANarrowWindow) {
    test::ForEachNarrowSetting([&] {
        Open(/*persist=*/false);
        screen.PrepararFaseParaCaptura();
        Step();
        const std::string caption = Textos::T("editor.deck.phase", 1) + " · ";
        // Looked up by its beginning, as the test does not fix what follows the dot.
        const auto row = std::ranges::find_if(gui::LastFrame().labels, [&](const auto& label) {
            return label.text.starts_with(caption);
        });
        ASSERT_NE(row, gui::LastFrame().labels.end());
        // One line of text is about as high as its font size and two lines about twice that: at 20
        // pixels the limit is 30.
        EXPECT_LT(row->ink.height, 1.5f * row->pixels) << row->text;
    });
}

TEST_F(BuildEditor, APersonalitySliderKeepsItsTravelInANarrowWindow) {
    OpenCustom(Aba::Personalidade);
    test::ForEachNarrowSetting([&] {
        Open();
        ClickTab(Aba::Personalidade);
        Step();
        for (int i = 0; i < static_cast<int>(PersonalityTraits.size()); ++i) {
            const Rect slider = RectOf(ControlName("editor-weights", i) + "-slider");
            // A slider 24 high must be at least 30 wide, or too little of its width is left to
            // drag along.
            EXPECT_GE(slider.width, 1.25f * slider.height) << i;
        }
    });
}

TEST_F(BuildEditor, TheCatalogueBackCaptionKeepsClearOfItsRimInANarrowWindow) {
    OpenCustom(Aba::Equipamentos);
    test::ForEachNarrowSetting([&] {
        Open();
        ClickTab(Aba::Equipamentos);
        screen.MostrarItemParaCaptura();
        Step();
        const auto caption = std::ranges::find(gui::LastFrame().labels, Textos::T("sec.catalogo"),
                                               &gui::LabelRecord::text);
        ASSERT_NE(caption, gui::LastFrame().labels.end());
        // Measured from the drawn glyphs, not from the label's rectangle, which may be wider than
        // its text.
        const float gap = RectOf("editor-item-catalog-back").Right() - caption->ink.Right();
        EXPECT_GE(gap, caption->pixels);  // the plate's rim takes some of it
    });
}

TEST_F(BuildEditor, TheModulesNamesShareOneSizeInANarrowWindow) {
    OpenCustom(Aba::Modulos);
    test::ForEachNarrowSetting([&] {
        Open();
        ClickTab(Aba::Modulos);
        Step();
        // Collects the distinct sizes, so a single entry means that the names share one. With no
        // modules it would stay empty, and the test would fail as well.
        std::set<int> sizes;
        for (const ModuloDto* module : CatalogoStore::ModulosDa(ModuleFamilies[0].column)) {
            const std::string name = Caption("module", module->Chave, module->Nome);
            const auto label =
                std::ranges::find(gui::LastFrame().labels, name, &gui::LabelRecord::text);
            ASSERT_NE(label, gui::LastFrame().labels.end()) << name;
            sizes.insert(label->size);
        }
        EXPECT_EQ(sizes.size(), 1u) << fmt::format("{}", fmt::join(sizes, ", "));
    });
}

TEST_F(BuildEditor, TheUltimatesNameKeepsApartFromItsCostInANarrowWindow) {
    test::ForEachNarrowSetting([&] {
        Open(/*persist=*/false);
        // The operator comes from the build on show and the ultimate from that operator's kit, so
        // the expected texts follow the catalogue.
        const auto& operators = CatalogoStore::Atual().Operadores;
        const auto shown = std::ranges::find(operators, Top().Operador, &OperadorDto::Id);
        ASSERT_NE(shown, operators.end());
        const auto ultimate = std::ranges::find(shown->Kit, true, &HabilidadeDto::Ultimate);
        ASSERT_NE(ultimate, shown->Kit.end());
        const auto& labels = gui::LastFrame().labels;
        // The name is looked up by its tooltip, as its text may be shortened; the cost by its
        // text, which must stand in full.
        const auto name = std::ranges::find(labels, Textos::T("hab.ult") + ultimate->Nome,
                                            &gui::LabelRecord::tooltip);
        const auto cost =
            std::ranges::find(labels, Textos::T("editor.deck.chargeCost", ultimate->CustoDeCarga),
                              &gui::LabelRecord::text);
        ASSERT_NE(name, labels.end());
        ASSERT_NE(cost, labels.end());
        // With text of 24 pixels, the gap between the drawn glyphs must be at least 12.
        EXPECT_GE(cost->ink.x - name->ink.Right(), 0.5f * name->pixels) << name->text;
    });
}

TEST_F(BuildEditor, AParagraphInANarrowWindowKeepsAUnitWithItsFigure) {
    constexpr int Size = 26;
    const std::string head = "Remove os efeitos de controle do próprio operador. Recarga de 80";
    const std::string text = head + " s.";
    // True when the final " s." makes the paragraph taller, which means that the unit has wrapped
    // onto a line without its figure.
    const auto alone = [&](float width) {
        return deck::ParagraphHeight(width, text, Size) > deck::ParagraphHeight(width, head, Size);
    };
    int mended = 0;
    // Both windows are 720 high: 960 makes 4:3, where the paragraph may be narrowed, and 1280
    // makes 16:9, where the width must come back unchanged.
    for (const bool narrow : {true, false}) {
        Screen::SetResolution(narrow ? 960 : 1280, 720);
        for (float width = 300; width < 900; width += 5) {
            if (!alone(width)) continue;
            const float kept = editor::WidthKeepingTheTail(text, Size, width);
            if (!narrow) {
                EXPECT_EQ(kept, width);
            } else if (kept < width) {
                // The smaller width must bring the figure down to its unit without costing another
                // line. In the narrow window, a width returned unchanged is let through but not
                // counted.
                EXPECT_FALSE(alone(kept)) << width;
                EXPECT_LE(deck::ParagraphHeight(kept, text, Size),
                          deck::ParagraphHeight(width, text, Size));
                ++mended;
            }
        }
    }
    // Without this the test would pass even if no width had been mended.
    EXPECT_GT(mended, 0);
}

}  // namespace
}  // namespace kvr
