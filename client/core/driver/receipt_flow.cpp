// From a receipt to the match on screen, for a search, a challenge or a return alike.

#include <fmt/core.h>

#include "client/core/driver/flow_steps.h"
#include "client/core/driver/match_driver.h"
#include "client/core/stores/perfil_store.h"
#include "client/ui-toolkit/text/textos.h"
#include "contract/replay_codec.h"
#include "platform/app/log.h"

namespace kvr {
namespace {

// Turns a receipt into a running match by polling the server until the match is ready, then
// downloading and building the first replay segment. ConcluirEntradaPorRecibo is the common path
// and ends in a match on screen, a failure on the overlay, a stored result, an interruption notice
// or a cancellation. reciboDaPartida is kept in step along the way, since the lobby and the later
// stream use it. Cancelling is cooperative: cancelarEntrada is read between polls.
constexpr double PollSeconds = 0.65;
constexpr double FailedPollSeconds = 0.8;
// Counts failures in a row, since a status that arrives resets the count. The third ends the
// entry, after two waits of 0.8 s, or 1.6 s plus the requests.
constexpr int MaxFailedPolls = 3;

constexpr float PreparingProgress = 0.72f;
constexpr float ReadyProgress = 0.86f;
constexpr double FullProgressSeconds = 0.16;

ModoPartida ModeOf(const api::Receipt& receipt) {
    ModoPartida modo = ModoPartida::Casual;
    // An empty mode, as in a default receipt, is not parsed and stays Casual.
    if (!receipt.mode.empty()) ModoPartidaRules::TentarLer(receipt.mode, modo);
    return modo;
}

std::optional<Replay> DecodeFirstSegment(const Bytes& bytes) {
    // A malformed segment becomes an empty optional, which EnterReadyMatch reports as an integrity
    // failure instead of letting the exception escape the routine.
    try {
        return ReplayCodec::Desserializar(bytes);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[KVR] replay de desafio inválido: {}", error.what()));
        return std::nullopt;
    }
}

}  // namespace

void MatchDriver::RetornarAPartidaAtiva() {
    avisoDePartida.clear();
    // A match that was only collapsed is resumed locally, before any check that needs a receipt or
    // a server.
    if (partidaRecolhida) return RetomarPartida();
    if (!reciboDaPartida || rotinaDeEntrada || !ServerConfigured()) return;
    OpenEntryOverlay(PerfilStore::Atual(), ModeOf(*reciboDaPartida));
    routines.Start(RetomarContratoServidor(), rotinaDeEntrada);
}

Routine MatchDriver::RetomarContratoServidor() {
    ActiveMatch active;
    co_await LookUpActiveMatch(*matchmaking, active);
    // A failed lookup says nothing about the match, so it is a connection failure; a lookup that
    // succeeds without a receipt means there is nothing to return to.
    if (active.lookupFailed) co_return FailEntry(FalhaDeEntradaPartida::Conexao);
    if (!active.receipt) co_return EndInterrupted();
    co_await ConcluirEntradaPorRecibo(*active.receipt);
}

// The receipt is taken by value because it is used across many awaits, while reciboDaPartida may
// change and a renewal rewrites this copy.
Routine MatchDriver::ConcluirEntradaPorRecibo(api::Receipt receipt) {
    reciboDaPartida = receipt;
    if (receipt.interrupted) co_return EndInterrupted();
    if (receipt.completed && receipt.result) co_return EndWithResult(*receipt.result);

    int failedPolls = 0;
    bool renewed = false;
    while (!cancelarEntrada) {
        std::optional<api::Status> status;
        co_await matchmaking->Consultar(receipt, StoreIn(status), nullptr);

        // Checked before the failure count, because a refused receipt calls for a new one and not
        // for another try. One renewal is allowed; a second refusal ends the match as interrupted.
        if (!status && matchmaking->UltimaPartidaRequerRecuperacao()) {
            if (renewed) co_return EndInterrupted();
            co_await RenewPolledReceipt(receipt, renewed);
            // RenewPolledReceipt has already ended the entry in this case, so nothing more may be
            // done to the overlay.
            if (!renewed) co_return;
            continue;
        }
        if (!status) {
            if (++failedPolls == MaxFailedPolls)
                co_return FailEntry(FalhaDeEntradaPartida::Conexao);
            co_await RealSeconds(FailedPollSeconds);
            continue;
        }

        failedPolls = 0;
        if (status->completed && status->result) co_return EndWithResult(*status->result);
        // A ready status with an empty match id does not pass here and falls through to the queue
        // failure below.
        if (status->status == "ready" && !status->matchId.empty()) {
            co_await EnterReadyMatch(*status, receipt);
            co_return;
        }
        if (status->status == "preparing") {
            entradaPartida.Confirmar();
            entradaPartida.Preparar(PreparingProgress);
        } else if (status->status != "waiting") {
            co_return FailEntry(FalhaDeEntradaPartida::Fila);
        }
        co_await RealSeconds(PollSeconds);
    }
    // The cancellation goes out before the lookup that follows, so the lookup shows what the
    // server made of it.
    co_await matchmaking->Cancelar(receipt, nullptr);
    co_await KeepReceiptOfAMatchMadeMeanwhile();
    EncerrarEntradaCancelada();
}

// The server may have made the match before it heard of the cancellation: the receipt stays only
// when it reports one, and also when it cannot be asked. A seat that was still waiting is gone.
Routine MatchDriver::KeepReceiptOfAMatchMadeMeanwhile() {
    ActiveMatch active;
    co_await LookUpActiveMatch(*matchmaking, active);
    if (active.lookupFailed) co_return;
    if (active.receipt && active.receipt->interrupted) {
        avisoDePartida = Textos::T("match.interrupted");
    }
    if (active.Gone()) co_return reciboDaPartida.reset();
    reciboDaPartida = active.receipt;
}

// Ends the entry unless it sets `renewed`.
Routine MatchDriver::RenewPolledReceipt(api::Receipt& receipt, bool& renewed) {
    ActiveMatch active;
    co_await LookUpActiveMatch(*matchmaking, active);
    if (active.lookupFailed) co_return FailEntry(FalhaDeEntradaPartida::Conexao);
    if (active.Gone()) co_return EndInterrupted();
    // Written through the reference, so the caller's loop polls with the new receipt from its next
    // pass.
    receipt = *active.receipt;
    if (receipt.completed && receipt.result) co_return EndWithResult(*receipt.result);
    reciboDaPartida = receipt;
    renewed = true;
}

Routine MatchDriver::EnterReadyMatch(api::Status status, api::Receipt receipt) {
    entradaPartida.Confirmar();
    entradaPartida.Preparar(ReadyProgress);
    Bytes bytes;
    co_await matchmaking->BaixarSegmento(status, receipt, 0, StoreIn(bytes), nullptr);
    if (bytes.empty()) co_return FailEntry(FalhaDeEntradaPartida::Replay);

    std::optional<Replay> replay = DecodeFirstSegment(bytes);
    // Side 2 is the second team; any other value puts the player on the first.
    const TeamSide side = status.side == 2 ? TeamSide::Team2 : TeamSide::Team1;
    if (!replay || !TentarConstruirReplay(std::move(*replay), side, /*streaming=*/true)) {
        co_return FailEntry(FalhaDeEntradaPartida::Integridade);
    }

    // Both must be stored before the next two calls: the clock reads segmentTicks from the status,
    // and the segment routine dereferences status and receipt.
    statusDaPartida = status;
    reciboDaPartida = receipt;
    IniciarRelogioReplay(status.availableTick, status.receivedAt);
    // Segment 0 is already in the replay, so the stream goes on from index 1.
    routines.Start(ReceberSegmentosDoReplay(1), rotinaDeReplay);
    entradaPartida.Preparar(1);
    co_await RealSeconds(FullProgressSeconds);
    PutMatchOnScreen();
}

void MatchDriver::EncerrarEntradaCancelada() {
    cancelarEntrada = false;
    entradaPartida.Encerrar();
    emMenu = true;
}

void MatchDriver::EndInterrupted() {
    VoltarAoLobby();
    // Set after the teardown, so nothing in VoltarAoLobby can overwrite it.
    avisoDePartida = Textos::T("match.interrupted");
}

// By value: the teardown clears the receipt or the status that the result may have come in.
void MatchDriver::EndWithResult(api::Result result) {
    VoltarAoLobby();
    resultadoRemoto = std::move(result);
}

}  // namespace kvr
