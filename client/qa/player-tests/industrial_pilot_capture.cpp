/*
 * Drives the real menus to a known state, photographs each and writes down what was on show. Boot
 * adds the capture to a scene only under one of two switches; Play then either walks through the
 * lanes of the squad screen or follows the list of tour stops. A failed check raises, and Photo
 * appends to the list of shots only once the file is saved. Report judges completeness by that
 * list's length, so a run that stops early is not reported as finished.
 */
#include "client/qa/player-tests/industrial_pilot_capture.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "client/build-editing/build_library_visual_ui.h"
#include "client/build-editing/item_queue_visual_ui.h"
#include "client/core/driver/match_driver.h"
#include "client/qa/evidence.h"
#include "client/qa/json_report.h"
#include "client/qa/photograph.h"
#include "client/qa/player-tests/driver_screens.h"
#include "client/qa/qa_switches.h"
#include "client/ui-toolkit/canvas/industrial_canvas_adapter.h"
#include "client/ui-toolkit/canvas/visual_element.h"
#include "client/ui-toolkit/command-deck/deck_art.h"
#include "client/ui-toolkit/overlay-kit/ui_theme.h"
#include "client/ui-toolkit/text/vocabulary.h"
#include "platform/app/app.h"
#include "platform/app/log.h"
#include "platform/app/screen.h"
#include "platform/canvas/stage.h"
#include "platform/io/files.h"
#include "platform/scene/scene.h"

