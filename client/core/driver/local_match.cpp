// A match that the client simulates itself: building it, stepping it, and making up for lost time.

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

#include "client/core/driver/match_driver.h"
#include "client/core/stores/save_system.h"
#include "client/core/stores/team_builder_store.h"
#include "platform/app/log.h"
#include "platform/app/time.h"
#include "sim/engine/map_library.h"
#include "sim/engine/match.h"
#include "sim/engine/replay_recorder.h"

namespace kvr {
namespace {

// Runs a match on the client, from its ticket to its reward. IniciarPartida picks the seed, builds
// and loads the match, and shows it only if that succeeded. UpdateLocalMatch then carries each
// frame: it first pays off ticks owed from time in the lobby, then takes input, saves or rewards,
// steps the simulation and updates the views. Live play and catch-up both step through
// PassoComReplay, so the recorder sees either kind of tick.
constexpr int TicksPerRecordedFrame = 3;
// Ticks beyond these are dropped, so that a slow frame never makes the next one slower.
constexpr int MaxStepsPerFrame = 5;
constexpr double CatchUpBudgetMs = 5;

std::unique_ptr<Match> BuildMatch(const MatchTicket& ticket, std::string_view mapId) {
    // A map id that the library does not know falls back to the match that the ticket itself
    // creates.
    if (!MapLibrary::Existe(mapId)) return ticket.Criar(Match::TicksPerSecond);
    return std::make_unique<Match>(Match::TicksPerSecond, ticket.Seed, &ticket.Team1, &ticket.Team2,
                                   MapLibrary::Obter(mapId));
}

}  // namespace

// Positive and odd.
int MatchDriver::NewSeed() {
    const std::int64_t hundredNanoseconds = Time::UnixMilliseconds() * 10'000;
    return static_cast<int>(hundredNanoseconds & 0x7FFF'FFFF) | 1;
}

void MatchDriver::IniciarPartida(std::optional<int> sementeForcada) {
    congelarPartidaLocalParaCaptura = false;
    // The seed must be set before BilheteAtual runs, because the ticket copies currentSeed.
    currentSeed = sementeForcada.value_or(NewSeed());
    entradaPartida.Encerrar();
    emMenu = true;
    if (TentarConstruirPartida(BilheteAtual())) PutMatchOnScreen();
}

bool MatchDriver::TentarConstruirPartida(const MatchTicket& bilhete) {
    try {
        LoadLocalMatch(BuildMatch(bilhete, mapaForcadoParaCaptura));
        PresentMatch();
        return true;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[KVR] falha ao preparar a partida: {}", error.what()));
        // A failure may come after the match was loaded, so everything is torn down; emMenu is
        // still true and the lobby stays up.
        LimparPartida();
        return false;
    }
}

void MatchDriver::LoadLocalMatch(std::unique_ptr<Match> next) {
    // The bridge was given raw pointers to the old match and playback, so it lets go before either
    // is replaced.
    bridge.Clear();
    revisaoReplay.reset();
    replayPlayback.reset();
    playerSide = TeamSide::Team1;
    // The recorder is built on the object itself; moving the unique_ptr afterwards does not change
    // that object's address.
    replayRecorder = std::make_unique<ReplayRecorder>(*next, TicksPerRecordedFrame, playerSide);
    match = std::move(next);
    currentSeed = match->Seed;
    clock.emplace(Match::TicksPerSecond);
    recompensaRegistrada = false;
    catchUpTarget = 0;
    saveTimer = SaveEvery;
}

// The battlefield stays.
void MatchDriver::RestartMatch() {
    currentSeed = NewSeed();
    LoadLocalMatch(BilheteAtual().Criar(Match::TicksPerSecond));
    SaveSystem::Clear();
    // LoadLocalMatch cleared the bridge, so it has to be given the new match.
    ApplyView();
}

void MatchDriver::UpdateLocalMatch() {
    if (!match || !clock || !battlefield.mirrorCam) {
        Log::Error("[KVR] estado de partida incompleto; voltando ao lobby.");
        emMenu = true;
        return;
    }
    if (congelarPartidaLocalParaCaptura) {
        bridge.RenderViews(1);
        return bridge.UpdatePlayerCamera();
    }
    if (catchUpTarget > 0) {
        if (StepCatchUp()) return;
        // Live play starts on a new clock, so nothing the old one had accumulated before the break
        // is added to the catch-up.
        clock.emplace(Match::TicksPerSecond);
    }

    // Only the input stops here; the match goes on stepping behind the codex and the leave dialog.
    if (construtor.Aberto || confirmarSaidaPartida) {
        input.Suspend();
    } else {
        input.Update();
    }

    if (MatchFinished()) {
        RegistrarRecompensaSeNecessario();
    } else if (saveTimer -= Time::Delta(); saveTimer <= 0) {
        saveTimer = SaveEvery;
        SaveCheckpoint();
    }

    // The clock takes whole microseconds: a frame of 0.25 s goes in as 250000.
    const int due = clock->Advance(static_cast<std::int64_t>(Time::Delta() * 1e6));
    for (int step = 0; step < std::min(due, MaxStepsPerFrame); ++step) PassoComReplay();
    bridge.SyncViews(/*stepped=*/due > 0);
    bridge.RenderViews(clock->InterpolationAlpha());
    bridge.UpdatePlayerCamera();
}

void MatchDriver::PassoComReplay() {
    match->Step();
    if (replayRecorder) replayRecorder->Amostrar();
}

// True while ticks are still owed.
bool MatchDriver::StepCatchUp() {
    const Stopwatch spent;
    while (catchUpTarget > 0 && !MatchFinished()) {
        PassoComReplay();
        --catchUpTarget;
        // Checked after the step, so each call with ticks owed makes progress even if one tick
        // exceeds the budget.
        if (spent.Milliseconds() >= CatchUpBudgetMs) break;
    }
    // A finished match needs no more ticks; keeping the debt would hold the recovery screen over
    // the result.
    if (MatchFinished()) catchUpTarget = 0;
    return catchUpTarget > 0;
}

void MatchDriver::RegistrarRecompensaSeNecessario() {
    if (!match || match->Outcome == MatchOutcome::Ongoing || recompensaRegistrada) return;
    // UpdateLocalMatch calls this on each frame after the end; the flag lets the reward through
    // once, until LoadLocalMatch resets it.
    recompensaRegistrada = true;
    ultimaRecompensa =
        ProgressionSystem::RegisterMatch(match->TeamKills(TeamSide::Team1), /*deaths=*/0,
                                         /*assists=*/0, match->Outcome == MatchOutcome::Team1Wins);
}

void MatchDriver::SaveCheckpoint() const {
    if (replayPlayback || !match || MatchFinished()) return;
    SaveSystem::Save(match->Tick, currentSeed, TeamBuilderStore::Assinatura());
}

}  // namespace kvr
