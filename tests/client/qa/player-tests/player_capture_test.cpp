/*
 * Runs the scripted capture players inside the test and judges them by what they leave: the exit
 * code, the JSON report, the pictures, the logged errors and the game's stores. A test completes
 * its switches with Valid, launches, and may step to a chosen moment to disturb the game before it
 * waits for the exit. Code 0 stands for a finished run and 4 for one that failed or was refused.
 * Report and pictures are read after the exit, when the player has written them.
 */
#include <filesystem>

#include "base/text.h"
#include "client/build-editing/build_library_visual_ui.h"
#include "client/core/driver/match_driver.h"
#include "client/core/stores/configuracoes_jogo.h"
#include "client/core/stores/conta_local_store.h"
#include "client/core/stores/privacy_store.h"
#include "client/qa/player-tests/driver_screens.h"
#include "client/qa/qa_switches.h"
#include "platform/app/app.h"
#include "platform/gui/gui.h"
#include "platform/io/files.h"
#include "platform/scene/scene.h"
#include "tests/client/qa/tool_test.h"
#include "tests/support/temporary_folder.h"

namespace kvr::test {
namespace {

using namespace ::testing;

// LobbyQueue with Squad is refused, and so is Squad with Tour; the refusal tests below hold both
// cases.
constexpr const char* LobbyQueue = "-qa-lobby-queue";
constexpr const char* Squad = "-qa-command-deck";
constexpr const char* Tour = "-capturar-industrial-piloto";

class ScriptedPlayer : public ToolTest {
protected:
    // The first of two equal switches holds, so the caller's override these.
    Switches Valid(Switches switches) const {
        // A caller's -qa-industrial-width=319 thus stands before the 1280 added here and is the
        // one that is read. The defaults go into a copy, so the caller's list stays unchanged.
        switches.insert(switches.end(), {"-local-match", "-qa-industrial-output=" + output,
                                         "-qa-capture-suffix=test", "-qa-industrial-language=pt",
                                         "-qa-industrial-width=1280", "-qa-industrial-height=720"});
        return switches;
    }

    std::string ReportPath() const { return output + "/capture-report.json"; }
    JsonReport Report() const { return JsonOf(ReportPath()); }

    // Collects one field from each entry of a list in the report, in order. An entry without the
    // field throws and so fails the test instead of being passed over.
    std::vector<JsonReport> Column(const char* list, const char* field) const {
        std::vector<JsonReport> values;
        // The report is held in the loop's own initializer because the entries are references into
        // it; looping straight over Report().at(list) could leave them pointing into a destroyed
        // temporary.
        for (const JsonReport report = Report(); const JsonReport& entry : report.at(list))
            values.push_back(entry.at(field));
        return values;
    }

