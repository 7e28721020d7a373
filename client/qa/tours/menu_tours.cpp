// The tours of the menus, and the two that go on from there into a local match.

#include <array>
#include <set>

#include <fmt/core.h>

#include "client/core/stores/catalogo_store.h"
#include "client/core/stores/perfil_store.h"
#include "client/match-ui/hud/match_hud.h"
#include "client/qa/tours/auto_captura.h"

namespace kvr {
namespace {

// These two are for changes within a screen that is already open, and so are shorter than
// SettleSeconds.
constexpr double TabSeconds = 0.45;
constexpr double DetailSeconds = 0.2;

// A stored profile that names an operator without a contract must move to a contracted one.
bool TestarMigracaoDeOperadorBloqueado() {
    const std::vector<const OperadorDto*> top = CatalogoStore::OperadoresDa("Top");
    // The first operator stands for the contracted one and the second for the blocked one. A
    // catalogue with fewer fails the test, since nothing would have been tried.
    if (top.size() < 2) return false;

    std::set<std::string> contracted;
    for (const std::string_view lane : EquipeUI::Rotas) {
        const std::vector<const OperadorDto*> operators = CatalogoStore::OperadoresDa(lane);
        // Only the first operator of each lane counts as contracted. The test relies on the second
        // of "Top" not being first in another lane, where it would be contracted too and need no
        // move.
        if (!operators.empty()) contracted.insert(operators.front()->Id);
    }

    PerfilDto perfil;
    perfil.Equipe.push_back({.Rota = "Top", .Operador = top[1]->Id, .Build = "build-legada"});
    const bool changed = PerfilStore::NormalizarElencoDesbloqueado(
        perfil, [&](const std::string& id) { return contracted.contains(id); });
    const EscolhaDeRotaDto& choice = perfil.Equipe.front();
    // The build has to change along with the operator: the second operator with "build-legada"
    // becomes the first with "padrão". The returned flag must also report the change.
    return changed && choice.Operador == top[0]->Id && choice.Build == "padrão";
}

}  // namespace

Routine AutoCaptura::Roteiro() {
    // A name's position is the index of its tab in the editor, so the two orders have to stay the
    // same or the pictures get the wrong names.
    static constexpr std::array EditorShots = {"03-operador",      "04-modulos", "05-equipamentos",
                                               "06-personalidade", "07-fases",   "07b-estrategia"};
    // The second counts from the start of the match. The entries must be in rising order, because
    // the loop waits for the differences between them.
    struct Marco {
        double second;
        const char* shot;
    };
    static constexpr Marco Marcos[] = {
        {20, "08-combate-cedo"}, {90, "09-combate-meio"}, {240, "10-combate-tarde"}};

    // The menu is already on screen, so this picture needs no driver; everything after it does.
    co_await FotoApos(SettleSeconds, "01-menu");
    if (!driver) co_return;

    driver->AbrirEquipeParaCaptura();
    co_await FotoApos(SettleSeconds, "02-equipe");
    co_await FotoApos(7, "02b-equipe-nome-rolando");

    driver->AbrirEditorParaCaptura("Top");
    driver->PrepararFaseParaCaptura();
    for (int tab = 0; tab < std::ssize(EditorShots); ++tab) {
        driver->AbaDoEditorParaCaptura(tab);
        co_await FotoApos(SettleSeconds, EditorShots[tab]);
    }

    driver->IniciarPartidaParaCaptura(options.seed);
    double previous = 0;
    for (const Marco& marco : Marcos) {
        // Waits 20, then 90 - 20 = 70, then 240 - 90 = 150 seconds. Time spent on taking a picture
        // is not deducted.
        co_await FotoApos(marco.second - previous, marco.shot);
        previous = marco.second;
    }
}

Routine AutoCaptura::RoteiroRapido() {
    co_await FotoApos(SettleSeconds, QaShot("menu"));
    if (!driver) co_return;

    driver->IniciarPartidaParaCaptura(options.seed);
    co_await FotoApos(8, QaShot("partida"));
    MatchHudUI::AbrirPlacarParaCaptura();
    // The scoreboard gets one frame to appear before it is photographed, with no settling time.
    co_await NextFrame();
    co_await Foto(QaShot("placar-partida"));
}

Routine AutoCaptura::RoteiroPreparo() {
    // The order gives the tab's index, as in Roteiro. The text also names the picture and selects
    // the extra ones below, so a renamed entry would lose its detail without any error.
    static constexpr std::array<std::string_view, 6> Tabs = {
        "operador", "modulos", "equipamentos", "personalidade", "fases", "estrategia"};
    if (!driver) co_return;

    driver->AbrirEquipeParaCaptura();
    co_await FotoApos(SettleSeconds, QaShot("equipe"));

    driver->AbrirEditorParaCaptura("Top");
    driver->PrepararFaseParaCaptura();
    for (int index = 0; index < std::ssize(Tabs); ++index) {
        const std::string_view tab = Tabs[index];
        driver->AbaDoEditorParaCaptura(index);
        co_await FotoApos(TabSeconds, QaShot(fmt::format("build-{}", tab)));
        // Each detail is opened after the plain picture of its tab, which it would otherwise
        // alter.
        if (tab == "modulos") {
            driver->MostrarModuloParaCaptura();
            co_await FotoApos(DetailSeconds, QaShot("build-modulo-detalhe"));
        } else if (tab == "equipamentos") {
            driver->MostrarItemParaCaptura();
            co_await FotoApos(DetailSeconds, QaShot("build-item-detalhe"));
        } else if (tab == "fases") {
            driver->RolarGatilhosParaCaptura(/*fim=*/true);
            co_await FotoApos(DetailSeconds, QaShot("build-fases-gatilhos"));
            // Scrolls back, so that the next tab does not start from a list left at its end.
            driver->RolarGatilhosParaCaptura(/*fim=*/false);
        }
    }

    driver->AbrirCodexParaCaptura();
    co_await FotoApos(SettleSeconds, QaShot("hero-codex"));
}

Routine AutoCaptura::RoteiroConta() {
    if (!driver) co_return;
    driver->MostrarOnboardingParaCaptura();
    co_await FotoApos(SettleSeconds, QaShot("onboarding"));
    driver->AbrirContaParaCaptura();
    co_await FotoApos(SettleSeconds, QaShot("conta"));
}

Routine AutoCaptura::RoteiroCatalogo() {
    static constexpr std::array OtherTabs = {"itens", "modulos", "protocolos"};
    // Needs only the catalogue and a made-up profile, so it is tested even when there is no
    // driver.
    Check(TestarMigracaoDeOperadorBloqueado(), "[captura] normalização de operador bloqueado ok",
          "[captura] perfil legado manteve operador sem contrato.");
    if (!driver) co_return;

    driver->AbrirCatalogoParaCaptura();
    // The tab is chosen explicitly, so the picture does not depend on which one the catalogue
    // opens with.
    driver->AbaDoCatalogoParaCaptura(0);
    driver->MostrarOperadorBloqueadoNoCatalogoParaCaptura();
    co_await FotoApos(SettleSeconds, QaShot("catalogo-operadores"));
    driver->RolarCatalogoParaCaptura(/*fim=*/true);
    co_await FotoApos(TabSeconds, QaShot("catalogo-kit"));
    driver->RolarCatalogoParaCaptura(/*fim=*/false);

    int index = 0;
    for (const char* tab : OtherTabs) {
        // Tab 0 has been photographed above, so the index is raised before use: "itens" is 1,
        // "modulos" 2 and "protocolos" 3.
        driver->AbaDoCatalogoParaCaptura(++index);
        co_await FotoApos(TabSeconds, QaShot(fmt::format("catalogo-{}", tab)));
    }
}

Routine AutoCaptura::RoteiroModos() {
    if (!HasDriver("no seletor de modos")) co_return;
    driver->AbrirModosParaCaptura();
    co_await FotoApos(SettleSeconds, QaShot("modos"));
}

// The text is taken by value because the one-line tours return this routine without awaiting it; a
// reference to their temporary string would dangle once it resumes.
Routine AutoCaptura::RoteiroNovaTela(std::string tela) {
    if (!HasDriver("em " + tela)) co_return;
    if (tela == "temporada") {
        driver->AbrirTemporadaParaCaptura();
    } else if (tela == "configuracoes") {
        driver->AbrirConfiguracoesParaCaptura();
    } else {
        // Any name but the two above ends up here, so a further screen needs a branch of its own
        // or it would show the friends under its name.
        driver->AbrirAmigosParaCaptura();
    }
    co_await FotoApos(SettleSeconds, QaShot(tela));
}

}  // namespace kvr
