// The tour that plays one real match against the server, from the lobby to its result. The driver's
// own flows do the work: the tour starts them, hurries the stream along and watches.

#include <filesystem>

#include <fmt/core.h>

#include "client/match-ui/hud/replay_hud.h"
#include "client/qa/capture_folder.h"
#include "client/qa/tours/auto_captura.h"
#include "client/qa/tours/online_evidence.h"
#include "platform/app/app.h"
#include "platform/app/log.h"
#include "platform/app/time.h"
#include "platform/io/files.h"

namespace kvr {
namespace {

// Each stage that can fail has its own code, so the caller can tell from the exit status how far
// the run came. 5 also covers errors that are not a Stop.
constexpr int NoDriverExit = 2;
constexpr int NoReplayExit = 3;
constexpr int IncompleteStreamExit = 4;
constexpr int NoEvidenceExit = 5;

// Only the stream and result waits throw when their limit passes. The profile, combat and
// late-minute waits just end, and the tour goes on with what it has.
constexpr double ProfileSeconds = 20;
constexpr double EntrySeconds = 90;
constexpr double CombatSeconds = 480;
constexpr double LateMinuteSeconds = 150;
constexpr double StreamSeconds = 2100;
constexpr double ResultSeconds = 30;

// Ends the tour early. Any other error stops it too, as evidence that cannot be had.
struct Stop : Error {
    Stop(int exitCode, const char* reason) : Error(reason), exitCode(exitCode) {}

