/*
 * Checks the screen that chooses a match mode: which controls each mode offers, when ranked play
 * unlocks, and whether the text stays inside its panel. Open selects a mode and collects the
 * action of each pass, while PlayCasualMatches feeds the progression that the lock depends on. The
 * last test reads the panels and labels of the recorded frame directly, because it measures
 * margins that the shared window check does not.
 */
#include "client/core/stores/progression_system.h"
#include "client/menus/modo_partida_ui.h"
#include "client/ui-toolkit/text/textos.h"
#include "tests/client/menus/menu_test.h"

namespace kvr {
namespace {

using namespace testing;
using enum AcaoModoPartida;

class ModeChooser : public test::MenuTest {
protected:
    const std::vector<AcaoModoPartida>& Open(ModoPartida mode) {
        screen.Abrir(mode);
        return ShowChoices([this] { return screen.Desenhar(); });
    }

    // The count is a total, not an addition: calling it with 2 and then 3 means one more match.
    // The frame drawn afterwards lets the labels catch up before they are read.
    static void PlayCasualMatches(int count) {
        ProgressionSystem::ApplyServerSnapshot(api::Progression{.casualMatches = count});
        Step();
    }

    ModoPartidaUI screen;
};

TEST_F(ModeChooser, OnlyTrainingOffersItsSquad) {
    const auto& actions = Open(ModoPartida::Desafio);
    // Desafio is not kept as the selection here; the screen falls back to Casual.
    EXPECT_EQ(screen.Selecionado, ModoPartida::Casual);
    EXPECT_FALSE(Has("mode-training-edit"));
    ExpectFitsEveryWindow("mode-casual");

    Click("mode-option-Treino");
    EXPECT_EQ(screen.Selecionado, ModoPartida::Treino);
    ExpectFitsEveryWindow("mode-training");
    for (const char* control : {"mode-training-edit", "mode-confirm", "mode-back"}) Click(control);
    EXPECT_THAT(actions, ElementsAre(EditarTreino, Confirmar, Voltar));

    screen.Fechar();
    // The fixture goes on calling Desenhar after the closing, so it is the closed screen itself
    // that must draw nothing.
    Step();
    EXPECT_THAT(Labels(), IsEmpty());
}

TEST_F(ModeChooser, RankedOpensAfterThreeCasualMatches) {
    const auto& actions = Open(ModoPartida::Casual);
    // The condition is not mentioned until the locked mode is picked.
    EXPECT_FALSE(Shows("PARA LIBERAR"));
    Click("mode-option-Ranqueada");
    EXPECT_TRUE(Shows("CONCLUA MAIS 3 CASUAIS PARA LIBERAR"));
    ExpectFitsEveryWindow("mode-locked");

    // Has to follow ExpectFitsEveryWindow, which ends in Portuguese. Two of the three matches
    // leave one, so the singular wording is checked as well.
    Textos::SetAtual(Textos::Idioma::En);
    PlayCasualMatches(2);
    EXPECT_TRUE(Shows("COMPLETE 1 MORE CASUAL MATCH TO UNLOCK"));
    // A locked mode can be selected but not confirmed: the click gives no action.
    Click("mode-confirm");
    EXPECT_THAT(actions, IsEmpty());

    // Ranqueada is still selected, so the third match alone makes the same button work.
    PlayCasualMatches(3);
    ExpectFitsEveryWindow("mode-ranked");
    Click("mode-confirm");
    EXPECT_THAT(actions, ElementsAre(Confirmar));
}

// Whatever mode is selected, locked or not, the reading panel holds its fields clear of its rim, in
// every window, at every interface size and in both languages.
TEST_F(ModeChooser, TheSelectedModesFieldsStayInsideTheirPanel) {
    constexpr float Margin = 26;  // as above the name
    // Finds the opponent caption by its text in the current language, then takes the narrowest
    // panel around its centre, since the panels behind it contain that point too. Language and
    // frame must therefore be up to date before the call. The result points into the frame and is
    // null if the caption is missing.
    const auto readingPanel = [](const gui::FrameRecord& frame) -> const gui::PanelRecord* {
        const auto label = std::ranges::find(frame.labels, Textos::T("modo.rotuloAdversario"),
                                             &gui::LabelRecord::text);
        if (label == frame.labels.end()) return nullptr;
        const gui::PanelRecord* smallest = nullptr;
        for (const gui::PanelRecord& panel : frame.panels) {
            if (!panel.rect.Contains(label->rect.Center())) continue;
            if (!smallest || panel.rect.width < smallest->rect.width) smallest = &panel;
        }
        return smallest;
    };
    Open(ModoPartida::Casual);
    using enum TamanhoDaInterface;
    // No matches leaves ranked locked and three open it, so its panel is measured with both sets
    // of texts.
    for (const int casualMatches : {0, 3}) {
        PlayCasualMatches(casualMatches);
        for (const ModoPartida mode : ModoPartidaUI::Modos) {
            // Opened directly instead of through Open, as the drawing function is already in place
            // and only the mode changes.
            screen.Abrir(mode);
            for (const auto& [width, height] : {std::pair(960, 720),
                                                {1024, 768},
                                                {1280, 960},
                                                {1280, 1024},
                                                {1600, 1200},
                                                {960, 540},
                                                {1280, 800},
                                                {2560, 1080}}) {
                Screen::SetResolution(width, height);
                for (const TamanhoDaInterface size : {Compacta, Padrao, Ampliada}) {
                    ConfiguracoesJogo::InMemory().Interface = size;
                    for (const Textos::Idioma language :
                         {Textos::Idioma::En, Textos::Idioma::PtBr}) {
                        Textos::SetAtual(language);
                        Step();
                        SCOPED_TRACE(fmt::format("{} casual, mode {}, {}x{}, {:.1f}, {}",
                                                 casualMatches, static_cast<int>(mode), width,
                                                 height, ConfiguracoesJogo::FatorInterface(),
                                                 L("pt", "en")));
                        const gui::FrameRecord& frame = gui::LastFrame();
                        const gui::PanelRecord* panel = readingPanel(frame);
                        ASSERT_NE(panel, nullptr);
                        // Turns the design's 941 units of height into pixels. At the compact
                        // factor of 0.9 and a height of 720, the margin of 26 becomes about 17.9
                        // pixels. The factor comes first to keep the division out of whole
                        // numbers, where 720 / 941 would be 0.
                        const float scale = ConfiguracoesJogo::FatorInterface() * height / 941;
                        for (const gui::LabelRecord& label : frame.labels) {
                            // A label belongs to the panel if a point one pixel inside its top
                            // left corner does. One that starts inside and runs out is thus still
                            // measured, not skipped.
                            if (!panel->rect.Contains(label.rect.Position() + Vec2(1))) continue;
                            // The margin is demanded at the bottom only; on the right the ink may
                            // reach the panel's edge.
                            EXPECT_LE(label.ink.Bottom(), panel->rect.Bottom() - Margin * scale)
                                << label.text;
                            EXPECT_LE(label.ink.Right(), panel->rect.Right()) << label.text;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace kvr
