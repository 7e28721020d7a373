/*
 * Holds the table of screens for the layout audit and the code that brings the driver into the
 * state each one needs. An entry has a plain function that opens the screen at once and, where
 * that isn't enough, a routine that carries on over several frames. Both work through the driver's
 * capture hooks and, where there is none, through its members by way of QaAccess.
 * CloseAuditedScreens takes the driver back to a ready lobby; the starts of the audited match and
 * replay call it first, then prepare what the entries of their stage build on.
 */
#include "client/qa/layout-audit/audit_screens.h"

#include <fmt/core.h>

#include "client/build-editing/build_library_visual_ui.h"
#include "client/build-editing/item_queue_visual_ui.h"
#include "client/core/driver/match_driver.h"
#include "client/core/stores/perfil_store.h"
#include "client/core/stores/privacy_store.h"
#include "client/match-ui/hud/match_hud.h"
#include "client/match-ui/hud/replay_hud.h"
#include "client/qa/evidence.h"
#include "client/qa/photograph.h"
#include "client/qa/player-tests/driver_screens.h"
#include "client/qa/qa_access.h"
#include "platform/app/input.h"
#include "platform/app/log.h"
#include "platform/app/time.h"
#include "platform/canvas/controls.h"
#include "platform/canvas/stage.h"
#include "platform/gui/frame_record.h"

