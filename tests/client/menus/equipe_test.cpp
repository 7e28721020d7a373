/*
 * Drives the squad screen by clicking its named controls, then compares the requests it made, the
 * labels it drew and the profile it changed with what is expected. Open hands a profile to the
 * screen and turns the outcome of each pass into a string, so a test reads its requests as one
 * ordered list. Tests work either on `copy`, a second profile object, or on the stored profile
 * where saving is the point. SquadLane, which sums up one lane of a profile, is also asked
 * directly, without the screen.
 */
#include "base/text.h"
#include "client/core/stores/catalogo_store.h"
#include "client/core/stores/perfil_store.h"
#include "client/menus/equipe_ui.h"
#include "client/menus/squad_lane.h"
#include "client/ui-toolkit/text/textos.h"
#include "platform/app/screen.h"
#include "tests/client/menus/menu_test.h"

namespace kvr {
namespace {

using namespace testing;

class Squad : public test::MenuTest {
protected:
    // Each request is read as the driver reads it: right after the pass that made it.
    const std::vector<std::string>& Open(std::shared_ptr<PerfilDto> perfil) {
        screen.Abrir(std::move(perfil));
        return ShowChoices([this]() -> std::string {
            // A pass yields one string, so the order decides: going back hides a request for a
            // match, and that hides a lane to edit.
            if (screen.Desenhar()) return "back";
            return screen.PediuPartida ? "match" : screen.RotaParaEditar;
        });
    }

    // Duplicates the default build of Top's operator and selects the duplicate in `copy`. The test
    // goes on writing through the returned reference, and SquadLane sees those changes.
    BuildRef CustomiseTop() {
        const std::string operador = copy->Rota("Top")->Operador;
        std::string erro;
        const BuildRef build = copy->Duplicar(operador, PerfilDto::NomePadrao, "Muralha", erro);
        EXPECT_TRUE(copy->SelecionarBuild("Top", operador, build->Id, erro)) << erro;
        return build;
    }

