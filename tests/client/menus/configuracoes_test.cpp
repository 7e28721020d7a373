#include "client/core/stores/configuracoes_jogo.h"
#include "client/menus/configuracoes_ui.h"
#include "platform/app/screen.h"
#include "tests/client/menus/menu_test.h"

namespace kvr {
namespace {

using namespace testing;
using Settings = ConfiguracoesJogo;

class SettingsScreen : public test::MenuTest {
protected:
    SettingsScreen() { screen.Abrir(); }

    static void OpenCategory(int index) { Click("settings-category-" + std::to_string(index)); }

    ConfiguracoesUI screen;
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

TEST_F(SettingsScreen, EachChoiceTakesEffectAtOnceAndIsKept) {
    Step();
    const float backWidth = RectOf("settings-back").width;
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

    test::RestartStores();
    Settings::CarregarEAplicar();
    EXPECT_EQ(Settings::Resolucao(), ResolucaoDeRender::Nativa);
    EXPECT_EQ(Settings::Hud(), DensidadeDoHud::Enxuta);
    EXPECT_EQ(Settings::QuadrosPorSegundo(), 30);
}

TEST_F(SettingsScreen, EachSliderMovesItsOwnVolume) {
    Step();
    OpenCategory(5);
    screen.Fechar();
    screen.Abrir();
    ClickAt(RectOf("settings-audio-effects").Center());
    const Rect music = RectOf("settings-audio-music");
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
