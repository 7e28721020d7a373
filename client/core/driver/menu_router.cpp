// Which menu screen shows, and what the driver does with each one's answer.

#include <utility>

#include "client/core/driver/match_driver.h"
#include "client/core/stores/conta_local_store.h"
#include "client/core/stores/perfil_store.h"
#include "client/core/stores/privacy_store.h"
#include "client/match-ui/results/resultado_remoto_ui.h"
#include "client/menus/onboarding_ui.h"
#include "platform/app/time.h"

namespace kvr {
namespace {

// Chooses which one surface to draw and turns its answer into navigation, a search or a background
// routine. DrawMenus tests the surfaces in a fixed order and returns at the first that applies, so
// that order is the priority when several are open. Each handler draws its screen once, then reads
// the answer from the return value or from request fields that the screen left behind.
// CloseTopMenu goes the other way: it closes a single open surface for a back request and tells
// the caller whether it dealt with it.
template <class Screen>
void DrawUntilBack(Screen& screen) {
    if (screen.Desenhar()) screen.Fechar();
}

template <class Screen>
bool CloseIfOpen(Screen& screen) {
    // The false return lets CloseTopMenu chain these calls with ||, where the first open screen
    // ends the chain.
    if (!screen.Aberto) return false;
    screen.Fechar();
    return true;
}

}  // namespace

// Passes the condition through unchanged, and records the surface's name and the current frame on
// the way. When no surface applies, the old name stays in place, so compare lastSurfaceFrame
// before relying on lastSurface.
bool MatchDriver::DrawsSurface(bool applies, std::string_view name) {
    if (applies) {
        lastSurface = name;
        lastSurfaceFrame = Time::Frame();
    }
    return applies;
}

void MatchDriver::DrawMenus() {
    // A finished match's result outranks the entry overlay and every menu, and stays until it is
    // answered.
    if (DrawsSurface(resultadoRemoto.has_value(), "resultado-remoto")) return DrawRemoteResult();
    if (DrawsSurface(entradaPartida.Ativa(), "entrada")) {
        return TratarAcaoDaEntrada(entradaPartida.Desenhar());
    }
    if (DrawsSurface(configuracoes.Aberto, "configuracoes")) return DrawUntilBack(configuracoes);
    if (DrawsSurface(conta.Aberto, "conta")) return DrawAccount();
    if (DrawsSurface(temporada.Aberto, "temporada")) return DrawUntilBack(temporada);
    if (DrawsSurface(amigos.Aberto, "amigos")) return TratarAcaoAmigos(amigos.Desenhar());

    // The rest work on the profile, which a running synchronisation may be about to replace.
    if (rotinaDePerfilInicial) return DesenharMenu();
    if (DrawsSurface(seletorDeModo.Aberto, "modos")) return DrawModeChooser();
    // Onboarding waits for the first profile synchronisation. Without a configured server
    // StartProfileSync returns at once and the ready flag would not be set by it, hence the second
    // condition.
    if (DrawsSurface(onboardingAberto && (perfilInicialPronto || !ServerConfigured()),
                     "onboarding")) {
        return DrawOnboarding();
    }
    if (DrawsSurface(catalogo.Aberto, "catalogo")) return DrawCatalogue();
    if (DrawsSurface(LibraryOpen(), "biblioteca")) return;  // it has its own canvas
    // The editor must be tested before the squad, because OpenSquad with a lane leaves both open.
    // Closing the editor then brings the squad back without reopening it.
    if (DrawsSurface(editorDeBuild.Aberto, "editor")) return DrawBuildEditor();
    if (DrawsSurface(equipe.Aberto, "equipe")) return DrawSquad();
    if (DrawsSurface(construtor.Aberto, "codex")) return static_cast<void>(construtor.Desenhar());
    DesenharMenu();
}

void MatchDriver::DrawRemoteResult() {
    if (!ResultadoRemotoUI::Desenhar(*resultadoRemoto)) return;
    // The result's presence is what keeps this screen showing, so it is dropped before the squad
    // opens.
    resultadoRemoto.reset();
    OpenSquad();
}

void MatchDriver::DrawAccount() {
    DrawUntilBack(conta);
    // The exchange reads and clears the request in one step, so one tap opens the privacy screen
    // once and not on each later draw.
    if (std::exchange(conta.AbrirPrivacidade, false)) AbrirPrivacidade();
    if (conta.ConsumirCodinomeSalvo() && !rotinaSocial && ServerConfigured() &&
        PrivacyStore::IsAdult()) {
        routines.Start(SincronizarCodinomePublico(), rotinaSocial);
    }
}

void MatchDriver::DrawModeChooser() {
    switch (seletorDeModo.Desenhar()) {
        case AcaoModoPartida::Confirmar: return ConfirmarBusca(seletorDeModo.Selecionado);
        case AcaoModoPartida::EditarTreino: return AbrirEquipeDeTreino();
        case AcaoModoPartida::Voltar: return seletorDeModo.Fechar();
        case AcaoModoPartida::Nenhuma: return;
    }
}

void MatchDriver::DrawOnboarding() {
    const AcaoDeOnboarding acao = OnboardingUI::Desenhar();
    if (acao == AcaoDeOnboarding::Nenhuma) return;
    onboardingAberto = false;
    if (acao == AcaoDeOnboarding::IrAoLobby) return;  // it comes back at the next launch

    // Reached by both remaining answers, so playing and going to the squad each mark the
    // onboarding as concluded.
    ContaLocalStore::ConcluirOnboarding();
    if (acao == AcaoDeOnboarding::Jogar) {
        BuscarPartida();
    } else {
        OpenSquad();
    }
}

void MatchDriver::DrawCatalogue() {
    if (catalogo.Desenhar()) {
        catalogo.Fechar();
    } else if (const std::string lane = catalogo.RotaParaEditar; !lane.empty()) {
        // The lane was copied out above, so closing the catalogue cannot alter the value handed to
        // OpenSquad.
        catalogo.Fechar();
        OpenSquad(lane);
    }
    const std::string operatorId = catalogo.ConsumirPedidoDeContrato();
    // An empty id means no purchase was asked for. While rotinaDeContrato is set no second
    // purchase starts from here.
    if (!operatorId.empty() && !rotinaDeContrato) {
        routines.Start(ComprarOperador(operatorId), rotinaDeContrato);
    }
}

void MatchDriver::DrawBuildEditor() {
    if (editorDeBuild.Desenhar()) {
        // Leaving the editor keeps the edits: they are confirmed while the screen is still open,
        // and then it closes.
        editorDeBuild.Confirmar();
        editorDeBuild.Fechar();
    } else if (editorDeBuild.ConsumirPedidoBiblioteca()) {
        AbrirBibliotecaVisual();
    }
}

void MatchDriver::DrawSquad() {
    if (equipe.Desenhar()) LeaveSquad();

    const bool training = editandoEquipeDeTreino;
    if (!equipe.RotaParaEditar.empty()) {
        // Training edits work on perfilDeTreino and are not persisted, while the ordinary squad
        // edits the stored profile and is. The same flag picks the search below.
        editorDeBuild.Abrir(training ? perfilDeTreino : PerfilStore::Atual(), equipe.RotaParaEditar,
                            /*persistirAlteracoes=*/!training);
    }
    if (!equipe.PediuPartida) return;
    equipe.Fechar();
    if (training) {
        ConfirmarBusca(ModoPartida::Treino);
    } else {
        BuscarPartida();
    }
}

void MatchDriver::OpenSquad(std::string_view laneToEdit) {
    equipe.Abrir(PerfilStore::Atual());
    // No lane means the squad alone; a lane also opens the editor, which DrawMenus places over the
    // squad.
    if (laneToEdit.empty()) return;
    editorDeBuild.Abrir(PerfilStore::Atual(), std::string(laneToEdit),
                        /*persistirAlteracoes=*/true);
}

void MatchDriver::LeaveSquad() {
    // The training squad has its own way back, so callers should leave through here and not call
    // equipe.Fechar() themselves.
    if (editandoEquipeDeTreino) {
        VoltarDaEquipeDeTreino();
    } else {
        equipe.Fechar();
    }
}

bool MatchDriver::CloseTopMenu() {
    if (entradaPartida.Ativa()) {
        // This only raises a flag. The polling loop in ConcluirEntradaPorRecibo notices it on its
        // next pass, tells the server and then closes the overlay.
        cancelarEntrada = true;
        return true;
    }
    // Short-circuiting closes at most one screen per call, so two open screens need two back
    // requests.
    if (CloseIfOpen(configuracoes) || CloseIfOpen(seletorDeModo) || CloseIfOpen(temporada) ||
        CloseIfOpen(amigos) || CloseIfOpen(conta) || CloseIfOpen(catalogo)) {
        return true;
    }
    if (LibraryOpen()) return false;  // the editor and the squad lie hidden beneath it
    if (CloseIfOpen(editorDeBuild)) return true;
    if (!equipe.Aberto) return false;
    LeaveSquad();
    return true;
}

}  // namespace kvr