namespace kvr {
namespace {

using Stage = AuditScreen::Stage;

// Fixed, so that each run shows the same match.
constexpr int MatchSeed = 6;

// The member is found by its name as text and its type is given by the caller, so renaming or
// retyping a member of MatchDriver means changing the calls here as well.
template <class T>
T& Field(MatchDriver& driver, std::string_view name) {
    return QaAccess::Member<T>(driver, name, "MatchDriver.");
}

// Never finishes, so the driver goes on holding a profile routine and the lobby stays in its
// synchronising state for as long as the picture needs. CloseAuditedScreens stops it.
Routine IdleProfile() {
    for (;;) co_await NextFrame();
}

enum class Profile { Ready, Syncing, Failed };

// Sets all the members that decide what the lobby shows, so no state leaks from one entry to the
// next. Syncing and Failed both force the profile to be unavailable; they differ in the failure
// text and in the running routine.
void Lobby(MatchDriver& driver, Profile profile) {
    Field<bool>(driver, "perfilInicialPronto") = profile == Profile::Ready;
    Field<bool>(driver, "forcarPerfilIndisponivelParaCaptura") = profile != Profile::Ready;
    Field<std::string>(driver, "falhaDoPerfilInicial") =
        profile == Profile::Failed ? "QA network unavailable" : "";
    if (profile == Profile::Syncing) {
        RoutineHandle& sync = Field<RoutineHandle>(driver, "rotinaDePerfilInicial");
        Field<RoutineGroup>(driver, "routines").Start(IdleProfile(), sync);
    }
}

// The catalogue is opened before the tab is changed, since the tab is chosen on the open screen.
void Catalogue(MatchDriver& driver, int tab) {
    driver.AbrirCatalogoParaCaptura();
    driver.AbaDoCatalogoParaCaptura(tab);
}

void Editor(MatchDriver& driver, int tab) {
    driver.AbrirEditorParaCaptura("Top");
    driver.PrepararFaseParaCaptura();
    driver.AbaDoEditorParaCaptura(tab);
}

// Opens the screen first and then writes the category straight into it, as the driver has no hook
// for it.
void Settings(MatchDriver& driver, int category) {
    driver.AbrirConfiguracoesParaCaptura();
    QaAccess::SettingsCategory(Field<ConfiguracoesUI>(driver, "configuracoes")) = category;
}

void Friends(MatchDriver& driver, int tab) {
    driver.AbrirAmigosParaCaptura();
    QaAccess::FriendsTab(Field<AmigosUI>(driver, "amigos"), tab);
}

// Leaves the entry begun and nothing more, which is the search screen as it stands; Preparation
// takes it further from here.
EntradaPartidaUI& Entry(MatchDriver& driver) {
    EntradaPartidaUI& entry = Field<EntradaPartidaUI>(driver, "entradaPartida");
    entry.Iniciar(PerfilStore::Atual(), ModoPartida::Casual);
    return entry;
}

void Preparation(MatchDriver& driver) {
    EntradaPartidaUI& entry = Entry(driver);
    entry.Confirmar();
    entry.Preparar(0.5f);
}

// The player's side and the winner are both 1, to agree with "victory". The duration comes to
// 25,200 ticks.
void RemoteResult(MatchDriver& driver) {
    Field<std::optional<api::Result>>(driver, "resultadoRemoto") =
        api::Result{.matchId = "qa-layout",
                    .playerSide = 1,
                    .winnerTeam = 1,
                    .result = "victory",
                    .durationTicks = 30 * 60 * 14,
                    .mode = "casual"};
}

// Opens the library on each call and never returns null: a library that doesn't open fails the
// audit here, with a message, and not later at some button.
BuildLibraryVisualUI& Library(MatchDriver& driver) {
    BuildLibraryVisualUI* library = OpenLibraryOfTopLane(driver, "the library has no entry");
    Require(library != nullptr, "the build library did not open");
    return *library;
}

// Runs the button's handler directly, without pointer or position, so it works wherever the button
// lies. A missing button or one without a handler fails with the given name in the message.
void Click(const Handle<canvas::Button>& button, std::string_view name) {
    Require(button && button->onClick, std::string("no button ").append(name));
    button->onClick();
}

// The table's opener does nothing for this entry; the library is opened here, a frame later, and
// left with the name dialog showing.
Routine NameDialog(MatchDriver* driver) {
    co_await NextFrame();
    Click(Library(*driver).CreateButton, "to create a build");
}

// Only a build of the player's own can be deleted, or have its queue edited.
Routine CreateBuild(BuildLibraryVisualUI* library) {
    // Each click is followed by a drawn frame, so that the dialog is up before the name is typed
    // and the new build is in place before the caller goes on.
    Click(library->CreateButton, "to create a build");
    co_await RenderBoundary();
    library->NameInput->text = "QA";
    Click(library->NameConfirmButton, "to confirm the name");
    co_await RenderBoundary();
}

Routine DeleteDialog(MatchDriver* driver) {
    co_await NextFrame();
    BuildLibraryVisualUI& library = Library(*driver);
    co_await CreateBuild(&library);
    // The question is left unanswered, for the dialog itself is the picture.
    Click(library.DeleteButton, "to delete a build");
}

// A build of the player's own, whose queue holds the first two items of the catalogue.
Routine QueueWithEntries(MatchDriver* driver) {
    co_await NextFrame();
    BuildLibraryVisualUI& library = Library(*driver);
    co_await CreateBuild(&library);
    const BuildLibraryItemQueueBridge* bridge = FindQueueBridge(library);
    Require(bridge && bridge->Queue, "the library has no item queue");
    Click(bridge->OpenButton, "to open the queue");
    co_await RenderBoundary();
    // The children are gone through afresh for each row, after a drawn frame, because adding an
    // item may change the list.
    for (std::size_t row = 0; row < 2; ++row) {
        std::size_t index = row;
        for (const canvas::Node* node : bridge->Queue->CatalogRoot->Children()) {
            const auto* button = node->Get<canvas::Button>();
            // The template that entries are copied from is a child too, and hidden entries stay in
            // the list; neither counts as a row.
            if (!button || button == bridge->Queue->CatalogTemplate.Get() || !node->Active()) {
                continue;
            }
            // Counts down to the wanted entry. For row 1 the first usable child finds 1, lowers it
            // to 0 and is passed over; the second finds 0 and is the one added.
            if (index-- > 0) continue;
            if (auto* add = node->Get<canvas::Button>("QuickAddButton")) add->onClick();
            break;
        }
        co_await RenderBoundary();
    }
}

// Clicked as a player would, for a screen that keeps how far it has paged to itself.
Routine ClickControl(std::string name) {
    // A frame is drawn first, so that the record searched below includes the screen just opened.
    co_await RenderBoundary();
    const gui::ControlRecord* control = gui::LastFrame().Find(name);
    Require(control != nullptr, "no control " + name);
    // The centre of the visible part, since a control that is partly clipped could have its full
    // centre out of reach. It is copied before the frames below replace the record.
    const Vec2 centre = control->Visible().Center();
    for (const InputEvent::Kind kind :
         {InputEvent::Kind::Move, InputEvent::Kind::Press, InputEvent::Kind::Release}) {
        // Each event gets a frame of its own, so that the interface sees the pointer arrive, press
        // and release in turn.
        Input::Push({.kind = kind, .position = centre});
        co_await NextFrame();
    }
    // Away, so that no tooltip shows in the picture.
    Input::Push({.kind = InputEvent::Kind::Move, .position = {-100, -100}});
    co_await NextFrame();
}

// The operator's detail a page on, where its kit lies in a short window.
Routine NextDetailPage(MatchDriver*) {
    co_await ClickControl("editor-operator-detail-next");
}

// The mode chooser shows each mode in a layout of its own; it opens on the casual one.
Routine ChooseTraining(MatchDriver*) {
    co_await ClickControl("mode-option-Treino");
}

// As a new account sees it, locked.
Routine ChooseRanked(MatchDriver*) {
    co_await ClickControl("mode-option-Ranqueada");
}

// The build that an operator plays with, opened from its intents.
Routine OpenConfiguration(MatchDriver*) {
    co_await ClickControl("hud-configuration");
}

// The replay's clock runs from there on, as it would have had the player watched until then.
void HoldReplayAt(MatchDriver& driver, int tick) {
    // Needs a replay to be loaded. The seek and the two clock members belong together: after a
    // seek alone, the driver's clock would still count from its old start.
    ReplayPlayback& playback = *Field<std::unique_ptr<ReplayPlayback>>(driver, "replayPlayback");
    playback.SeekForQa(tick);
    Field<int>(driver, "origemRelogioReplay") = tick;
    Field<double>(driver, "inicioRelogioReplay") = Time::Real();
}

// The battle's animations run on the frame clock, and the server answers after as many frames as
// it takes: the pictures after it are the same in every run only when as many frames have passed.
Routine PadFramesSince(int begun) {
    // Padding counts from the frame given: a server that took 1,700 frames leaves 2,300 to wait,
    // and one that took 4,500 leaves none and brings the warning.
    constexpr int FramesForTheServer = 4000;  // a server on this computer takes about 1700
    const int taken = Time::Frame() - begun;
    if (taken > FramesForTheServer) {
        Log::Warning(
            fmt::format("[layout-audit] the server's match took {} frames, more than {}: "
                        "the battle in the pictures may differ from another run's.",
                        taken, FramesForTheServer));
    }
    while (Time::Frame() < begun + FramesForTheServer) co_await NextFrame();
}

int Halfway(MatchDriver& driver) {
    // Whole ticks: a replay of 25,201 gives 12,600.
    return driver.Playback()->Data().DuracaoTiques / 2;
}

void ReplayAtItsEnd(MatchDriver& driver) {
    HoldReplayAt(driver, driver.Playback()->Data().DuracaoTiques);
}

// The lambda captures nothing, so it converts to a plain function and can stand in a constexpr
// table. A body may hold several statements, but a comma outside parentheses would split it into
// two arguments of the macro.
#define KVR_OPEN(body) [](MatchDriver& driver) { body; }

// The order matters within a stage, for the entries of the match and of the replay work on one
// shared driver. An opener that does nothing but name its driver either shows the stage as
// prepared or leaves all the work to its routine.
constexpr AuditScreen Screens[] = {
    {"consent", "privacidade", Stage::Menus,
     KVR_OPEN(static_cast<void>(driver); PrivacyStore::Forget())},
    {"lobby", "lobby", Stage::Menus, KVR_OPEN(Lobby(driver, Profile::Ready))},
    {"lobby-synchronising", "lobby", Stage::Menus, KVR_OPEN(Lobby(driver, Profile::Syncing))},
    {"lobby-failed", "lobby", Stage::Menus, KVR_OPEN(Lobby(driver, Profile::Failed))},
    {"first-match", "onboarding", Stage::Menus, KVR_OPEN(driver.MostrarOnboardingParaCaptura())},
    {"squad", "equipe", Stage::Menus, KVR_OPEN(driver.AbrirEquipeParaCaptura())},
    {"catalogue-operators", "catalogo", Stage::Menus, KVR_OPEN(Catalogue(driver, 0))},
    {"catalogue-kit", "catalogo", Stage::Menus,
     KVR_OPEN(Catalogue(driver, 0); driver.RolarCatalogoParaCaptura(true))},
    {"catalogue-items", "catalogo", Stage::Menus, KVR_OPEN(Catalogue(driver, 1))},
    {"catalogue-modules", "catalogo", Stage::Menus, KVR_OPEN(Catalogue(driver, 2))},
    {"catalogue-protocols", "catalogo", Stage::Menus, KVR_OPEN(Catalogue(driver, 3))},
    {"season", "temporada", Stage::Menus, KVR_OPEN(driver.AbrirTemporadaParaCaptura())},
    {"friends", "amigos", Stage::Menus, KVR_OPEN(Friends(driver, 0))},
    {"friends-requests", "amigos", Stage::Menus, KVR_OPEN(Friends(driver, 1))},
    {"friends-search", "amigos", Stage::Menus, KVR_OPEN(Friends(driver, 2))},
    {"account", "conta", Stage::Menus, KVR_OPEN(driver.AbrirContaParaCaptura())},
    {"settings-resolution", "configuracoes", Stage::Menus, KVR_OPEN(Settings(driver, 0))},
    {"settings-interface", "configuracoes", Stage::Menus, KVR_OPEN(Settings(driver, 1))},
    {"settings-hud", "configuracoes", Stage::Menus, KVR_OPEN(Settings(driver, 2))},
    {"settings-frame-rate", "configuracoes", Stage::Menus, KVR_OPEN(Settings(driver, 3))},
    {"settings-language", "configuracoes", Stage::Menus, KVR_OPEN(Settings(driver, 4))},
    {"settings-audio", "configuracoes", Stage::Menus, KVR_OPEN(Settings(driver, 5))},
    {"settings-window", "configuracoes", Stage::Menus, KVR_OPEN(Settings(driver, 6))},
    {"mode-chooser", "modos", Stage::Menus, KVR_OPEN(driver.AbrirModosParaCaptura())},
    {"mode-chooser-training", "modos", Stage::Menus, KVR_OPEN(driver.AbrirModosParaCaptura()),
     ChooseTraining},
    {"mode-chooser-ranked", "modos", Stage::Menus, KVR_OPEN(driver.AbrirModosParaCaptura()),
     ChooseRanked},
    {"editor-operator", "editor", Stage::Menus, KVR_OPEN(Editor(driver, 0))},
    {"editor-operator-kit", "editor", Stage::Menus, KVR_OPEN(Editor(driver, 0)), NextDetailPage,
     0.5, true},
    {"editor-modules", "editor", Stage::Menus, KVR_OPEN(Editor(driver, 1))},
    {"editor-module-detail", "editor", Stage::Menus,
     KVR_OPEN(Editor(driver, 1); driver.MostrarModuloParaCaptura())},
    {"editor-items", "editor", Stage::Menus, KVR_OPEN(Editor(driver, 2))},
    {"editor-item-detail", "editor", Stage::Menus,
     KVR_OPEN(Editor(driver, 2); driver.MostrarItemParaCaptura())},
    {"editor-personality", "editor", Stage::Menus, KVR_OPEN(Editor(driver, 3))},
    {"editor-phases", "editor", Stage::Menus, KVR_OPEN(Editor(driver, 4))},
    {"editor-strategy", "editor", Stage::Menus, KVR_OPEN(Editor(driver, 5))},
    {"editor-protocol", "editor", Stage::Menus, KVR_OPEN(Editor(driver, 6))},
    {"library", "biblioteca", Stage::Menus, KVR_OPEN(Library(driver))},
    {"library-name", "biblioteca", Stage::Menus, KVR_OPEN(static_cast<void>(driver)), NameDialog},
    {"library-delete", "biblioteca", Stage::Menus, KVR_OPEN(static_cast<void>(driver)),
     DeleteDialog},
    {"item-queue", "biblioteca", Stage::Menus, KVR_OPEN(static_cast<void>(driver)),
     QueueWithEntries},
    {"hero-codex", "codex", Stage::Menus, KVR_OPEN(driver.AbrirCodexParaCaptura())},
    {"search", "entrada", Stage::Menus, KVR_OPEN(Entry(driver))},
    {"match-preparation", "entrada", Stage::Menus, KVR_OPEN(Preparation(driver))},
    {"result-server", "resultado-remoto", Stage::Menus, KVR_OPEN(RemoteResult(driver))},
    {"match", "partida-local", Stage::Match, KVR_OPEN(static_cast<void>(driver))},
    {"match-scoreboard", "partida-local", Stage::Match,
     KVR_OPEN(static_cast<void>(driver); MatchHudUI::AbrirPlacarParaCaptura())},
    {"match-menu", "partida-local", Stage::Match,
     KVR_OPEN(Field<bool>(driver, "menuPartidaAberto") = true)},
    {"match-leave", "partida-local", Stage::Match,
     KVR_OPEN(Field<bool>(driver, "confirmarSaidaPartida") = true)},
    {"replay-configuration", "partida-local", Stage::Match, KVR_OPEN(static_cast<void>(driver)),
     OpenConfiguration},
    // Last, for it ends the match.
    {"result-local", "partida-local", Stage::Match,
     KVR_OPEN(driver.AvancarAteResultadoParaCaptura())},
    {"replay", "replay", Stage::Replay, KVR_OPEN(HoldReplayAt(driver, Halfway(driver)))},
    {"replay-scoreboard", "replay", Stage::Replay,
     KVR_OPEN(static_cast<void>(driver); ReplayHudUI::AbrirPlacarParaCaptura())},
    {"replay-menu", "replay", Stage::Replay,
     KVR_OPEN(Field<bool>(driver, "menuPartidaAberto") = true)},
    {"result-replay", "replay", Stage::Replay, KVR_OPEN(ReplayAtItsEnd(driver))},
    {"review", "replay", Stage::Replay,
     KVR_OPEN(QaAccess::Operation(driver, "IniciarRevisaoReplay")())},
};

#undef KVR_OPEN

}  // namespace

// The span points into a table that lives as long as the program, so it may be kept.
std::span<const AuditScreen> AuditScreens() {
    return Screens;
}

void CloseAuditedScreens(MatchDriver& driver) {
    // The consent entry forgets the player's answer, and without it the consent screen would come
    // back over the later ones.
    if (!PrivacyStore::Accepted()) PrivacyStore::Accept(PrivacyStore::AdultBand);
    Field<EntradaPartidaUI>(driver, "entradaPartida").Encerrar();
    Field<std::optional<api::Result>>(driver, "resultadoRemoto").reset();
    // The queues are closed before the library that they were opened from.
    for (ItemQueueVisualUI* queue : canvas::Stage::FindAll<ItemQueueVisualUI>()) queue->Close();
    if (BuildLibraryVisualUI* library = FindLibrary()) library->Close();
    ClosePreparationScreens(driver);
    CloseSocialScreens(driver);
    Field<HeroCodexUI>(driver, "construtor").Fechar();
    // Ends the idle routine of the synchronising lobby, which would never end by itself. It comes
    // before the ready lobby is set up at the end.
    Field<RoutineHandle>(driver, "rotinaDePerfilInicial").Stop();
    Field<bool>(driver, "onboardingAberto") = false;
    Field<bool>(driver, "emMenu") = true;
    Field<bool>(driver, "menuPartidaAberto") = false;
    Field<bool>(driver, "confirmarSaidaPartida") = false;
    Lobby(driver, Profile::Ready);
}

// The order is fixed: the run to a map event would start a match of its own if none were there,
// and the search for an intention needs the match and its recorder. Both searches move the match
// on, so the pictures show the tick where the second one stopped.
void StartAuditedMatch(MatchDriver& driver) {
    CloseAuditedScreens(driver);
    driver.IniciarPartidaParaCaptura(MatchSeed);
    driver.AvancarAteAcontecimentoParaCaptura();
    // The longest of the intentions, "push lane · allied wave", in the selected ally's panel.
    Require(driver.RunUntilIntentionForCapture(HeroIntent::PushLane, UnitType::Minion),
            "no ally pushed its lane with a wave");
}

Routine StartAuditedReplay(MatchDriver* driver) {
    constexpr double PatienceSeconds = 240;
    CloseAuditedScreens(*driver);
    QaAccess::Operation(*driver, "LimparPartida")();
    // Taken before the wait for the profile, so that the padding evens out that wait as well as
    // the match.
    const int begun = Time::Frame();
    const Stopwatch waited;  // the server plays in real time
    // One stopwatch covers both waits: if the profile takes 40 seconds, the match has 200 left.
    // When the time runs out in either loop, the check after them reports it.
    while (!driver->PerfilInicialProntoParaCaptura() && waited.Seconds() < PatienceSeconds) {
        co_await NextFrame();
    }
    driver->IniciarTreinoParaCaptura();
    while (!driver->ReplayTransmitidoParaCaptura() && waited.Seconds() < PatienceSeconds) {
        // Repeated every frame, as each call reaches only what has arrived by then.
        driver->AcelerarTransmissaoParaCaptura();
        co_await NextFrame();
    }
    Require(driver->ReplayTransmitidoParaCaptura(), "the server's match did not come whole");
    co_await PadFramesSince(begun);
    // Only after the padding, because the replay's clock starts running from this call and the
    // padded frames would carry it past the middle.
    HoldReplayAt(*driver, Halfway(*driver));
    // Units' poses carry over a seek, and with them the frames in which the stream came.
    Field<ViewBridge>(*driver, "bridge").ShowReplayPosition(/*atEnd=*/false);
}

}  // namespace kvr
