// What lies over a match: its displays, its chrome and its end screens; leaving and returning.

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "client/core/driver/match_driver.h"
#include "client/match-ui/hud/configuration_panel.h"
#include "client/match-ui/hud/hud_kit.h"
#include "client/match-ui/hud/match_chrome.h"
#include "client/match-ui/hud/match_hud.h"
#include "client/match-ui/hud/replay_hud.h"
#include "client/match-ui/hud/review_bar.h"
#include "client/match-ui/results/replay_resultado_ui.h"
#include "client/match-ui/results/resultado_ui.h"
#include "client/ui-toolkit/command-deck/deck_art.h"
#include "client/ui-toolkit/text/ui_scale.h"
#include "platform/app/time.h"
#include "sim/engine/match.h"

namespace kvr {
namespace {

// How long the camera button stays once the camera follows a hero.
constexpr double CameraButtonSeconds = 3;

// Asks both displays, whichever kind of match is loaded, so callers need not tell them apart.
bool PanelBlocksMap() {
    return MatchHudUI::BloqueiaMapa() || ReplayHudUI::BloqueiaMapa();
}

void DrawCatchUpScreen(int ticksOwed) {
    const float width = UIScale::Largura();
    const float height = UIScale::Altura();
    DeckArt::Surface({0, 0, width, height}, "squad-background");
    gui::Label({0, height * 0.4f, width, 40},
               Format("Recuperando progresso…  {0}s restantes", ticksOwed / Match::TicksPerSecond),
               DeckArt::Type(22, {.face = Face::Bold, .align = Align::MiddleCenter}));
}

}  // namespace

void MatchDriver::DrawStreamedMatch() {
    if (HudShown()) {
        // The selection goes in and comes back on each pass, so the display may replace it, for
        // instance after a tap on another hero.
        bridge.selectedHeroId =
            ReplayHudUI::Desenhar(match.get(), replayPlayback.get(), playerSide,
                                  bridge.selectedHeroId, revisaoReplay.has_value());
        if (const auto id = ReplayHudUI::ConsumirPedidoSeguir()) bridge.SeguirHeroiSelecionado(*id);
        DesenharControleCamera();
        if (liberacaoDaEquipe > 0) MatchChromeUI::ReleaseBanner();
    }
    DesenharControlesPartida();
    if (confirmarSaidaPartida) DesenharConfirmacaoDeSaida();

    // A review takes the place of the result screen, although the replay may well be finished.
    if (revisaoReplay) return DesenharRevisaoReplay();
    if (!MatchFinished()) return;
    const auto askAgain = [this] { AskForResultAgain(); };
    CarryOut(ReplayResultadoUI::Desenhar(*replayPlayback, PlayerTeam(), ultimaRecompensa,
                                         recompensaRegistrada, falhaDoResultado, askAgain));
}

void MatchDriver::DrawLocalMatch() {
    if (DrawsSurface(catchUpTarget > 0, "recuperacao")) return DrawCatchUpScreen(catchUpTarget);
    if (DrawsSurface(construtor.Aberto, "codex")) {
        const bool savedTeam = construtor.Desenhar();
        // A saved team cannot join a match in progress, so the running one is replaced and its
        // checkpoint cleared.
        if (savedTeam) RestartMatch();
        return;
    }

    DrawsSurface(true, "partida-local");
    if (HudShown()) {
        bridge.selectedHeroId = MatchHudUI::Desenhar(match.get(), playerSide, bridge.selectedHeroId,
                                                     replayRecorder.get());
        if (const auto id = MatchHudUI::ConsumirPedidoSeguir()) bridge.SeguirHeroiSelecionado(*id);
        DesenharControleCamera();
    }
    DesenharControlesPartida();
    // Follows the menu, so that choosing to leave there shows the dialog in the same pass.
    if (confirmarSaidaPartida) DesenharConfirmacaoDeSaida();
    if (liberacaoDaEquipe > 0) MatchChromeUI::ReleaseBanner();
    if (MatchFinished()) {
        CarryOut(ResultadoUI::Desenhar(*match, PlayerTeam(), ultimaRecompensa, recompensaRegistrada,
                                       Match::TicksPerSecond));
    }
}

void MatchDriver::DesenharControleCamera() {
    if (revisaoReplay || PanelBlocksMap() || !battlefield.mirrorCam) return;
    const bool following = battlefield.mirrorCam->FollowingHero();
    if (following != cameraSeguiaAntes) {
        cameraSeguiaAntes = following;
        // Each switch between following and free restarts the countdown: a follow that begins at
        // 10 s keeps the button until 13 s. With a free camera the button stays without a limit.
        cameraPillAte = Time::Unscaled() + CameraButtonSeconds;
    }
    if (!CameraButtonShown() || !MatchChromeUI::CameraButton(following)) return;
    if (following) {
        bridge.LiberarCamera();
    } else {
        bridge.SeguirHeroiSelecionado(bridge.selectedHeroId);
    }
}

void MatchDriver::DesenharControlesPartida() {
    if (PanelBlocksMap()) return;
    const MatchMenuChoice choice = MatchChromeUI::Menu(menuPartidaAberto, hudOculto);
    if (choice == MatchMenuChoice::Leave) confirmarSaidaPartida = true;
    if (choice == MatchMenuChoice::ToggleHud) hudOculto = !hudOculto;
}

void MatchDriver::DesenharConfirmacaoDeSaida() {
    const LeaveAnswer answer = MatchChromeUI::ConfirmLeave();
    if (answer == LeaveAnswer::Stay) confirmarSaidaPartida = false;
    // Leaving only collapses the match; nothing is torn down, so the lobby can offer a return.
    if (answer == LeaveAnswer::Leave) RecolherPartida();
}

void MatchDriver::CarryOut(const EscolhaDeResultado& escolha) {
    if (escolha.Acao == AcaoDeResultado::Nenhuma) return;
    // Must return before VoltarAoLobby, which would destroy the very replay to be reviewed.
    if (escolha.Acao == AcaoDeResultado::ReverPartida) return IniciarRevisaoReplay();

    // The teardown comes before the next screen opens: it closes menus and clears the collapsed
    // match, to which BuscarPartida would otherwise return.
    VoltarAoLobby();
    if (escolha.Acao == AcaoDeResultado::AjustarEquipe) OpenSquad(escolha.Rota);
    if (escolha.Acao == AcaoDeResultado::NovaPartida) BuscarPartida();
    if (escolha.Acao == AcaoDeResultado::Catalogo) catalogo.Abrir();
}

// Each press undoes one layer, the topmost first: the settings panel, the scoreboard, the review.
// Only then does it concern the match itself, where a finished one is torn down and a running one
// asks for confirmation.
void MatchDriver::GoBackInMatch() {
    if (ReplayConfiguracaoUI::Aberta()) return ReplayConfiguracaoUI::Fechar();
    if (replayPlayback && ReplayHudUI::FecharPlacar()) return;
    if (revisaoReplay) return EncerrarRevisaoReplay();
    if (!match || MatchFinished()) return VoltarAoLobby();
    confirmarSaidaPartida = true;
}

void MatchDriver::RecolherPartida() {
    hudOculto = false;
    confirmarSaidaPartida = false;
    partidaRecolhida = true;
    // RetomarPartida measures the absence from this moment. Real time is used because the match
    // itself does not advance in the lobby.
    partidaRecolhidaEm = Time::Real();
    emMenu = true;
}

void MatchDriver::RetomarPartida() {
    partidaRecolhida = false;
    emMenu = false;
    // A streamed match follows a clock tied to real time, so it is brought up to date there and
    // owes no ticks.
    if (replayPlayback) return AtualizarRelogioReplay();
    if (!match || MatchFinished()) return;

    // A clock that was set back while away counts as no absence, not as a negative one.
    const double away = std::max(0.0, Time::Real() - partidaRecolhidaEm);
    const int missed = std::min(RoundToInt(away * Match::TicksPerSecond), MaxCatchUpTicks);
    // Ticks may still be owed if the player left during an earlier catch-up, so the new ones are
    // added. With 5900 owed and 300 missed, the sum of 6200 is cut to 6000.
    catchUpTarget = std::min(catchUpTarget + missed, MaxCatchUpTicks);
}

bool MatchDriver::MatchFinished() const {
    // The Match held for a streamed match never steps, so its Outcome says nothing about the end;
    // the playback has to answer.
    if (replayPlayback) return replayPlayback->Finished();
    return match && match->Outcome != MatchOutcome::Ongoing;
}

bool MatchDriver::HudShown() const {
    // A hidden display comes back for a review and at the end of the match.
    return !hudOculto || revisaoReplay || MatchFinished();
}

bool MatchDriver::DialogCoversMap() const {
    return confirmarSaidaPartida || menuPartidaAberto || PanelBlocksMap();
}

bool MatchDriver::CameraButtonShown() const {
    if (revisaoReplay || !battlefield.mirrorCam) return false;
    return !battlefield.mirrorCam->FollowingHero() || Time::Unscaled() < cameraPillAte;
}

// Tells the input which touches belong to the interface rather than the battlefield. The order
// matters: dialogs claim the whole screen, and the menu and camera buttons keep their areas even
// with the display hidden.
bool MatchDriver::ToqueSobreInterface(Vec2 point) const {
    if (DialogCoversMap() || MatchChromeUI::MenuArea().Contains(point)) return true;
    if (CameraButtonShown() && MatchChromeUI::CameraArea().Contains(point)) return true;
    if (revisaoReplay) {
        if (ReplayReviewUI::Contains(point)) return true;
    } else if (replayPlayback && replayPlayback->Finished()) {
        // The result screen covers everything once a replay ends outside a review.
        return true;
    } else if (hudOculto) {
        return false;
    }
    return replayPlayback ? ReplayHudUI::ContemInterface(point)
                          : MatchHudUI::ContemInterface(point);
}

std::optional<Rect> MatchDriver::RetanguloMinimapa() const {
    // No rectangle means that the minimap cannot be touched at the moment.
    if (DialogCoversMap() || !HudShown()) return std::nullopt;
    const Rect minimap =
        replayPlayback ? ReplayHudUI::AreaMinimapa() : MatchCommandDeckUI::HudAreas().minimap;
    // In a review only the bar can cover the minimap, judged by the minimap's centre; otherwise
    // the end screen does.
    const bool covered =
        revisaoReplay ? ReplayReviewUI::Contains(minimap.Center()) : MatchFinished();
    return covered ? std::nullopt : std::optional(minimap);
}

}  // namespace kvr