    // Waits for the exit before it reads the report. Exactly one logged error is accepted, so a
    // failure that sets off a second one does not pass, and the report must say itself that the
    // run failed.
    void ExpectFailure(const std::string& message) {
        EXPECT_EQ(AwaitExit(), 4) << message;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
        EXPECT_THAT(Report(),
                    AllOf(ResultOf([](auto& json) { return json.at("failed"); }, true),
                          ResultOf([](auto& json) { return json.at("finished"); }, false)));
    }
};

TEST_F(ScriptedPlayer, WorksTheLobbyAndTheQueueAndPutsEverythingBack) {
    Launch(Valid({LobbyQueue, "-qa-lobby-extra", "-qa-lobby-interface=ampliada"}));
    // Read before the first step, to be compared once the player is done.
    const std::string codename = ContaLocalStore::Atual().Codinome;
    // The run is asked for Portuguese, so English is a value it has to change for its pictures and
    // then put back.
    Textos::SetAtual(Textos::Idioma::En);

    // A new build's queue is empty, which would leave nothing to remove.
    ASSERT_TRUE(StepUntil([] { return FindLibrary() && FindLibrary()->NameModal->Active(); }));
    // The modal is also inactive before it first opens, so this wait means something only after
    // the one above. Once it has closed, the new build is the last in the draft.
    ASSERT_TRUE(StepUntil([] { return !FindLibrary()->NameModal->Active(); }));
    // The pointer is shared with the library, so the purchase order written through it is the one
    // the player goes on to work with.
    const auto draft = QaAccess::Member<std::shared_ptr<PerfilDto>>(*FindLibrary(), "draft", "");
    draft->Builds.back()->OrdemDeCompra = {"Servo de Mira", "Barra de Impacto"};
    ASSERT_EQ(AwaitExit(), 0);

    for (const char* verdict : {"finished", "eventSystemRaycastsVerified", "queueWorkflowVerified",
                                "syncDestinationsRendered"}) {
        EXPECT_EQ(Report()[verdict], true) << verdict;
    }
    // Twelve shots: the queue is empty in the first nine, then holds one item, none, and at last
    // two.
    EXPECT_THAT(Column("shots", "queueLength"), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2));
    EXPECT_THAT(Column("interactions", "control"), testing::Contains("RemoveButton").Times(2));
    EXPECT_THAT(Column("surfaces", "surface"), ElementsAre("conta", "temporada", "amigos"));
    // Compared with the Portuguese text by name, since the current language is English again by
    // now.
    EXPECT_EQ(Report()["shots"][0]["lobby"]["primaryLabel"],
              Textos::TNoIdioma(Textos::Idioma::PtBr, "menu.buscar"));
    EXPECT_EQ(Textos::Atual(), Textos::Idioma::En);
    // The run asked for the enlarged interface, so finding the standard one shows that the setting
    // was put back.
    EXPECT_EQ(ConfiguracoesJogo::Interface(), TamanhoDaInterface::Padrao);
    EXPECT_EQ(ContaLocalStore::Atual().Codinome, codename);
}

TEST_F(ScriptedPlayer, AReadyOnlyRunClaimsNothingOfTheQueue) {
    ASSERT_EQ(Run(Valid({LobbyQueue, "-qa-lobby-ready-only", "-qa-lobby-interface=compacta"})), 0);
    EXPECT_THAT(Column("shots", "screen"), ElementsAre("lobby-ready"));
    EXPECT_EQ(Report()["finished"], true);
    // The run succeeds, yet its report must not vouch for work that it skipped.
    EXPECT_EQ(Report()["queueWorkflowVerified"], false);
}

TEST_F(ScriptedPlayer, ADeadButtonFailsTheQueueWorkflow) {
    Launch(Valid({LobbyQueue}));
    ASSERT_TRUE(StepUntil([] { return FindLibrary() && FindLibrary()->Aberto(); }));
    // The button still takes the click but does nothing, so the player has to notice the missing
    // modal and not just that a click went through.
    FindLibrary()->CreateButton->onClick = [] {};
    ExpectFailure("Creation modal did not open.");
}

TEST_F(ScriptedPlayer, AMinorIsNotShownTheFriends) {
    Launch(Valid({LobbyQueue}));
    // Launch has accepted the terms as an adult; this replaces that before the first step, so the
    // whole run plays as a minor.
    PrivacyStore::Accept(PrivacyStore::MinorBand);
    ExpectFailure("Sync destination not rendered: action=Friends");
}

TEST_F(ScriptedPlayer, EachShotOfTheTourShowsTheScreenThatItIsNamedFor) {
    std::vector<std::string> shots;
    // The surface is read while the line is being logged, because by the end of the run the tour
    // has long moved on to other screens.
    const LogListener onShot([&](LogLevel, std::string_view line) {
        if (!line.starts_with("[industrial-capture] actual player ")) return;
        const std::string_view surface =
            Scene::Find<MatchDriver>()->UltimaSuperficieRenderizadaParaQA();
        // Split at spaces, the line gives the tag, "actual" and "player" as parts 0 to 2, so part
        // 3 is the shot's name.
        shots.push_back(Split(line, ' ').at(3) + ": " + std::string(surface));
    });
    ASSERT_EQ(Run(Valid({Tour})), 0);
    EXPECT_THAT(shots, ElementsAre("lobby: lobby", "equipe: equipe", "editor-operador: editor",
                                   "catalogo-bloqueado: catalogo", "configuracoes: configuracoes",
                                   "biblioteca-selecao-disabled: biblioteca",
                                   "biblioteca-modal-duplicar: biblioteca",
                                   "fila-build-automatica-indisponivel: biblioteca",
                                   "falha-fila-conexao: entrada", "falha-fila-perfil: entrada"));
    EXPECT_EQ(Report()["finished"], true);
}

TEST_F(ScriptedPlayer, PhotographsTheSquadLaneByLane) {
    ASSERT_EQ(Run(Valid({Squad})), 0);
    EXPECT_THAT(Column("shots", "selectedRoute"),
                ElementsAre("Top", "Jungle", "Mid", "Bot", "Support"));
    EXPECT_THAT(Column("shots", "portraitLoaded"), Each(true));
    // Two lanes must give different pictures; a player that reported the lanes but photographed
    // one unchanged screen would fail here.
    EXPECT_NE(TextOf(output + "/equipe-top.png"), TextOf(output + "/equipe-mid.png"));
}

TEST_F(ScriptedPlayer, ABlackScreenIsNotApproved) {
    // Paints the whole window black whenever the interface is drawn. The pictures can still be
    // taken, so only a look at their pixels finds the fault.
    struct Blackout : Component {
        void OnGui() override { gui::Fill(gui::ScreenArea(1), Color::Black()); }
    };
    Launch(Valid({Squad}));
    Scene::Create("Blackout").Add<Blackout>();
    ExpectFailure("Framebuffer is black/empty");
}

TEST_F(ScriptedPlayer, BadArgumentsFailWithAReport) {
    // A width of 319 is refused as a size, while 9000 passes that check and fails because the
    // window is 1280 wide. The suffix of 13 characters is one over its limit.
    const std::pair<Switches, std::string> refusals[] = {
        {{LobbyQueue, "-qa-lobby-interface"}, "Explicit interface size invalid."},
        {{LobbyQueue, "-qa-lobby-ready-only", "-qa-lobby-extra"}, "Scale-only capture"},
        {{LobbyQueue, "-qa-capture-suffix=a.b"}, "Private QA profile suffix required."},
        {{LobbyQueue, "-qa-industrial-language=fr"}, "Explicit PT/EN required."},
        {{LobbyQueue, "-qa-industrial-width=319"}, "Valid viewport required."},
        {{LobbyQueue, "-qa-industrial-width=9000"}, "Viewport differs."},
        {{Squad, Tour}, "Choose exactly one capture scope."},
        {{Tour, "-qa-capture-suffix=1234567890123"}, "(1..12 chars)"},
        {{std::string(Tour) + "=1"}, "Do not run another capture harness"},
    };
    for (const auto& [switches, message] : refusals) {
        // Each refusal writes a report, and one left here would make the next queue run fail for
        // earlier evidence instead of its own fault.
        std::filesystem::remove_all(output);
        Launch(Valid(switches));
        ExpectFailure(message);
    }
}

// The launch would write the account's id and codename: each refusal comes before it.
TEST_F(ScriptedPlayer, ARefusedRunLeavesAFreshDataFolderEmpty) {
    // The usual output lies inside the data folder, where the refusal's own report would spoil the
    // check that the folder is empty.
    const TemporaryFolder elsewhere;
    const std::string evidence = elsewhere / "evidence";
    // The defaults describe a run that is allowed to start, so a case names just what it breaks.
    const struct {
        Switches switches;
        std::string message;
        bool localMatch = true;
        bool earlierReport = false;
        std::string_view product = QaProductName;
    } refusals[] = {
        {.switches = {LobbyQueue},
         .message = "Separate Development QA product required.",
         .product = "KarvuVellomar"},
        {{LobbyQueue, "-qa-lobby-interface"}, "Explicit interface size invalid."},
        {{LobbyQueue, "-qa-lobby-ready-only", "-qa-lobby-extra"}, "Scale-only capture"},
        {.switches = {LobbyQueue},
         .message = "Explicit local QA mode required.",
         .localMatch = false},
        {{LobbyQueue, Squad}, "Choose one capture workflow."},
        {{LobbyQueue, "-qa-industrial-output=relative"}, "Absolute output required."},
        {{LobbyQueue, "-qa-capture-suffix=a.b"}, "Private QA profile suffix required."},
        {{LobbyQueue, "-qa-industrial-language=fr"}, "Explicit PT/EN required."},
        {{LobbyQueue, "-qa-industrial-height=179"}, "Valid viewport required."},
        {.switches = {LobbyQueue},
         .message = "Previous evidence must not be overwritten.",
         .earlierReport = true},
        {.switches = {Tour},
         .message = "Separate Industrial Pilot QA product required.",
         .product = "KarvuVellomar"},
        {{Squad, Tour}, "Choose exactly one capture scope."},
        {.switches = {Squad},
         .message = "Command deck captures require explicit local QA mode.",
         .localMatch = false},
        {{Tour, "-qa-industrial-output=relative"}, "An absolute output directory is required."},
        {{Tour, "-qa-capture-suffix=1234567890123"}, "(1..12 chars)"},
        {{Tour, "-qa-capture-suffix=a.b"}, "Invalid QA suffix."},
        {{Tour, "-qa-industrial-language=fr"}, "Language must be pt or en."},
        {{Tour, "-qa-industrial-width=319"}, "Explicit valid dimensions are required."},
        {.switches = {Tour},
         .message = "Output already contains a capture report.",
         .earlierReport = true},
        {{std::string(Tour) + "=1"}, "Do not run another capture harness"},
    };
    for (const auto& refusal : refusals) {
        std::filesystem::remove_all(evidence);
        std::filesystem::create_directories(evidence);
        if (refusal.earlierReport)
            WriteFileAtomically(evidence + "/capture-report.json", AsBytes("{}"));
        Switches switches = refusal.switches;
        // Added after the case's own switches and before Valid's: a relative output in a case wins
        // over this one, and this one wins over the fixture's folder.
        switches.push_back("-qa-industrial-output=" + evidence);
        switches = Valid(switches);
        // Valid puts the switch in, so it can be taken out only afterwards.
        if (!refusal.localMatch) std::erase(switches, "-local-match");
        // Set anew for each case, or a wrong product name would carry over into the next one.
        Process::Facts().productName = refusal.product;

        LaunchFirstTime(switches);
        EXPECT_EQ(AwaitExit(), 4) << refusal.message;
        // Other errors may stand beside the expected one: a queue run that finds an earlier report
        // also logs that it cannot write its own.
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(refusal.message)));
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path()))
            left.push_back(entry.path().filename());
        EXPECT_THAT(left, IsEmpty()) << refusal.message;
    }
}

