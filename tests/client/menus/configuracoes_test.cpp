/*
 * Opens the settings screen, picks categories and options by control name, and checks both the
 * layout of the drawn frame and the values that ConfiguracoesJogo then holds. Layout checks
 * convert between pixels, which the frame record holds, and the screen's own units, so one
 * expected number serves several windows and interface sizes. Tests step once before they look for
 * a control, because the constructor opens the screen without drawing a frame itself.
 */
#include <fmt/core.h>

#include "client/core/stores/configuracoes_jogo.h"
#include "client/menus/configuracoes_ui.h"
#include "platform/app/screen.h"
#include "platform/gui/frame_record.h"
#include "tests/client/menus/menu_test.h"

namespace kvr {
namespace {

using namespace testing;
using Settings = ConfiguracoesJogo;

class SettingsScreen : public test::MenuTest {
protected:
    SettingsScreen() { screen.Abrir(); }

    static void OpenCategory(int index) { Click("settings-category-" + std::to_string(index)); }

    // Screen units to pixels.
    static float Scale() {
        // The layout is 941 units high. At a height of 720 and an interface factor of 1, a unit is
        // 720 / 941, about 0.77 pixels. The cast keeps the division from being done in integers.
        return static_cast<float>(Screen::Height()) / 941 * Settings::FatorInterface();
    }

    // The first label drawn inside the control, or the one with that text.
    static const gui::LabelRecord& LabelIn(std::string_view control, std::string_view text = {}) {
        const Rect rect = RectOf(control);
        for (const gui::LabelRecord& label : gui::LastFrame().labels) {
            const bool named = text.empty() ? !label.text.empty() : label.text == text;
            // Tests the label's centre, so a label that reaches slightly past the control's edge
            // still counts as inside.
            if (named && rect.Contains(label.rect.Center())) return label;
        }
        // ADD_FAILURE marks the test as failed but does not leave the function, which still has to
        // return a reference to some label.
        ADD_FAILURE() << "no label in " << control;
        return gui::LastFrame().labels.front();
    }

    ConfiguracoesUI screen;
    // Refers to the list that the drawing callback keeps filling, so a test sees later back
    // presses without asking again.
    const std::vector<bool>& backs = ShowChoices([this] { return screen.Desenhar(); });
};

TEST_F(SettingsScreen, EveryPageFits) {
    Step();
    for (int index = 0; index < 7; ++index) {
        OpenCategory(index);
        ExpectFitsEveryWindow("settings-" + std::to_string(index));
    }
    Click("settings-back");
    EXPECT_THAT(backs, SizeIs(1));
}

// Down to 24 on the options page and 23 on the audio page, and on the audio page the names start
// 112 into their rows (126 from the list's plate) unless a word would then not fit at 23.
TEST_F(SettingsScreen, CategoryNamesKeepTheirSmallestSizeInEveryWindow) {
    using enum TamanhoDaInterface;
    struct Page {
        int category;
        int smallest;
    };
    Step();
    for (const Page page : {Page{0, 24}, Page{5, 23}}) {
        OpenCategory(page.category);
        for (const int width : {960, 1280, 1600, 2400}) {
            // The shapes go from 4:3 at 960 × 720 to 20:9 at both 1600 × 720 and 2400 × 1080; the
            // last two differ only in scale.
            Screen::SetResolution(width, width == 2400 ? 1080 : 720);
            for (const TamanhoDaInterface size : {Compacta, Padrao, Ampliada}) {
                Settings::InMemory().Interface = size;
                for (const Textos::Idioma language : {Textos::Idioma::En, Textos::Idioma::PtBr}) {
                    Textos::SetAtual(language);
                    Step();
                    for (int index = 0; index < 7; ++index) {
                        const std::string row = "settings-category-" + std::to_string(index);
                        SCOPED_TRACE(fmt::format("{} {} {} {}", row, width,
                                                 Settings::FatorInterface(), L("pt", "en")));
                        const gui::LabelRecord& label = LabelIn(row);
                        EXPECT_GE(label.size, page.smallest) << label.text;
                        // Dividing by the scale turns pixels back into units: about 86 pixels at
                        // 720 high and factor 1 are 112 units.
                        const float inset = (label.rect.x - RectOf(row).x) / Scale();
                        // Only the 4:3 window with the enlarged interface needs the smaller inset
                        // of 68; the other combinations must keep 112.
                        const bool narrow = width == 960 && size == Ampliada;
                        if (page.category == 5) {
                            EXPECT_NEAR(inset, narrow ? 68 : 112, 0.5f);
                        }
                    }
                }
            }
        }
    }
}

// A described row has its label in the upper 40% from 8 below its top.
TEST_F(SettingsScreen, ADescribedRowPutsItsLabelAboveItsDescription) {
    Step();
    const Rect row = RectOf("settings-option-EQUILÍBRIO");
    const gui::LabelRecord& label = LabelIn("settings-option-EQUILÍBRIO", "EQUILÍBRIO");
    EXPECT_NEAR(label.rect.y - row.y, 8 * Scale(), 0.5f);
    // Both heights are in pixels, so this ratio needs no scale.
    EXPECT_NEAR(label.rect.height, 0.4f * row.height, 0.5f);
}

TEST_F(SettingsScreen, EachChoiceTakesEffectAtOnceAndIsKept) {
    Step();
    // Measured before the interface is enlarged, to compare with the width afterwards: 200 pixels
    // would become 220.
    const float backWidth = RectOf("settings-back").width;
    // The language goes last because the options before it are named by their Portuguese labels.
    const std::pair<int, std::string> choices[] = {
        {0, "NATIVA"}, {1, "AMPLIADA"}, {2, "ENXUTO"}, {3, "30 FPS"}, {4, "ENGLISH"}};
    for (const auto& [category, label] : choices) {
        OpenCategory(category);
        Click("settings-option-" + label);
    }
    EXPECT_TRUE(Shows("SETTINGS"));
    EXPECT_NEAR(RectOf("settings-back").width, 1.1f * backWidth, 1);
    OpenCategory(6);
    Click("settings-option-960 × 540");
    EXPECT_EQ(Screen::Width(), 960);

    // Restarts the stores and loads the settings again, so the values checked below must come from
    // what the clicks saved.
    test::RestartStores();
    Settings::CarregarEAplicar();
    EXPECT_EQ(Settings::Resolucao(), ResolucaoDeRender::Nativa);
    EXPECT_EQ(Settings::Hud(), DensidadeDoHud::Enxuta);
    EXPECT_EQ(Settings::QuadrosPorSegundo(), 30);
}

TEST_F(SettingsScreen, EachSliderMovesItsOwnVolume) {
    Step();
    OpenCategory(5);
    // Closes and reopens on the audio page without choosing the category again, so the sliders are
    // reached only if the page is remembered.
    screen.Fechar();
    screen.Abrir();
    ClickAt(RectOf("settings-audio-effects").Center());
    const Rect music = RectOf("settings-audio-music");
    // The drag ends at the window's left edge, past the slider's start, so the volume must stop at
    // 0. The effects were set to 50 by a click on the middle of their slider, and the narration,
    // left alone, must stay at 100.
    Drag(music.Center(), {0, music.Center().y});
    Shot("settings-volumes");
    EXPECT_EQ(Settings::VolumeEfeitos(), 50);
    EXPECT_EQ(Settings::VolumeNarracao(), 100);
    EXPECT_EQ(Settings::VolumeMusica(), 0);
    Click("settings-back");
    EXPECT_THAT(backs, SizeIs(1));
}

}  // namespace
}  // namespace kvr
