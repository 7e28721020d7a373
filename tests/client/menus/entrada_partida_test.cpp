/*
 * Takes the match entry overlay through its states, from search to confirmation, preparation or
 * failure, and checks the texts, controls and actions of each. The overlay only reports what the
 * player chose; the tests move it on by calling Confirmar, Preparar, Falhar or Encerrar, as its
 * owner would. Each test starts with Search, which gives the overlay a profile and a mode and has
 * it drawn in every frame.
 */
#include <set>

#include "base/text.h"
#include "client/core/stores/configuracoes_jogo.h"
#include "client/core/stores/conta_local_store.h"
#include "client/core/stores/perfil_store.h"
#include "client/menus/entrada_partida_ui.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/vocabulary.h"
#include "platform/app/screen.h"
#include "tests/client/menus/menu_test.h"

namespace kvr {
namespace {

using namespace testing;
using enum AcaoDeEntradaPartida;
using Falha = FalhaDeEntradaPartida;

class MatchEntry : public test::MenuTest {
protected:
    // The reference returned stays bound to the growing list, so a test can take it once and check
    // all its actions at the end.
    const std::vector<AcaoDeEntradaPartida>& Search(ModoPartida mode = ModoPartida::Casual) {
        overlay.Iniciar(PerfilStore::Atual(), mode);
        return ShowChoices([this] { return overlay.Desenhar(); });
    }

    // Steps first, so the names belong to the current state, and returns copies, so a caller can
    // click through them while new frames replace the records.
    static std::vector<std::string> Controls() {
        Step();
        std::vector<std::string> names;
        for (const auto& control : gui::LastFrame().controls) names.push_back(control.id.name);
        return names;
    }

