/*
 * Gives the scripted tests access by name to chosen members and operations of the game's windows
 * and its driver. Each Find overload builds a table of names and member addresses for the object
 * it was given, and Pick returns the matching address, or an empty value if the name isn't listed.
 * Callers therefore work on the live object and not on a copy, and what they get is good only as
 * long as that object exists. Operation does the same for methods, handing back a call to be made
 * later. The tables are the full list of what can be reached, so a further member needs a row
 * here.
 */
#include "client/qa/qa_access.h"

#include <initializer_list>

#include "client/build-editing/build_library_visual_ui.h"
#include "client/build-editing/item_queue_visual_ui.h"
#include "client/core/driver/match_driver.h"
#include "client/menus/amigos_ui.h"
#include "client/menus/configuracoes_ui.h"

namespace kvr {
namespace {

// The value holds the member's address, so its type is a pointer to the member's type, and a
// caller has to ask for exactly that.
struct Named {
    std::string_view name;
    std::any member;
};

// Compares names exactly, including case, and takes the first match. An unknown name is no error
// here: the empty result leaves it to the caller to report it.
std::any Pick(std::string_view name, std::initializer_list<Named> table) {
    for (const Named& row : table) {
        if (row.name == name) return row.member;
    }
    return {};
}

}  // namespace

std::any QaAccess::Find(MatchDriver& driver, std::string_view name) {
    return Pick(name, {
                          {"perfilInicialPronto", &driver.perfilInicialPronto},
                          {"inicioRelogioReplay", &driver.inicioRelogioReplay},
                          {"origemRelogioReplay", &driver.origemRelogioReplay},
                          {"reciboDaPartida", &driver.reciboDaPartida},
                          {"replayPlayback", &driver.replayPlayback},
                          {"resultadoRemoto", &driver.resultadoRemoto},
                          {"recompensaRegistrada", &driver.recompensaRegistrada},
                          {"statusDaPartida", &driver.statusDaPartida},
                          {"amigos", &driver.amigos},
                          {"bridge", &driver.bridge},
                          {"avisoDePartida", &driver.avisoDePartida},
                          {"catalogo", &driver.catalogo},
                          {"construtor", &driver.construtor},
                          {"confirmarSaidaPartida", &driver.confirmarSaidaPartida},
                          {"menuPartidaAberto", &driver.menuPartidaAberto},
                          {"privacy", &driver.privacy},
                          {"configuracoes", &driver.configuracoes},
                          {"conta", &driver.conta},
                          {"editorDeBuild", &driver.editorDeBuild},
                          {"entradaPartida", &driver.entradaPartida},
                          {"emMenu", &driver.emMenu},
                          {"equipe", &driver.equipe},
                          {"falhaDoPerfilInicial", &driver.falhaDoPerfilInicial},
                          {"falhaSeguraDoPerfilInicial", &driver.falhaSeguraDoPerfilInicial},
                          {"forcarPerfilIndisponivelParaCaptura",
                           &driver.forcarPerfilIndisponivelParaCaptura},
                          {"matchmaking", &driver.matchmaking},
                          {"onboardingAberto", &driver.onboardingAberto},
                          {"partidaRecolhida", &driver.partidaRecolhida},
                          {"rotinaDePerfilInicial", &driver.rotinaDePerfilInicial},
                          {"rotinaDeTemporada", &driver.rotinaDeTemporada},
                          {"rotinaSocial", &driver.rotinaSocial},
                          {"routines", &driver.routines},
                          {"seletorDeModo", &driver.seletorDeModo},
                          {"temporada", &driver.temporada},
                      });
}

// The draft and the source are listed separately so that a test can tell an edit still held in the
// library from a change to the profile it was opened with.
std::any QaAccess::Find(BuildLibraryVisualUI& library, std::string_view name) {
    return Pick(name, {
                          {"draft", &library.draft},
                          {"operatorName", &library.operatorName},
                          {"selectedId", &library.selectedId},
                          {"source", &library.source},
                      });
}

// The address is found even while the queue has no draft; it then leads to an empty reference,
// which is how the queue test recognises an automatic build.
std::any QaAccess::Find(ItemQueueVisualUI& queue, std::string_view name) {
    return Pick(name, {{"draftBuild", &queue.draftBuild}});
}

// Returns a reference, so the caller can set the category as well as read it. Nothing here redraws
// the window.
int& QaAccess::SettingsCategory(ConfiguracoesUI& settings) {
    return settings.categoria;
}

// The number is cast without a range check, so the caller must pass one that belongs to a tab.
// Only the field changes; no handler for switching tabs is called.
void QaAccess::FriendsTab(AmigosUI& friends, int tab) {
    friends.aba = static_cast<AmigosUI::Aba>(tab);
}

// Looking an operation up doesn't run it. The function returned keeps a reference to the driver
// and must not be called after the driver is gone. An unknown name gives an empty function, which
// has to be tested before use, since calling it throws.
std::function<void()> QaAccess::Operation(MatchDriver& driver, std::string_view name) {
    if (name == "AbrirBibliotecaVisual") return [&driver] { driver.AbrirBibliotecaVisual(); };
    if (name == "LimparPartida") return [&driver] { driver.LimparPartida(); };
    if (name == "IniciarRevisaoReplay") return [&driver] { driver.IniciarRevisaoReplay(); };
    return {};
}

}  // namespace kvr
