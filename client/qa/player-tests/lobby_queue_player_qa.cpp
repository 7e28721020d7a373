/*
 * Puts the running lobby into one faked state after another by writing the driver's fields by
 * name, photographs it and checks the layout it recorded. SetUp keeps the interface size and
 * codename that the run replaces, and Restore puts them back. While the profile appears to sync,
 * the account, season and friends screens are opened to check that they render without starting
 * network work. After the last state the lobby is made ready again and the queue workflow runs.
 */
#include "client/qa/player-tests/lobby_queue_player_qa.h"

#include <fmt/core.h>

#include "base/scope_exit.h"
#include "client/core/driver/match_driver.h"
#include "client/core/stores/conta_local_store.h"
#include "client/core/stores/perfil_store.h"
#include "client/qa/evidence.h"
#include "client/qa/photograph.h"
#include "client/qa/player-tests/driver_screens.h"
#include "client/qa/qa_access.h"
#include "client/qa/qa_switches.h"
#include "client/ui-toolkit/command-deck/deck_art.h"
#include "contract/perfil_codec.h"
#include "platform/app/app.h"
#include "platform/app/log.h"
#include "platform/app/time.h"
#include "platform/io/files.h"
#include "platform/scene/scene.h"

namespace kvr {
namespace {

using Profile = FakedLobby::Profile;
using HeldMatch = FakedLobby::HeldMatch;

struct Destination {
    std::string_view name;
    LobbyMenuAction action;
    std::string_view surface;
};

constexpr Destination Destinations[] = {
    {"Account", LobbyMenuAction::Account, "conta"},
    {"Season", LobbyMenuAction::Season, "temporada"},
    {"Friends", LobbyMenuAction::Friends, "amigos"},
};

constexpr std::string_view WidestCodename = "WWWWWWWWWWWWWWWWWW";

template <class T>
T& DriverField(MatchDriver& driver, std::string_view name) {
    return QaAccess::Member<T>(driver, name, "Driver state field absent: ");
}

// T comes from the value, and it is also the type asked of the field, so a bare literal would ask
// for a const char* where the field is a string.
template <class T>
void SetDriver(MatchDriver& driver, std::string_view name, T value) {
    DriverField<T>(driver, name) = std::move(value);
}

std::string LongNotice() {
    return L(
        "A conexão foi interrompida enquanto a partida continuava no servidor. Volte à partida "
        "para conferir o andamento e o resultado; suas escolhas permanecem salvas neste aparelho.",
        "The connection was interrupted while the match continued on the server. Return to the "
        "match to check its progress and result; your choices remain saved on this device.");
}

// Ready and Syncing both give empty text; it is the running routine that marks a sync.
std::string FailureOf(Profile profile) {
    if (profile == Profile::NetworkFailed) return "QA network unavailable";
    return profile == Profile::CredentialFailed ? "QA secure vault unavailable" : "";
}

std::optional<api::Receipt> ReceiptOf(HeldMatch match) {
    if (match == HeldMatch::None) return std::nullopt;
    api::Receipt receipt;
    receipt.completed = match == HeldMatch::Completed;
    receipt.replayAvailable = false;
    receipt.status = receipt.completed ? "completed" : "streaming";
    receipt.matchId = "qa-visual-only";
    return receipt;
}

// Keeps the profile looking busy: it does no work and never ends by itself, so whoever starts it
// must stop it.
Routine IdleProfile() {
    for (;;) co_await NextFrame();
}

}  // namespace

bool LobbyQueuePlayerQA::Boot() {
    if (!Arg("-qa-lobby-queue")) return true;
    if (!Process::Facts().development || !IsQaProduct()) {
        Log::Error(fmt::format("{} Separate Development QA product required.", LobbyQueueTag));
        App::Quit(FailureExitCode);
        return false;
    }
    return Scene::Create("Actual lobby and item queue QA")
        .Add<LobbyQueuePlayerQA>()
        .CheckSwitches();
}

LobbyQueuePlayerQA::LobbyQueuePlayerQA()
    : PlayerCapture({.tag = LobbyQueueTag,
                     .driverAbsent = "Actual booted MatchDriver absent.",
                     .blankFrame = "Black/empty framebuffer.",
                     .emptyPng = "Empty PNG.",
                     .reportFailure = "Cannot write final report: ",
                     .reportExists = "Report already exists."}),
      extras(Arg("-qa-lobby-extra")),
      readyOnly(Arg("-qa-lobby-ready-only")),
      interfaceMode(Arg("-qa-lobby-interface").value_or("padrao")) {}

// The interface name is settled first because SetUp dereferences the same lookup with no test. The
// folder is made only after the arguments pass, and a report already in it ends the run.
void LobbyQueuePlayerQA::CheckArguments() {
    Require(InterfaceSizeNamed(interfaceMode).has_value(), "Explicit interface size invalid.");
    Require(!readyOnly || !extras, "Scale-only capture cannot request full extra states.");
    Require(Arg("-local-match").has_value(), "Explicit local QA mode required.");
    Require(!Arg("-qa-command-deck") && !Arg("-capturar-industrial-piloto"),
            "Choose one capture workflow.");
    Require(OutputIsAbsolute(), "Absolute output required.");
    Require(SuffixHasValidLength() && SuffixHasValidCharacters(),
            "Private QA profile suffix required.");
    Require(LanguageIsKnown(), "Explicit PT/EN required.");
    Require(ViewportIsValid(), "Valid viewport required.");
    CreateFolder(output);
    Require(!FileExists(ReportPath()), "Previous evidence must not be overwritten.");
}

void LobbyQueuePlayerQA::SetUp() {
    previousInterface =
        std::exchange(ConfiguracoesJogo::InMemory().Interface, *InterfaceSizeNamed(interfaceMode));
    originalProfile = PerfilCodec::Serializar(*PerfilStore::Atual());
    previousCodename = ContaLocalStore::Atual().Codinome;
}

Routine LobbyQueuePlayerQA::Play() {
    Require(ScreenMeasures(viewport), "Viewport differs.");
    Require(DeckArt::Ready(), "Shared command deck assets absent.");
    // ReadyLobby stands first in the table, which is what lets a ready-only run return after one
    // photograph. Such a run also skips the destinations and the queue.
    for (const FakedLobby& state : FakedLobbies) {
        if (state.extra && !extras) continue;
        co_await PhotoOfLobby(state);
        if (readyOnly) co_return;
        if (state.profile == Profile::Syncing) co_await VerifyDestinationsDuringSync(state);
    }
    // The last state photographed is a failed or an extra one, so the lobby is made ready before
    // the queue workflow starts.
    LobbyState(ReadyLobby);
    co_await QueueWorkflow();
}

// Each saved value is taken out as it is put back, so a second call finds nothing to restore, and
// a run that ended before SetUp leaves the settings alone.
void LobbyQueuePlayerQA::Restore() {
    idleProfile.Stop();
    if (const auto codename = std::exchange(previousCodename, {}))
        ContaLocalStore::InMemory().Codinome = *codename;
    if (const auto size = std::exchange(previousInterface, {}))
        ConfiguracoesJogo::InMemory().Interface = *size;
    PlayerCapture::Restore();
}

// The old idle routine is stopped before a new one starts, and the handle is copied to the driver
// after that. NetworkFailed, for example, gives ready false, a failure text and the credential
// flag false; Syncing gives ready false, no text and a live routine.
void LobbyQueuePlayerQA::LobbyState(const FakedLobby& state) {
    MatchDriver& game = *driver;
    idleProfile.Stop();
    ClosePreparationScreens(game);
    CloseSocialScreens(game);
    if (state.profile == Profile::Syncing)
        DriverField<RoutineGroup>(game, "routines").Start(IdleProfile(), idleProfile);

    SetDriver(game, "onboardingAberto", false);
    SetDriver(game, "emMenu", true);
    SetDriver(game, "perfilInicialPronto", state.profile == Profile::Ready);
    SetDriver(game, "forcarPerfilIndisponivelParaCaptura", state.profile != Profile::Ready);
    SetDriver(game, "falhaDoPerfilInicial", FailureOf(state.profile));
    SetDriver(game, "falhaSeguraDoPerfilInicial", state.profile == Profile::CredentialFailed);
    SetDriver(game, "rotinaDePerfilInicial", idleProfile);
    SetDriver(game, "partidaRecolhida", state.match != HeldMatch::None);
    SetDriver(game, "reciboDaPartida", ReceiptOf(state.match));
    SetDriver(game, "avisoDePartida", state.longTexts ? LongNotice() : std::string());
    ContaLocalStore::InMemory().Codinome = state.longTexts ? WidestCodename : *previousCodename;
}

// The picture is saved before the caller judges it, so that a failure can be looked at.
Routine LobbyQueuePlayerQA::Photo(Shot& shot) {
    Image picture;
    co_await SettleAndPhotograph(picture);
    Require(ScreenMeasures(viewport), "Viewport changed.");
    shot.file = ShotPath(shot.screen);
    Require(!FileExists(shot.file), "Refusing to overwrite PNG.");
    shot.bytes = SavePicture(picture, shot.file);
    Log::Info(fmt::format("{} Saved native diagnostic frame before metadata checks: {}",
                          LobbyQueueTag, shot.file));
}

Routine LobbyQueuePlayerQA::PhotoOfLobby(FakedLobby state) {
    LobbyState(state);
    Shot shot{.screen = std::string(state.shot)};
    co_await Photo(shot);
    // Read after the photograph, when the lobby has had time to paint the new state. The shot
    // joins the list only if it passes.
    shot.lobby = LobbyCommandDeckUI::LastLayout();
    VerifyLobby(shot.lobby, state, interfaceMode);
    shots.push_back(std::move(shot));
}

Routine LobbyQueuePlayerQA::VerifyDestinationsDuringSync(FakedLobby syncing) {
    using Client = std::unique_ptr<MatchmakingClient>;
    const auto client = [](MatchDriver& game) -> Client& {
        return DriverField<Client>(game, "matchmaking");
    };
    const auto routine = [this](std::string_view name) {
        return DriverField<RoutineHandle>(*driver, name);
    };
    // The driver must still hold the idle routine started here; a different handle would mean that
    // loading had started anew.
    const auto stillSyncing = [&] {
        return idleProfile && routine("rotinaDePerfilInicial") == idleProfile;
    };

    // The driver is left without a matchmaking client, so one found there later was put in by a
    // callback. The scope exit returns the old one on a raise too, unless the driver is gone.
    Client setAside = std::move(client(*driver));
    const ScopeExit giveBack([&] {
        if (driver) client(*driver) = std::move(setAside);
    });

    for (const Destination& destination : Destinations) {
        const int asked = Time::Frame();
        // Without this the screen of the destination before could still be the one rendered.
        CloseSocialScreens(*driver);
        Require(stillSyncing(), "Profile sync state disappeared before callback.");
        driver->TratarAcaoDoLobby(destination.action);
        co_await RenderBoundary();

        const std::string surface(driver->UltimaSuperficieRenderizadaParaQA());
        const int frame = driver->QuadroSuperficieRenderizadaParaQA();
        // The surface must have been drawn no earlier than the request and no more than one frame
        // ago: asked at 100 and now 102, frame 101 passes and frame 100 fails.
        Require(surface == destination.surface && frame >= asked && frame >= Time::Frame() - 1,
                fmt::format("Sync destination not rendered: action={} surface={} frame={} now={}",
                            destination.name, surface, frame, Time::Frame()));
        Require(stillSyncing() && !client(*driver),
                "Sync callback unexpectedly resumed networking.");
        Require(!routine("rotinaDeTemporada") && !routine("rotinaSocial"),
                "Sync callback started a network routine.");
        surfaces.push_back({.action = destination.name, .surface = surface, .frame = frame});
    }
    // Closes what the callbacks opened and starts the sync afresh, while the client is still set
    // aside.
    LobbyState(syncing);
}

}  // namespace kvr
