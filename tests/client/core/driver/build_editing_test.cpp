// A build goes all the way: through the editor and the library, a restart and the server, into the
// result of a match.
#include <algorithm>

#include <gmock/gmock.h>

#include "client/build-editing/item_queue_visual_ui.h"
#include "client/core/stores/catalogo_store.h"
#include "client/core/stores/perfil_store.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/vocabulary.h"
#include "platform/canvas/stage.h"
#include "tests/client/game-harness/game_test.h"

namespace kvr::test {
namespace {

using namespace testing;

class BuildEditing : public GameTest {
protected:
    static void ClickEach(std::initializer_list<std::string> controls) {
        for (const std::string& control : controls) Click(control);
    }

    // The first match pays for an operator, so that there is one to change to.
    void EarnAndHire(const OperadorDto& operador) {
        ASSERT_NO_FATAL_FAILURE(PlayMatch());
        PressKey(Key::Escape);
        ClickEach({"lobby-nav-2", "catalog-entry-" + operador.Id, "catalog-hire"});
        AwaitFlows();
        Click("catalog-back");
        ASSERT_TRUE(ProgressionSystem::IsHeroUnlocked(operador.Id));
    }

    void OpenEditor() {
        ClickEach({"lobby-nav-1", "squad-edit"});
        ASSERT_EQ(Surface(), "editor");
    }

    void LeaveEditor() {
        ClickEach({"editor-return", "squad-back"});
        ASSERT_EQ(Surface(), "lobby");
    }

    // Its queue is those rows of the queue window's catalogue.
    void CreateInLibrary(std::string_view name, std::initializer_list<int> rows) {
        ClickEach({"editor-library", "CreateButton"});
        PressKey(Key::A, {.control = true});
        Type(name);
        ClickEach({"NameConfirmButton", "EditQueueButton"});
        const ItemQueueVisualUI& queue = *canvas::Stage::FindAll<ItemQueueVisualUI>().at(0);
        for (const int row : rows) {
            // The first child is the rows' template.
            const canvas::Node& entry = *queue.CatalogRoot->Children()[row + 1];
            ClickAt(entry.Find("QuickAddButton")->ScreenRect().Center());
        }
        ClickEach({"ApplyButton", "UseButton", "SaveButton"});
        ASSERT_TRUE(StepUntil([] { return Shows(Textos::T("bl.synced")); }));
        EXPECT_FALSE(PerfilStore::Alterado());
        Click("CloseButton");
        ASSERT_EQ(Surface(), "editor");
    }

    static BuildSalvaDto TopBuild() {
        const std::shared_ptr<PerfilDto> perfil = PerfilStore::Atual();
        const EscolhaDeRotaDto& lane = *perfil->Rota("Top");
        return *perfil->ResolverBuild(lane.Operador, lane.BuildId, lane.Build);
    }
};

TEST_F(BuildEditing, WhatIsPreparedSurvivesARestartAndIsWhatPlays) {
    LaunchUnpainted();
    // Copies, since a restart unloads the catalogue.
    const Catalogo catalogo = CatalogoStore::Atual();
    const OperadorDto hired = *CatalogoStore::OperadoresDa("Top")[1];
    const std::string module = CatalogoStore::ModulosDa("Verde")[1]->Nome;
    const std::string doctrine = CatalogoStore::DoutrinasDa("Top")[1]->Id;
    const std::string protocol = catalogo.Protocolos[2].Nome;
    const std::vector order = {catalogo.Itens[2].Nome, catalogo.Itens[0].Nome,
                               catalogo.Itens[1].Nome};
    ASSERT_NO_FATAL_FAILURE(EarnAndHire(hired));

    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    Click("editor-operator-" + hired.Id);
    ASSERT_NO_FATAL_FAILURE(CreateInLibrary("Aríete", {2, 0}));
    ClickEach(
        {"editor-tab-1", "editor-module-family-1", "editor-module-more-1", "editor-module-more-1"});
    ClickEach({"editor-tab-2", "editor-item-add-1"});
    ClickEach({"editor-tab-3", "editor-weights-0-more"});
    ClickEach({"editor-tab-4", "editor-phase-add", "editor-phase-weight-1-less"});
    ClickEach({"editor-tab-5", "editor-doctrine-" + doctrine});
    ClickEach({"editor-tab-6", "editor-protocol-2"});
    ASSERT_NO_FATAL_FAILURE(LeaveEditor());

    LaunchUnpainted();
    const BuildSalvaDto build = TopBuild();
    EXPECT_EQ(build.Operador, hired.Id);
    EXPECT_EQ(build.Nome, "Aríete");
    EXPECT_THAT(build.Modulos, Contains(module).Times(2));
    EXPECT_EQ(build.OrdemDeCompra, order);
    EXPECT_THAT(build.Personalidade, ElementsAre(51, 50, 50, 50, 50, 50));
    ASSERT_THAT(build.Fases, SizeIs(1));
    EXPECT_THAT(build.Fases[0].Personalidade, ElementsAre(51, 49, 50, 50, 50, 50));
    EXPECT_EQ(build.Doutrina, doctrine);
    EXPECT_EQ(build.Protocolo, protocol);
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    EXPECT_TRUE(Shows("Aríete · PERSONALIZADA"));
    ASSERT_NO_FATAL_FAILURE(LeaveEditor());

    ASSERT_NO_FATAL_FAILURE(PlayMatch());
    const Replay& replay = Game().Playback()->Data();
    const auto played = std::ranges::find_if(replay.ResumoDaPartida, [&](const auto& row) {
        return row.OperadorId == hired.Id &&
               std::ranges::count(replay.ResumoDaEquipe, row.UnidadeId,
                                  &ReplayResumoOperador::UnidadeId) > 0;
    });
    ASSERT_NE(played, replay.ResumoDaPartida.end());
    EXPECT_EQ(played->Protocolo, protocol);
    EXPECT_EQ(played->ModulosPosicionais, build.Modulos);
    EXPECT_EQ(played->OrdemDeCompra, order);
    // Pinned: the server plays every match from one seed, so these teams play the same match in
    // every run, and in it the hero is back at its base with gold for all three. A hero buys only
    // at its base, so another match may end before it has bought anything.
    EXPECT_EQ(played->Itens, order) << "Three basic items are bought, and nothing else.";
    EXPECT_EQ(played->Personalidade, build.Personalidade);
    EXPECT_EQ(played->Fases, build.Fases);
    EXPECT_EQ(played->Doutrina, doctrine);

    Click("result-operator-" + std::to_string(played->UnidadeId));
    Shot("build-result-items");
    EXPECT_TRUE(Shows(NomeCurto(hired.Nome)));
    Click("result-tab-2");
    Shot("build-result-modules");
    EXPECT_TRUE(Shows(module + " ×2"));
}

}  // namespace
}  // namespace kvr::test
