// A match that the server plays: showing its replay, and reviewing it once it is over.

#include <fmt/core.h>

#include "client/core/driver/match_driver.h"
#include "client/match-ui/hud/configuration_panel.h"
#include "client/match-ui/hud/replay_hud.h"
#include "client/match-ui/hud/review_bar.h"
#include "platform/app/log.h"
#include "platform/app/time.h"
#include "sim/engine/match.h"
#include "sim/engine/replay_recorder.h"

namespace kvr {

// Replaces whatever match was shown with one driven by the replay. An exception at any step clears
// the match and returns false, so the caller is not left with a half-built one.
bool MatchDriver::TentarConstruirReplay(Replay replay, TeamSide side, bool streaming) {
    try {
        bridge.Clear();
        replayRecorder.reset();
        clock.reset();
        // Any side other than Team2 is watched as Team1.
        playerSide = side == TeamSide::Team2 ? TeamSide::Team2 : TeamSide::Team1;
        // Must be read before the replay is moved into the playback below.
        currentSeed = replay.Semente;
        match = std::make_unique<Match>(Match::TicksPerSecond, currentSeed);
        replayPlayback = std::make_unique<ReplayPlayback>(std::move(replay), streaming);
        PresentMatch();
        // Reset only once the new match stands, so that its own reward and result can be handled.
        recompensaRegistrada = false;
        resultadoSolicitado = false;
        return true;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[KVR] falha ao preparar replay: {}", error.what()));
        LimparPartida();
        return false;
    }
}

// One frame of a streamed match. The playback moves first and the bridge reads it afterwards, so
// views, effects and camera all show the same moment.
void MatchDriver::UpdateStreamedMatch() {
    if (!match || !battlefield.mirrorCam) {
        Log::Error("[KVR] apresentação do replay incompleta; voltando ao lobby.");
        return VoltarAoLobby();
    }
    input.Update();

    AtualizarRelogioReplay();
    if (revisaoReplay && revisaoReproduzindo) {
        // Unscaled time keeps the review at its own pace, whatever the game's time scale is.
        // Playing switches itself off at the end.
        replayPlayback->Advance(Time::UnscaledDelta());
        revisaoReproduzindo = !replayPlayback->Finished();
    }

    bridge.SyncReplayViews();
    bridge.ProcessReplayVisualEvents();
    bridge.RenderViews(1);  // the playback has interpolated already
    bridge.UpdateReplayCamera();
    RegistrarRecompensaDoReplay();
}

void MatchDriver::IniciarRevisaoReplay() {
    // A review jumps to any moment, so it waits until the whole replay has arrived.
    if (!replayPlayback || !replayPlayback->StreamComplete()) return;
    revisaoReplay.emplace(replayPlayback->Data(), PlayerTeam());
    ReplayHudUI::FecharPlacar();
    confirmarSaidaPartida = false;
    menuPartidaAberto = false;
    IrAoMomentoReplay();
}

// Pauses and jumps to the start of the current moment, with its operator selected.
void MatchDriver::IrAoMomentoReplay() {
    if (!revisaoReplay) return;
    revisaoReproduzindo = false;
    // A negative id means that the moment names no operator, so the selection stays.
    if (revisaoReplay->OperadorId() >= 0) bridge.selectedHeroId = revisaoReplay->OperadorId();
    PosicionarRevisaoReplay(revisaoReplay->TiqueInicial(), /*atEnd=*/false);
    // Checked again after the jump, since the selection has to suit the playback at its new
    // position.
    bridge.selectedHeroId = ReplayHudUI::GarantirSelecao(
        *replayPlayback, playerSide, bridge.selectedHeroId, /*preservarSujeito=*/true);
    bridge.SeguirHeroiSelecionado(bridge.selectedHeroId);
}

void MatchDriver::PosicionarRevisaoReplay(int tick, bool atEnd) {
    // A tick that the playback refuses leaves the picture and the open panel as they are.
    if (!replayPlayback || !replayPlayback->TryReview(tick)) return;
    ReplayConfiguracaoUI::Fechar();
    bridge.ShowReplayPosition(atEnd);
}

// Needs a running review, because it dereferences revisaoReplay without a test.
void MatchDriver::DesenharRevisaoReplay() {
    if (DialogCoversMap()) return;
    switch (
        ReplayReviewUI::Draw(*revisaoReplay, *replayPlayback, revisaoReproduzindo, PlayerTeam())) {
        case ReplayReviewAction::Previous:
            if (revisaoReplay->Anterior()) IrAoMomentoReplay();
            return;
        case ReplayReviewAction::Next:
            if (revisaoReplay->Proximo()) IrAoMomentoReplay();
            return;
        case ReplayReviewAction::TogglePlay:
            // At the end, play starts the moment over: the jump sets the flag to false and the
            // next line turns it to true.
            if (replayPlayback->Finished()) IrAoMomentoReplay();
            revisaoReproduzindo = !revisaoReproduzindo;
            return;
        case ReplayReviewAction::Result: return EncerrarRevisaoReplay();
        case ReplayReviewAction::None: return;
    }
}

void MatchDriver::EncerrarRevisaoReplay() {
    if (!revisaoReplay) return;
    // Moves to the last tick before the review is dropped, so the result appears over the final
    // position.
    PosicionarRevisaoReplay(replayPlayback->Data().DuracaoTiques, /*atEnd=*/true);
    revisaoReplay.reset();
    revisaoReproduzindo = false;
    confirmarSaidaPartida = false;
    menuPartidaAberto = false;
}

}  // namespace kvr