    EntradaPartidaUI overlay;
};

TEST_F(MatchEntry, ASearchCanBeCancelledUntilItIsConfirmed) {
    ContaLocalStore::Renomear("Wanderlei Wagner W");
    const auto& actions = Search(ModoPartida::Ranqueada);
    ExpectFitsEveryWindow("entry-search");
    Click("entry-cancel");
    EXPECT_THAT(actions, ElementsAre(Cancelar));

    // Cancelling above only reported the action and left the overlay running, so it can still be
    // confirmed. From then on it has no controls, and so no way to cancel.
    overlay.Confirmar();
    EXPECT_THAT(Controls(), IsEmpty());
    EXPECT_THAT(Labels(), IsSupersetOf({Textos::T("fila.confirmada"), std::string("58%")}));
    ExpectFitsEveryWindow("entry-confirmed");

    overlay.Encerrar();
    // The callback still runs after the end, so this frame shows that an inactive overlay draws no
    // labels.
    Step();
    EXPECT_FALSE(overlay.Ativa());
    EXPECT_THAT(Labels(), IsEmpty());
}

TEST_F(MatchEntry, ProgressIsClampedAndRoundsHalvesToEven) {
    Search(ModoPartida::Treino);
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true halves: they go to the even
    // 12 and 38, where rounding halves up would give 13 for the first. The outer two values are
    // held to 0 and 100.
    const std::pair<float, const char*> cases[] = {
        {-0.2f, "0%"}, {0.125f, "12%"}, {0.375f, "38%"}, {1.4f, "100%"}};
    for (const auto& [progress, shown] : cases) {
        overlay.Preparar(progress);
        Step();
        EXPECT_THAT(Labels(), testing::Contains(shown));
    }
    EXPECT_TRUE(Shows(Textos::T("fila.preparandoSub")));
    EXPECT_TRUE(Shows(Textos::T("fila.rivalTreino")));
    ExpectFitsEveryWindow("entry-preparing");
}

TEST_F(MatchEntry, AFailureOffersARetryOnlyWhenAllowed) {
    const auto& actions = Search();
    overlay.Falhar(Falha::Conexao, true);
    ExpectFitsEveryWindow("entry-retry");
    // Retry leaves the failure on screen until the owner acts, so back can still be clicked after
    // it.
    Click("entry-retry");
    Click("entry-back");

    overlay.Falhar(Falha::Integridade, false);
    ExpectFitsEveryWindow("entry-final");
    EXPECT_THAT(Controls(), ElementsAre("entry-back"));
    Click("entry-back");
    EXPECT_THAT(actions, ElementsAre(TentarNovamente, Voltar, Voltar));
}

TEST_F(MatchEntry, EachReasonHasItsOwnText) {
    Search();
    std::set<std::string_view> keys;
    // Counts through the reasons by value, which relies on Capacidade being the last; a reason
    // added after it would not be covered.
    for (int reason = 0; reason <= static_cast<int>(Falha::Capacidade); ++reason) {
        overlay.Falhar(static_cast<Falha>(reason), true);
        Step();
        ASSERT_TRUE(Textos::Find(overlay.ChaveDaFalha()));
        EXPECT_TRUE(Shows(Textos::T(overlay.ChaveDaFalha())));
        // The insertion reports false for a key already in the set, so two reasons that share a
        // text fail here.
        EXPECT_TRUE(keys.insert(overlay.ChaveDaFalha()).second);
    }
}

TEST_F(MatchEntry, AConflictAsksWhichProfileToKeepEvenWithoutARetry) {
    const auto& actions = Search(ModoPartida::Desafio);
    overlay.Falhar(Falha::Perfil, false);
    ExpectFitsEveryWindow("entry-conflict");
    EXPECT_TRUE(Shows("AMIGO CONVIDADO"));
    // Clicks every control in the order recorded, so the list below fixes that order as well as
    // each answer; Voltar comes from two of them.
    for (const std::string& control : Controls()) Click(control);
    EXPECT_THAT(actions, ElementsAre(Voltar, Voltar, UsarPerfilDaConta, UsarPerfilDesteAparelho));
}

TEST_F(MatchEntry, NoProfileShowsFiveEmptyLanes) {
    Search();
    // Starts again over the search above, this time with a null profile, which must leave each of
    // the five lanes asking for a choice.
    overlay.Iniciar(nullptr, ModoPartida::Casual);
    overlay.Confirmar();
    ExpectFitsEveryWindow("entry-empty");
    EXPECT_THAT(Labels(), testing::Contains(Textos::T("equipe.escolher")).Times(5));
}

// The bolts in a card's bottom corners stand level with the lane's name; in the thinner cards of
// a narrow window the name keeps to the room between them.
TEST_F(MatchEntry, TheLanesNamesStandClearOfTheCardsBolts) {
    // From the plate's edges: the bolts' heads with the room that a letter's ink box leaves about
    // its letters.
    constexpr float BoltsReach = 24;
    Search();
    test::ForEachNarrowSetting([&] {
        Step();
        const float scale = ConfiguracoesJogo::FatorInterface() * Screen::Height() / 941;
        const gui::FrameRecord& frame = gui::LastFrame();
        for (const std::string_view rota : Rotas) {
            const std::string name = ToUpper(NomeDaRota(rota));
            const auto label = std::ranges::find(frame.labels, name, &gui::LabelRecord::text);
            ASSERT_NE(label, frame.labels.end()) << name;
            // The card: the smallest plate around the name.
            std::optional<Rect> card;
            // Plates nest, so several can contain the name, and the smallest area is taken for the
            // card: one of 200 × 300 wins over a 1200 × 600 plate behind it.
            for (const gui::PanelRecord& panel : frame.panels) {
                if (panel.kind == gui::PanelRecord::Kind::Plate &&
                    panel.rect.Contains(label->ink.Center()) &&
                    (!card || panel.rect.width * panel.rect.height < card->width * card->height)) {
                    card = panel.rect;
                }
            }
            // A failed ASSERT returns from the lambda only, so the remaining settings can still be
            // tried.
            ASSERT_TRUE(card) << name;
            const float reach = BoltsReach * scale;
            const bool between =
                label->ink.x >= card->x + reach && label->ink.Right() <= card->Right() - reach;
            // Clear of the bolts in either of two ways: between them from side to side, or ending
            // above them. At 720 high and factor 1 the reach is 24 × 0.77, about 18 pixels.
            EXPECT_TRUE(between || label->ink.Bottom() <= card->Bottom() - reach) << name;
        }
    });
}

}  // namespace
}  // namespace kvr