namespace kvr {
namespace {

constexpr std::string_view Tag = "[industrial-capture]";
constexpr std::string_view TourSwitch = "-capturar-industrial-piloto";
constexpr std::string_view SquadSwitch = "-qa-command-deck";

// The prefix is matched in any letter case. The tour's own switch is let through, and in the
// squad's scope CheckArguments has refused it before this is asked.
bool IsAnotherHarness(const std::string& argument) {
    return ToLower(argument).starts_with("-capturar") && argument != TourSwitch;
}

// Brings the driver back to the lobby between photographs, so that a window from the stop before
// does not cover the next one. FindLibrary also finds a hidden library; a null one is skipped.
void ResetScreens(MatchDriver& driver) {
    for (ItemQueueVisualUI* queue : canvas::Stage::FindAll<ItemQueueVisualUI>()) queue->Close();
    if (BuildLibraryVisualUI* library = FindLibrary()) library->Close();
    ClosePreparationScreens(driver);
    // Opening the mode chooser is what dismisses the onboarding screen.
    driver.AbrirModosParaCaptura();
    // ClosePreparationScreens ran before the chooser was opened, so the chooser needs closing once
    // more.
    DriverScreen<ModoPartidaUI>(driver, "seletorDeModo").Fechar();
}

// ---- The squad, lane by lane

// Returns the lane's operator.
std::string VerifySquad(MatchDriver& driver, const std::string& route) {
    const EquipeUI& squad = DriverScreen<EquipeUI>(driver, "equipe");
    Require(squad.Aberto && DeckArt::Ready(), "Actual selected squad state/assets absent.");
    Require(squad.RotaSelecionada() == route,
            fmt::format("Actual selected route differs: {} expected {}", squad.RotaSelecionada(),
                        route));
    const EscolhaDeRotaDto* choice = squad.Perfil()->Rota(route);
    Require(choice && !choice->Operador.empty() && DeckArt::Hero(choice->Operador),
            "Selected route has no real operator/command deck portrait.");
    return choice->Operador;
}

void SelectLane(MatchDriver& driver, const std::string& route) {
    ResetScreens(driver);
    driver.AbrirEquipeParaCaptura();
    EquipeUI& squad = DriverScreen<EquipeUI>(driver, "equipe");
    Require(squad.Aberto, "Actual squad screen did not open.");
    Require(squad.SelecionarRotaParaCaptura(route), "Actual squad route helper rejected " + route);
    VerifySquad(driver, route);
}

// ---- The tour of ten screens

BuildLibraryVisualUI& Library() {
    BuildLibraryVisualUI* library = FindLibrary();
    Require(library, "Actual library screen or its controller absent.");
    return *library;
}

BuildLibraryVisualUI& OpenLibrary(MatchDriver& driver) {
    // The text is what gets raised if the driver lacks the operation. The returned pointer is
    // ignored because Library looks it up again and raises on null.
    OpenLibraryOfTopLane(driver, "MatchDriver.AbrirBibliotecaVisual");
    Require(Library().Aberto(), "Actual build library did not open.");
    return Library();
}

bool ShowsAsSelected(const BuildLibraryVisualRow* row) {
    const auto* plate = row->Owner().Get<IndustrialCanvasSurfaceBinding>();
    return row->Owner().Active() && plate && plate->Selected();
}

void ShowLibraryActions(MatchDriver& driver) {
    const BuildLibraryVisualUI& library = OpenLibrary(driver);
    // The Top lane is expected to have an automatic build here, which can be duplicated but
    // neither renamed nor deleted. The null tests stand first so that a missing button raises
    // instead of being dereferenced.
    Require(library.RenameButton && library.DeleteButton && library.DuplicateButton &&
                !library.RenameButton->interactable && !library.DeleteButton->interactable &&
                library.DuplicateButton->interactable,
            "Automatic build did not produce the actual enabled/disabled actions.");
    Require(
        std::ranges::any_of(library.RowsRoot->FindAll<BuildLibraryVisualRow>(), ShowsAsSelected),
        "Selected row/event system absent.");
    canvas::Stage::Select(&library.DuplicateButton->Owner());
}

// Goes on from ShowLibraryActions, whose library must still be open. It runs the button's handler
// directly, so no pointer or raycast is involved.
void ShowDuplicationModal(MatchDriver&) {
    const BuildLibraryVisualUI& library = Library();
    library.DuplicateButton->onClick();
    Require(library.NameModal && library.NameModal->Active(),
            "Actual duplication modal did not open.");
}

void ShowAutomaticQueue(MatchDriver& driver) {
    const BuildLibraryItemQueueBridge* bridge = FindQueueBridge(OpenLibrary(driver));
    Require(bridge && bridge->OpenButton && bridge->OpenButton->Owner().ActiveSelf(),
            "Actual item queue bridge is not enabled in this build.");
    bridge->OpenButton->onClick();
    Require(bridge->Queue && bridge->Queue->Owner().ActiveSelf(), "Item queue did not open.");
}

void ShowLockedOperator(MatchDriver& driver) {
    driver.AbrirCatalogoParaCaptura();
    driver.MostrarOperadorBloqueadoNoCatalogoParaCaptura();
}

struct TourStop {
    std::string_view shot;
    std::function<void(MatchDriver&)> open;
    bool fromLobby = true;  // else it goes on from the stop before
};

// The order counts: biblioteca-modal-duplicar must directly follow biblioteca-selecao-disabled, as
// it skips the reset and uses the library left open there. Report takes the length of this list as
// the number of shots to expect, so a new stop needs no other change to be counted.
std::vector<TourStop> Tour() {
    return {
        {"lobby", [](MatchDriver&) {}},
        {"equipe", &MatchDriver::AbrirEquipeParaCaptura},
        {"editor-operador", [](MatchDriver& driver) { driver.AbrirEditorParaCaptura("Top"); }},
        {"catalogo-bloqueado", ShowLockedOperator},
        {"configuracoes", &MatchDriver::AbrirConfiguracoesParaCaptura},
        {"biblioteca-selecao-disabled", ShowLibraryActions},
        {.shot = "biblioteca-modal-duplicar", .open = ShowDuplicationModal, .fromLobby = false},
        {"fila-build-automatica-indisponivel", ShowAutomaticQueue},
        {"falha-fila-conexao", &MatchDriver::MostrarFalhaDeConexaoParaCaptura},
        {"falha-fila-perfil", &MatchDriver::MostrarConflitoDePerfilParaCaptura},
    };
}

}  // namespace

// Three ways out before the capture starts: with neither switch the game runs as usual, in a
// player that is not a development one it runs after an error in the log, and in the wrong product
// the process quits with a failure code. Only the last of these gives false.
bool IndustrialPilotCapture::Boot() {
    if (!Arg(TourSwitch) && !Arg(SquadSwitch)) return true;
    if (!Process::Facts().development) {
        Log::Error(fmt::format("{} Development player required.", Tag));
        return true;  // the game runs, without the capture
    }
    if (!IsQaProduct()) {
        Log::Error(fmt::format("{} Separate Industrial Pilot QA product required.", Tag));
        App::Quit(FailureExitCode);
        return false;
    }
    return Scene::Create("Industrial pilot actual player capture")
        .Add<IndustrialPilotCapture>()
        .CheckSwitches();
}

IndustrialPilotCapture::IndustrialPilotCapture()
    : PlayerCapture({.tag = Tag,
                     .driverAbsent = "Boot scene did not create MatchDriver.",
                     .blankFrame = "Framebuffer is black/empty; do not approve it.",
                     .emptyPng = "Screenshot is unexpectedly empty.",
                     .reportExists = "Refusing to overwrite a previous report."}),
      commandDeck(Arg(SquadSwitch)) {}

// Most arguments are judged before the folder is created, so a bad size or suffix raises before
// this method writes to the disk. An old report in the folder stops the run, which keeps one run's
// evidence from mixing with another's.
void IndustrialPilotCapture::CheckArguments() {
    if (commandDeck) {
        Require(!Arg(TourSwitch), "Choose exactly one capture scope.");
        Require(Arg("-local-match").has_value(),
                "Command deck captures require explicit local QA mode.");
    }
    Require(OutputIsAbsolute(), "An absolute output directory is required.");
    Require(SuffixHasValidLength(), "A separate QA profile suffix (1..12 chars) is required.");
    Require(SuffixHasValidCharacters(), "Invalid QA suffix.");
    Require(LanguageIsKnown(), "Language must be pt or en.");
    Require(ViewportIsValid(), "Explicit valid dimensions are required.");
    CreateFolder(output);
    if (FileExists(ReportPath())) throw IoError("Output already contains a capture report.");
    Require(std::ranges::none_of(Process::Arguments(), IsAnotherHarness),
            "Do not run another capture harness in this player.");
}

void IndustrialPilotCapture::SetUp() {
    Log::Info(fmt::format(
        "{} Local QA only; Windows display policy suspended for mobile aspect audit.", Tag));
}

Routine IndustrialPilotCapture::Play() {
    Require(ScreenMeasures(viewport),
            fmt::format("Display cannot provide requested dimensions: {}x{}", Screen::Width(),
                        Screen::Height()));
    if (commandDeck) {
        Require(DeckArt::Ready(), "Command deck required art/fonts missing.");
        for (const std::string_view lane : Rotas) {
            // Photo gets the lane's own spelling to compare with the squad's, while the file name
            // takes it in lower case: a lane spelled Top gives equipe-top.
            const std::string route(lane);
            SelectLane(*driver, route);
            co_await Photo("equipe-" + ToLower(route), route);
        }
        co_return;
    }

    Require(MM_UITheme::Atual().industrialArtLoaded, "Industrial family did not load atomically.");
    // The list is a temporary, but the loop keeps it alive in the coroutine's frame until the last
    // stop, so the reference holds across the waits.
    for (const TourStop& stop : Tour()) {
        if (stop.fromLobby) ResetScreens(*driver);
        stop.open(*driver);
        co_await Photo(std::string(stop.shot), "");
    }
}

Routine IndustrialPilotCapture::Photo(std::string screen, std::string route) {
    Image picture;
    co_await SettleAndPhotograph(picture);
    // The window may have been resized during the wait, which would make the recorded width and
    // height untrue of the picture.
    Require(ScreenMeasures(viewport), "Resolution changed during " + screen);

    Shot shot{.screen = screen, .file = ShotPath(screen), .route = route};
    // The squad is verified after the photograph and before the save: a lane that changed while
    // the screen settled raises, and no file is written.
    if (commandDeck) shot.operatorId = VerifySquad(*driver, route);
    if (FileExists(shot.file)) throw IoError("Refusing to overwrite " + shot.file);
    shot.bytes = SavePicture(picture, shot.file);
    for (const MMVisualElement* element : canvas::Stage::FindAll<MMVisualElement>()) {
        if (!element->Owner().Active()) continue;
        ++shot.activeVisualElements;
        // Adds 1 for a missing theme and 0 otherwise; 40 active elements with 3 unthemed give 40
        // and 3.
        shot.activeVisualElementsWithoutTheme += !element->Theme;
    }
    Log::Info(fmt::format("{} actual player {} {}x{} {}", Tag, screen, viewport.width,
                          viewport.height, shot.file));
    shots.push_back(std::move(shot));
}

std::string IndustrialPilotCapture::Report() const {
    // selectedRoute repeats the requested one, because VerifySquad has raised if they differed.
    // The art, font and portrait entries are read when the report is made, not when the picture
    // was taken, and are false on the tour.
    const auto shotJson = [this](const Shot& shot) -> JsonReport {
        return {
            {"screen", shot.screen},
            {"file", shot.file},
            {"language", language},
            {"width", viewport.width},
            {"height", viewport.height},
            {"bytes", shot.bytes},
            {"activeVisualElements", shot.activeVisualElements},
            {"activeVisualElementsWithoutTheme", shot.activeVisualElementsWithoutTheme},
            {"requestedRoute", shot.route},
            {"selectedRoute", shot.route},
            {"operatorId", shot.operatorId},
            {"commandDeckAssetsLoaded", commandDeck && DeckArt::Ready()},
            {"fontsLoaded", commandDeck && CommandDeckFontsLoaded()},
            {"portraitLoaded", commandDeck && DeckArt::Hero(shot.operatorId)},
        };
    };
    // finished needs both no failure and a full list: nine shots of the tour's ten give false even
    // if nothing raised.
    return Pretty({
        {"method", CaptureMethod},
        {"scope", "local-QA-profile; no online functionality claim"},
        {"version", Process::Facts().version},
        {"engineVersion", EngineVersion()},
        {"language", language},
        {"productName", Process::Facts().productName},
        {"requestedWidth", viewport.width},
        {"requestedHeight", viewport.height},
        {"industrialLoaded", MM_UITheme::Atual().industrialArtLoaded},
        // The window's size is set only at launch and on request, so there is nothing to suspend.
        {"displayPolicySuspended", false},
        {"failed", failed},
        {"commandDeck", commandDeck},
        {"finished", !failed && shots.size() == (commandDeck ? Rotas.size() : Tour().size())},
        {"selectionEvidence",
         commandDeck ? "Actual EquipeUI selection through explicit QA helper; screenshots do not "
                       "prove pointer clicks or touch input."
                     : "legacy industrial capture"},
        {"shots", ArrayOf(shots, shotJson)},
    });
}

}  // namespace kvr
