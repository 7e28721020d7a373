// The server's word on a streamed match: only a result that agrees with the replay pays a reward.

#include "client/core/driver/flow_steps.h"
#include "client/core/driver/match_driver.h"
#include "client/ui-toolkit/text/textos.h"
#include "platform/app/log.h"
#include "sim/engine/enum_names.h"

namespace kvr {
namespace {

// Fetches the server's result once a streamed replay has finished, compares it with the replay and
// applies the reward if they agree. resultadoSolicitado prevents a second request while one runs
// or after one fails, and recompensaRegistrada prevents a second reward. A refused receipt goes
// through RecuperarReciboDaPartida, which the segment stream uses too. On failure a retry message
// is left, and AskForResultAgain opens the way for another attempt.
constexpr int MaxResultRequests = 4;
constexpr double ResultRetrySeconds = 0.7;

}  // namespace

void MatchDriver::RegistrarRecompensaDoReplay() {
    // Can be called repeatedly: it does nothing until playback has finished, and a local match
    // without a status asks for nothing.
    if (!replayPlayback || !replayPlayback->Finished() || !statusDaPartida) return;
    if (recompensaRegistrada || resultadoSolicitado) return;
    resultadoSolicitado = true;
    routines.Start(ReceberResultadoAutoritativo(), rotinaDeResultado);
}

void MatchDriver::AskForResultAgain() {
    // Starts no request by itself; the next call of RegistrarRecompensaDoReplay finds the flag
    // clear and does so.
    resultadoSolicitado = false;
    falhaDoResultado.clear();
}

Routine MatchDriver::ReceberResultadoAutoritativo() {
    falhaDoResultado.clear();
    std::optional<api::Result> result;
    std::string error;
    for (int request = 0; request < MaxResultRequests; ++request) {
        // A failed recovery may have dropped the receipt; the refusal then starts another.
        const api::Receipt receipt = reciboDaPartida.value_or(api::Receipt());
        co_await matchmaking->ObterResultado(*statusDaPartida, receipt, StoreIn(result),
                                             StoreIn(error));
        if (result) break;
        if (matchmaking->UltimaPartidaRequerRecuperacao()) {
            bool recovered = false;
            co_await RecuperarReciboDaPartida(recovered);
            // Without a usable receipt further requests would be refused again, so the remaining
            // ones are skipped.
            if (!recovered) break;
        }
        co_await RealSeconds(ResultRetrySeconds);
    }

    if (result && AgreesWithReplay(*result)) {
        // Reached only with an agreeing result, and the flag set next keeps
        // RegistrarRecompensaDoReplay from asking again.
        ultimaRecompensa = ProgressionSystem::ApplyServerReward(result->reward);
        recompensaRegistrada = true;
        co_return;
    }
    if (result) {
        Log::Error("[KVR] replay e resultado autoritativo não conferem.");
    } else {
        Log::Warning("[KVR] resultado autoritativo indisponível: " + error);
    }
    // Missing and disagreeing results share this message. resultadoSolicitado stays set, so the
    // request is not repeated on its own.
    falhaDoResultado = Textos::T("resultado.retryMessage");
}

bool MatchDriver::AgreesWithReplay(const api::Result& result) const {
    // Playback may have been taken down during the awaits, so it is tested first, before the
    // status is dereferenced.
    if (!replayPlayback || result.matchId != statusDaPartida->matchId) return false;
    const MatchOutcome victory =
        playerSide == TeamSide::Team2 ? MatchOutcome::Team2Wins : MatchOutcome::Team1Wins;
    const bool wonInReplay = replayPlayback->Data().Desfecho == ToString(victory);
    // Compares two yes-or-no answers. For a Team2 player a replay that ends in Team2Wins needs
    // "victory"; any other outcome needs any other word.
    return wonInReplay == (result.result == "victory");
}

// When all that is left of the match is its result, the teardown also stops the awaiting flow.
Routine MatchDriver::RecuperarReciboDaPartida(bool& recovered) {
    ActiveMatch active;
    co_await LookUpActiveMatch(*matchmaking, active);
    // The lookup told nothing, so the receipt is kept and recovered stays false.
    if (active.lookupFailed) co_return;
    if (active.Gone()) co_return reciboDaPartida.reset();

    const api::Receipt& receipt = *active.receipt;
    if (receipt.completed && !receipt.replayAvailable && receipt.result) {
        co_return EndWithResult(*receipt.result);
    }

    std::optional<api::Status> status;
    co_await matchmaking->Consultar(receipt, StoreIn(status), nullptr);
    // Playback is tested again because it may have ended during the request. The ids must match,
    // or segments of another match would be appended to this replay.
    if (!replayPlayback || !status || status->status != "ready" ||
        status->matchId != statusDaPartida->matchId) {
        co_return;
    }
    reciboDaPartida = receipt;
    // Stored before the clock restarts, because IniciarRelogioReplay takes the segment length from
    // it.
    statusDaPartida = status;
    IniciarRelogioReplay(status->availableTick, status->receivedAt);
    recovered = true;
}

}  // namespace kvr