    EquipeUI screen;
    std::shared_ptr<PerfilDto> copy = std::make_shared<PerfilDto>(*PerfilStore::Atual());
};

TEST_F(Squad, EachRequestIsMadeOnceAndTheLaneSurvivesClosing) {
    const auto& requests = Open(PerfilStore::Atual());
    ExpectFitsEveryWindow("squad", /*followsInterfaceSize=*/false);
    // Five clicks make four requests: picking the Bot lane asks for nothing itself, but turns the
    // next edit from "Top" into "Bot".
    for (const char* control :
         {"squad-edit", "squad-route-Bot", "squad-edit", "squad-find-match", "squad-back"}) {
        Click(control);
    }
    EXPECT_THAT(requests, ElementsAre("Top", "Bot", "match", "back"));

    screen.Fechar();
    screen.Abrir(copy);
    // Lane names are case-sensitive. The refused "top" leaves the selection at Bot, which outlived
    // both the closing and the change of profile object.
    EXPECT_FALSE(screen.SelecionarRota("top"));
    EXPECT_EQ(screen.RotaSelecionada(), "Bot");
}

TEST_F(Squad, AMatchNeedsAnOperatorInEveryLane) {
    copy->Rota("Jungle")->Operador = "";
    // An unknown id does not count as a vacancy: the line still reads 4 of 5 and names Selva
    // alone.
    copy->Rota("Mid")->Operador = "not-in-the-catalogue";
    const auto& requests = Open(copy);
    EXPECT_TRUE(Shows("4 DE 5 ROTAS PRONTAS · FALTA SELVA"));
    // Makes no request while a lane is vacant, which is why the list below holds only the edit of
    // Jungle.
    Click("squad-find-match");
    Click("squad-route-Jungle");
    ExpectFitsEveryWindow("squad-vacancy", /*followsInterfaceSize=*/false);
    Click("squad-edit");
    EXPECT_THAT(requests, ElementsAre("Jungle"));

    // The screen must also draw without a profile; all five lanes then count as missing, and are
    // given as a number instead of by name.
    screen.Abrir(nullptr);
    ExpectFitsEveryWindow("squad-empty", /*followsInterfaceSize=*/false);
    EXPECT_TRUE(Shows("0 DE 5 ROTAS PRONTAS · FALTAM 5"));
}

TEST_F(Squad, DoctrinesWrapAroundAndOnlyTheOwnSquadIsSaved) {
    const auto& doctrines = CatalogoStore::DoutrinasDeEquipe();
    ASSERT_TRUE(doctrines.front().Padrao);
    // Both steps below change `copy` only, so the store's revision must end where it began.
    const int revision = PerfilStore::RevisaoLocal();
    Open(copy);
    Click("squad-doctrine-previous");
    EXPECT_EQ(copy->DoutrinaDeEquipe, doctrines.back().Id);
    Click("squad-doctrine-next");
    EXPECT_EQ(copy->DoutrinaDeEquipe, "");
    EXPECT_EQ(PerfilStore::RevisaoLocal(), revision);

    Open(PerfilStore::Atual());
    Click("squad-doctrine-next");
    // Reading the choice after a restart proves that it was saved, not just held in memory. The
    // doctrine list is asked for again because `doctrines` refers to the one from before the
    // restart.
    test::RestartStores();
    EXPECT_EQ(PerfilStore::Atual()->DoutrinaDeEquipe, CatalogoStore::DoutrinasDeEquipe()[1].Id);
}

TEST_F(Squad, ABuildIsSummedUpByItsStandoutTraitAndFirstModules) {
    const BuildRef build = CustomiseTop();
    // The first two rows mark the threshold: 60 among 50s is still balanced, 61 names a trait. The
    // third has two weights tied at 80 and still expects one definite name.
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{50, 50, 50, 50, 50, 60}, "pers.equilibrio"},
        {{61, 50, 50, 50, 50, 50}, "pers.agressividade"},
        {{10, 10, 80, 10, 80, 10}, "pers.caca"},
        {{99, 0, 0, 0, 0}, "pers.farme"},  // too few: the top lane's own
    };
    for (const auto& [weights, key] : cases) {
        build->Personalidade = weights;
        EXPECT_EQ(SquadLane(*copy, "Top").PerfilDaPersonalidade(), Textos::T(key));
    }

    const auto& modules = CatalogoStore::Atual().Modulos;
    const std::string a = modules[0].Nome, b = modules[5].Nome, c = modules.back().Nome;
    // The repeated name and the blank drop out, and the rest keep the order in which they first
    // appear: a, b, c.
    build->Modulos = {a, a, "", b, c, a};
    EXPECT_THAT(SquadLane(*copy, "Top").DistinctModules(), ElementsAre(a, b, c));
    Open(copy);
    ExpectFitsEveryWindow("squad-custom", /*followsInterfaceSize=*/false);
    EXPECT_TRUE(Shows("MURALHA"));
    EXPECT_FALSE(Shows(Textos::T("equipe.modulosAdaptativos")));
}

TEST_F(Squad, TheFirstFrameAfterAChangeOfLanguageIsTranslated) {
    Open(copy);
    Textos::SetAtual(Textos::Idioma::En);
    // A single frame is allowed, so text kept from the frame before the change would fail here.
    Step();
    EXPECT_TRUE(Shows(ToUpper(CatalogoStore::OperadoresDa("Top").front()->Subtipo)));
}

TEST_F(Squad, EveryOperatorsDossierFits) {
    Screen::SetResolution(960, 720);
    Open(copy);
    for (const Textos::Idioma language : {Textos::Idioma::PtBr, Textos::Idioma::En}) {
        Textos::SetAtual(language);
        for (const OperadorDto& operador : CatalogoStore::Atual().Operadores) {
            // Written straight into the profile that the screen already holds, without opening it
            // again, so the next frame has to read it afresh. Every operator is tried in Top,
            // whatever its own lane.
            copy->Rota("Top")->Operador = operador.Id;
            Step();
            EXPECT_THAT(CutLabels(), IsEmpty()) << operador.Id;
        }
    }
}

}  // namespace
}  // namespace kvr
