// Keeps a streamed match flowing: a clock that follows the server's, and the segments just ahead.

#include <algorithm>

#include <fmt/core.h>

#include "client/core/driver/match_driver.h"
#include "client/ui-toolkit/text/textos.h"
#include "contract/replay_codec.h"
#include "platform/app/log.h"
#include "platform/app/time.h"

namespace kvr {
namespace {

// Drives a streamed replay from wall time and appends further segments in index order as playback
// nears the end of its data. The clock works out the tick the match should be at and advances
// playback by the difference, so a slow frame or a long download is caught up. The download
// routine runs until the stream is complete, the playback disappears or the errors become too
// many. Status and receipt must be set before either part starts, and a recovery replaces both and
// restarts the clock.
constexpr double IdleSeconds = 0.25;
constexpr double UnreleasedSeconds = 0.35;
constexpr int MaxFailedDownloads = 5;

// The wait grows with each failure in a row: 0.85 s after the first, 1.9 s after the fourth. The
// result is capped at 3 s.
double BackOffSeconds(int failures) {
    return std::min(0.5 + 0.35 * failures, 3.0);
}

bool NearsEndOfData(const ReplayPlayback& playback) {
    // Two seconds of ticks, but at least 30: at 60 ticks per second the margin is 120, at 10 it is
    // 30.
    const double lookAhead = std::max(30.0, 2.0 * playback.Data().TiquesPorSegundo);
    return playback.Tick() >= playback.AvailableUntilTick() - lookAhead;
}

}  // namespace

// Counting from the status's arrival takes in the time spent on the download and the battlefield.
void MatchDriver::IniciarRelogioReplay(int availableTick, double receivedAt) {
    origemRelogioReplay = ReplayPlayback::BufferedClockOrigin(
        availableTick, statusDaPartida ? statusDaPartida->segmentTicks : 0,
        replayPlayback->Data().TiquesPorSegundo);
    const double now = Time::Real();
    // A negative or future arrival time falls back to now. With a status received at 100.0 and now
    // at 101.5, the clock starts with 1.5 s already elapsed.
    inicioRelogioReplay = receivedAt >= 0 && receivedAt <= now ? receivedAt : now;
    AtualizarRelogioReplay();
}

void MatchDriver::AtualizarRelogioReplay() {
    if (!replayPlayback || revisaoReplay) return;
    const int ticksPerSecond = replayPlayback->Data().TiquesPorSegundo;
    const double elapsed = std::max(0.0, Time::Real() - inicioRelogioReplay);
    const double liveTick = origemRelogioReplay + elapsed * ticksPerSecond;
    // Converts the gap from ticks to seconds, with a divisor of at least 1. At 30 ticks per
    // second, origin 0 and 2 s elapsed, the live tick is 60; a position of 45 gives 0.5 s to
    // advance.
    const double behind =
        (liveTick - replayPlayback->PositionTicks()) / std::max(1, ticksPerSecond);
    // The clamp means playback ahead of the clock waits and is not moved backwards.
    replayPlayback->Advance(static_cast<float>(std::max(0.0, behind)));
}

Routine MatchDriver::ReceberSegmentosDoReplay(int proximoIndice) {
    int failures = 0;
    bool recovered = false;
    while (replayPlayback && !replayPlayback->StreamComplete()) {
        AtualizarRelogioReplay();
        if (!NearsEndOfData(*replayPlayback)) {
            co_await RealSeconds(IdleSeconds);
            continue;
        }

        // Declared inside the loop so that each pass starts empty and an earlier segment cannot be
        // mistaken for a new one.
        std::optional<Bytes> bytes;
        std::string error;
        co_await matchmaking->BaixarSegmento(*statusDaPartida, *reciboDaPartida, proximoIndice,
                                             StoreIn(bytes), StoreIn(error));
        if (!replayPlayback) co_return;  // a local match took its place
        if (bytes) {
            // A segment that cannot be merged ends the match at once; it is not retried like a
            // failed download.
            if (!MergeSegment(*bytes)) co_return VoltarAoLobby();
            failures = 0;
            ++proximoIndice;
            continue;
        }
        // The server simply has not released the segment yet. That shows the connection works, so
        // the failure count starts again.
        if (matchmaking->UltimoSegmentoAindaNaoLiberado()) {
            failures = 0;
            co_await RealSeconds(UnreleasedSeconds);
            continue;
        }

        ++failures;
        Log::Warning(fmt::format("[KVR] segmento {} indisponível: {}", proximoIndice, error));
        const bool receiptRefused = matchmaking->UltimaPartidaRequerRecuperacao();
        // recovered lasts as long as the routine, so a second refusal after a successful recovery
        // ends the stream.
        if (receiptRefused && !recovered) {
            co_await RecuperarReciboDaPartida(recovered);
            // A recovery that found the match gone has cleared the receipt, which leads to the
            // interruption notice; a receipt still held means the player can come back.
            if (!recovered) co_return EncerrarStreamingComAviso(reciboDaPartida.has_value());
        } else if (receiptRefused || failures >= MaxFailedDownloads) {
            co_return EncerrarStreamingComAviso(/*podeRetomar=*/true);
        } else {
            co_await RealSeconds(BackOffSeconds(failures));
        }
    }
    AtualizarRelogioReplay();
    // Playback may not have reached the end yet although the data has; the callee checks that
    // itself and then does nothing.
    RegistrarRecompensaDoReplay();
}

bool MatchDriver::MergeSegment(const Bytes& bytes) {
    try {
        replayPlayback->Append(ReplayCodec::Desserializar(bytes));
        return true;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[KVR] segmento de replay inválido: {}", error.what()));
        return false;
    }
}

void MatchDriver::EncerrarStreamingComAviso(bool podeRetomar) {
    if (!podeRetomar) return EndInterrupted();
    // The teardown clears the receipt, so it is copied before and put back after, which lets
    // RetornarAPartidaAtiva rejoin the match.
    std::optional<api::Receipt> kept = reciboDaPartida;
    VoltarAoLobby();
    reciboDaPartida = std::move(kept);
    avisoDePartida = Textos::T("match.connectionLost");
}

}  // namespace kvr
