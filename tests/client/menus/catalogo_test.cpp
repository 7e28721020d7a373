/*
 * Drives the catalogue screen with clicks on named controls and checks the labels and controls of
 * the last drawn frame. The fixture draws the screen in a callback that notes back presses and
 * lane requests, so a test acts, lets frames run and then reads those notes. Fragments and
 * unlocked operators arrive as a server snapshot, and the tests themselves report how a contract
 * ended.
 */
#include "client/core/stores/catalogo_store.h"
#include "client/core/stores/progression_system.h"
#include "client/menus/catalogo_ui.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/vocabulary.h"
#include "tests/client/menus/menu_test.h"

namespace kvr {
namespace {

using namespace testing;

class CatalogueScreen : public test::MenuTest {
protected:
    CatalogueScreen() {
        screen.Abrir();
        Show([this] {
            backs += screen.Desenhar();
            // Runs after each draw, so a lane left set for several frames would be noted several
            // times; the hiring test expects "Mid" exactly once.
            if (!screen.RotaParaEditar.empty()) lanesToEdit.push_back(screen.RotaParaEditar);
        });
    }

    // Replaces the whole progression, so leaving out the operators means that none is unlocked.
    // The step at the end redraws the screen with the new balance.
    static void Own(int fragments, std::vector<std::string> operators = {}) {
        ProgressionSystem::ApplyServerSnapshot(api::Progression{
            .fragments = fragments, .accountLevel = 1, .unlockedOperatorIds = operators});
        Step();
    }

    CatalogoUI screen;
    int backs = 0;
    std::vector<std::string> lanesToEdit;
};

TEST_F(CatalogueScreen, AnOperatorIsHiredOnceAndThenEditedInTheSquad) {
    const OperadorDto& wanted = *CatalogoStore::OperadoresDa("Mid").back();
    const OperadorDto& other = *CatalogoStore::OperadoresDa("Top").back();
    // One fragment short of the price of 200, so the screen shows 1 missing and the click on hire
    // must leave no request to consume.
    Own(199);
    Click("catalog-entry-" + wanted.Id);
    EXPECT_TRUE(Shows("FALTAM 1"));
    Click("catalog-hire");
    EXPECT_EQ(screen.ConsumirPedidoDeContrato(), "");

    Own(200);
    Click("catalog-hire");
    EXPECT_EQ(screen.ConsumirPedidoDeContrato(), wanted.Id);
    // The first contract is still unanswered here, so a second hire must ask for nothing, although
    // the balance is still 200.
    Click("catalog-entry-" + other.Id);
    Click("catalog-hire");
    EXPECT_EQ(screen.ConsumirPedidoDeContrato(), "");
    ExpectFitsEveryWindow("catalogue-busy");

    // The failure ends the wait: hiring is possible again for the operator now selected.
    screen.FalharContrato();
    ExpectFitsEveryWindow("catalogue-failed");
    EXPECT_TRUE(Shows("Não foi possível concluir o contrato."));
    EXPECT_TRUE(IsEnabled("catalog-hire"));

    Click("catalog-entry-" + wanted.Id);
    screen.ConfirmarContrato(wanted.Id);
    Own(0, {wanted.Id});
    EXPECT_TRUE(Shows(NomeCurto(wanted.Nome) + " contratado."));
    // The operator hired comes from Mid and the other one from Top, so the lane noted also shows
    // which of the two was selected.
    Click("catalog-edit-route");
    Click("catalog-back");
    EXPECT_THAT(lanesToEdit, ElementsAre("Mid"));
    EXPECT_EQ(backs, 1);
}

TEST_F(CatalogueScreen, EveryEntryOfEveryTabShowsItsDetail) {
    constexpr std::string_view Entry = "catalog-entry-";
    const Catalogo& catalogo = CatalogoStore::Atual();
    // Each row holds a tab's number of entries and a text that every detail in it must show. The
    // rows stand in tab order, because the index is counted up alongside them.
    const std::pair<std::size_t, const char*> tabs[] = {
        {catalogo.Operadores.size(), "KIT"},
        {catalogo.Itens.size(), " · tier "},
        {catalogo.Modulos.size(), "COM OS DEZ SLOTS"},
        {catalogo.Protocolos.size(), "NA FICÇÃO"}};
    int index = 0;
    for (const auto& [count, mark] : tabs) {
        const std::string tab = "catalog-tab-" + std::to_string(index++);
        Click(tab);
        ExpectFitsEveryWindow(tab);
        // The names are copied first because each click below draws new frames and so replaces the
        // records being read.
        std::vector<std::string> entries;
        for (const gui::ControlRecord& control : gui::LastFrame().controls) {
            if (control.id.name.starts_with(Entry)) entries.push_back(control.id.name);
        }
        EXPECT_EQ(entries.size(), count);
        for (const std::string& entry : entries) {
            Click(entry);
            EXPECT_TRUE(Shows(mark)) << entry;
            EXPECT_THAT(CutLabels(), IsEmpty()) << entry;
        }
    }
}

TEST_F(CatalogueScreen, AnItemShowsOnlyTheSectionsThatItHas) {
    Click("catalog-tab-1");
    const std::vector<ItemDto>& items = CatalogoStore::Atual().Itens;
    const auto plain = std::ranges::find(items, 1, &ItemDto::Tier);
    // Needs both an active and components, since both headings are expected below.
    const auto active = std::ranges::find_if(items, [](const ItemDto& item) {
        return !item.Ativo.empty() && !item.Componentes.empty();
    });
    Click("catalog-entry-" + plain->Nome);
    EXPECT_THAT(Labels(), Each(AllOf(Ne("ATIVO"), Ne("RECEITA"))));
    Click("catalog-entry-" + active->Nome);
    EXPECT_THAT(Labels(), IsSupersetOf<std::string>({"ATIVO", "RECEITA", active->Ativo}));
}

TEST_F(CatalogueScreen, TheSelectionFollowsALanguageChangeAndTheDetailScrollsToItsEnd) {
    screen.MostrarOperadorBloqueadoParaCaptura();
    // The tabs run from 0 to 3, so these are the nearest values outside; the operator's detail
    // must still be showing afterwards.
    for (const int outside : {-1, 4}) screen.TrocarAbaParaCaptura(outside);
    Textos::SetAtual(Textos::Idioma::En);
    Step();
    EXPECT_TRUE(Shows("NEED 200"));
    EXPECT_TRUE(Shows("BACKGROUND"));

    screen.RolarDetalheParaCaptura(true);
    Step(2);
    Shot("catalogue-kit");
    EXPECT_FALSE(IsEnabled("catalog-detail-next"));
    // Picking an entry starts its detail at the top again, so there is nothing before it to go
    // back to.
    Click("catalog-entry-" + CatalogoStore::Atual().Operadores.front().Id);
    EXPECT_FALSE(IsEnabled("catalog-detail-previous"));
}

}  // namespace
}  // namespace kvr