    int exitCode;
};

// Made once before a loop, it bounds the whole wait and not a single pass. With 150 seconds, made
// when the clock reads 1000, it has passed from 1150 on.
class Deadline {
public:
    explicit Deadline(double seconds) : at(Time::Unscaled() + seconds) {}
    bool Passed() const { return Time::Unscaled() >= at; }

private:
    double at;
};

const char* TourName(const CaptureOptions& options) {
    return options.human ? "qa-online-human" : "qa-online";
}

std::string Marked(const CaptureOptions& options, std::string_view text) {
    return fmt::format("[{}] {}", TourName(options), text);
}

// Evidence of an earlier run is never written over.
std::string FreshFolder(const CaptureOptions& options) {
    // A human pairing must name both paths. The other tour may leave them out: pictures then go to
    // CaptureFolder() and the evidence is only logged.
    if (options.human && (options.output.empty() || options.evidencePath.empty())) {
        throw Stop(NoEvidenceExit, "fresh output and evidence paths are required.");
    }
    if (!options.output.empty() && std::filesystem::exists(options.output)) {
        throw Stop(NoEvidenceExit, "output already exists; preserving it.");
    }
    if (FileExists(options.evidencePath)) {
        throw Stop(NoEvidenceExit, "evidence already exists; preserving it.");
    }
    if (options.output.empty()) return CaptureFolder();
    // Made absolute, so the pictures don't depend on the working directory later. "out/../shots"
    // from /work becomes /work/shots.
    return std::filesystem::absolute(options.output).lexically_normal();
}

// The field is looked up by its name as text, so a rename in the driver must be repeated here; the
// compiler won't notice.
bool ProfileReady(MatchDriver& driver) {
    return OnlineQaField<bool>(driver, "perfilInicialPronto");
}

bool ResultConfirmed(MatchDriver& driver) {
    return OnlineQaField<bool>(driver, "recompensaRegistrada");
}

}  // namespace

// The one place where a failure of the tour becomes an exit code. PlayOnlineMatch and its steps
// just throw.
Routine AutoCaptura::RoteiroOnline() {
    Log::Info(Marked(
        options, options.human ? "START mode=casual" : "START mode=training-or-existing-contract"));
    try {
        co_await PlayOnlineMatch();
    } catch (const std::exception& error) {
        Log::Error(Marked(options, error.what()));
        // A Stop brings its own code. Another exception, such as the IoError of WriteNew, ends
        // with NoEvidenceExit.
        const auto* const stop = dynamic_cast<const Stop*>(&error);
        App::Quit(stop ? stop->exitCode : NoEvidenceExit);
    }
}

Routine AutoCaptura::PlayOnlineMatch() {
    // Comes first: a refused folder stops the run before a match is started, and ShotFile needs
    // pasta for the first picture.
    pasta = FreshFolder(options);
    co_await OpenStage();
    if (!driver) throw Stop(NoDriverExit, "MatchDriver não encontrado.");

    co_await ReachReplay();
    // Taken before the replay is watched, so that the check after the result has an identity to
    // compare with.
    OnlineQaEvidence evidence = OnlineQaEvidence::AtArrival(*driver, options.human);
    Log::Info(Marked(options, "READY " + evidence.CompactJson()));

    co_await WatchReplay();
    co_await AwaitAuthoritativeResult();
    if (!evidence.StillHeldBy(*driver)) {
        throw Stop(NoEvidenceExit, "final contract identity changed.");
    }
    co_await RealSeconds(0.4);
    co_await OnlineShot("resultado");

    // Read after the last picture, so that a failure there counts too.
    evidence.finished = !capturaFalhou;
    evidence.streamComplete = driver->ReplayTransmitidoParaCaptura();
    evidence.authoritativeResultConfirmed = ResultConfirmed(*driver);
    // Written last, once the identity has held and the three flags are set; a run stopped earlier
    // leaves no evidence file.
    if (!options.evidencePath.empty()) evidence.WriteNew(options.evidencePath);
    Log::Info(Marked(options, "FINISHED " + evidence.CompactJson()));
    Log::Info(Marked(options, "replay autoritativo renderizado."));
}

Routine AutoCaptura::ReachReplay() {
    // The flag alone comes too early: the same flow goes on to look for a held match, and no search
    // starts until it has ended.
    const Deadline limit(ProfileSeconds);
    while (!driver->PerfilInicialProntoParaCaptura() && !limit.Passed()) co_await RealSeconds(0.5);

    // The wait above may have ended by its limit, so the human branch tests the profile itself. It
    // also refuses a held match, which the next branch would resume instead of searching.
    if (options.human) {
        if (!ProfileReady(*driver) || driver->TemPartidaAtivaParaCaptura()) {
            throw Stop(
                NoEvidenceExit,
                "HumanPair needs a synchronized fresh account without an existing contract.");
        }
        driver->IniciarBuscaParaCaptura();
    } else if (driver->TemPartidaAtivaParaCaptura()) {
        driver->RetomarPartidaAtivaParaCaptura();
    } else {
        driver->IniciarTreinoParaCaptura();
    }

    co_await EsperarEtapa(EtapaEntradaPartida::Inativa, EntrySeconds);
    // An idle entry stage alone proves nothing, as the flow may have fallen back to the lobby.
    // Both conditions must hold before the replay is taken as reached.
    if (driver->EtapaEntradaParaCaptura() != EtapaEntradaPartida::Inativa ||
        driver->LobbyLimpoParaCaptura()) {
        throw Stop(NoReplayExit, "fluxo não chegou ao replay.");
    }
}

Routine AutoCaptura::WatchReplay() {
    co_await RealSeconds(SettleSeconds);
    co_await OnlineShot("replay");

    bool inCombat = false;
    // A pass that finds combat still waits its 5 seconds, so the pictures come that much later. At
    // most 96 passes fit in the 480 seconds.
    for (const Deadline limit(CombatSeconds); !inCombat && !limit.Passed();) {
        driver->AcelerarTransmissaoParaCaptura();
        inCombat = driver->AvancarReplayAteCombateParaCaptura();
        co_await RealSeconds(5);
    }
    // Logged and not thrown: the scoreboard and the late pictures are still worth having.
    if (!inCombat) Log::Error(Marked(options, "replay sem lançamento aliado para captura."));

    ReplayHudUI::AbrirPlacarParaCaptura();
    // The scoreboard gets a frame to appear before its picture, and another after closing so that
    // it is gone from the next ones.
    co_await NextFrame();
    co_await OnlineShot("placar");
    ReplayHudUI::FecharPlacarParaCaptura();
    co_await NextFrame();

    static constexpr int LateMinutes[] = {3, 5, 7};
    for (const int minute : LateMinutes) {
        // A fresh limit for each mark: minute 3 means 180 replay seconds. If the replay doesn't
        // get there in time the picture is taken anyway, and the log line gives the time it really
        // shows.
        const Deadline limit(LateMinuteSeconds);
        while (driver->SegundosReplayParaCaptura() < minute * 60 && !limit.Passed()) {
            driver->AcelerarTransmissaoParaCaptura();
            co_await RealSeconds(0.25);
        }
        Log::Info(fmt::format("[DIAG-TARDIO] {}min (t={:.0f}s) {}", minute,
                              driver->SegundosReplayParaCaptura(), driver->DiagCameraMundo()));
        co_await EndOfFrame();
        co_await OnlineShot(fmt::format("tarde-{}", minute));
    }
}

Routine AutoCaptura::AwaitAuthoritativeResult() {
    // The stream is tested before the limit, so one that completes during the last 5-second sleep
    // still counts.
    for (const Deadline limit(StreamSeconds); !driver->ReplayTransmitidoParaCaptura();) {
        if (limit.Passed()) {
            throw Stop(IncompleteStreamExit, "transmissão do replay não completou.");
        }
        driver->AcelerarTransmissaoParaCaptura();
        co_await RealSeconds(5);
    }

    // The jump to the result waits for the whole stream. Confirmation is then polled every half
    // second for up to 30 seconds.
    driver->AvancarReplayAteResultadoParaCaptura();
    for (const Deadline limit(ResultSeconds); !ResultConfirmed(*driver);) {
        if (limit.Passed()) throw Stop(NoEvidenceExit, "authoritative result was not confirmed.");
        co_await RealSeconds(0.5);
    }
}

// Not a coroutine itself: the name is built at once, so moment need not outlive the call. "placar"
// in a human run gives "qa-online-human-placar-16x9" and then the suffix.
Routine AutoCaptura::OnlineShot(std::string_view moment) {
    return Foto(fmt::format("{}-{}-16x9{}", TourName(options), moment, options.captureSuffix));
}

}  // namespace kvr