TEST_F(ScriptedPlayer, NeverOverwritesEvidence) {
    WriteFileAtomically(output + "/lobby.png", AsBytes("old"));
    Launch(Valid({Tour}));
    ExpectFailure("Refusing to overwrite " + output + "/lobby.png");
    EXPECT_EQ(TextOf(output + "/lobby.png"), "old");

    // The failed tour has left a report, which now serves as the earlier evidence that the queue
    // run must leave unchanged.
    const std::string report = TextOf(ReportPath());
    EXPECT_EQ(Run(Valid({LobbyQueue})), 4);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Previous evidence must not be overwritten."),
                                          HasSubstr("Cannot write final report: ")));
    EXPECT_EQ(TextOf(ReportPath()), report);
}

TEST_F(ScriptedPlayer, ThePlayersOwnBuildRunsNeither) {
    Process::Facts().development = false;
    Launch(Valid({Tour}));
    // The tour asks for no exit at launch, whereas the queue run below ends with 4. Both launches
    // log into the one list checked after them.
    EXPECT_FALSE(App::RequestedExitCode());
    EXPECT_EQ(Run(Valid({LobbyQueue})), 4);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Development player required."),
                                          HasSubstr("Separate Development QA product required.")));
    EXPECT_FALSE(std::filesystem::exists(output));
}

}  // namespace
}  // namespace kvr::test
