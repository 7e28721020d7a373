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

    static void PlayCasualMatches(int count) {
        ProgressionSystem::ApplyServerSnapshot(api::Progression{.casualMatches = count});
        Step();
    }

    ModoPartidaUI screen;
};

TEST_F(ModeChooser, OnlyTrainingOffersItsSquad) {
    const auto& actions = Open(ModoPartida::Desafio);
    EXPECT_EQ(screen.Selecionado, ModoPartida::Casual);
    EXPECT_FALSE(Has("mode-training-edit"));
    ExpectFitsEveryWindow("mode-casual");

    Click("mode-option-Treino");
    EXPECT_EQ(screen.Selecionado, ModoPartida::Treino);
    ExpectFitsEveryWindow("mode-training");
    for (const char* control : {"mode-training-edit", "mode-confirm", "mode-back"}) Click(control);
    EXPECT_THAT(actions, ElementsAre(EditarTreino, Confirmar, Voltar));

    screen.Fechar();
    Step();
    EXPECT_THAT(Labels(), IsEmpty());
}

TEST_F(ModeChooser, RankedOpensAfterThreeCasualMatches) {
    const auto& actions = Open(ModoPartida::Casual);
    EXPECT_FALSE(Shows("PARA LIBERAR"));
    Click("mode-option-Ranqueada");
    EXPECT_TRUE(Shows("CONCLUA MAIS 3 CASUAIS PARA LIBERAR"));
    ExpectFitsEveryWindow("mode-locked");

    Textos::SetAtual(Textos::Idioma::En);
    PlayCasualMatches(2);
    EXPECT_TRUE(Shows("COMPLETE 1 MORE CASUAL MATCH TO UNLOCK"));
    Click("mode-confirm");
    EXPECT_THAT(actions, IsEmpty());

    PlayCasualMatches(3);
    ExpectFitsEveryWindow("mode-ranked");
    Click("mode-confirm");
    EXPECT_THAT(actions, ElementsAre(Confirmar));
}

}  // namespace
}  // namespace kvr
