// The root of the game: it decides which screen shows, runs the online flows and holds the match.
// Each concern has its source file, named in the headings below.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/build-editing/build_editor_ui.h"
#include "client/build-editing/hero_codex_ui.h"
#include "client/core/api/matchmaking_client.h"
#include "client/core/driver/bootstrap.h"
#include "client/core/stores/progression_system.h"
#include "client/match-ui/replay/replay_playback.h"
#include "client/match-ui/replay/replay_review.h"
#include "client/menus/amigos_ui.h"
#include "client/menus/catalogo_ui.h"
#include "client/menus/configuracoes_ui.h"
#include "client/menus/conta_ui.h"
#include "client/menus/entrada_partida_ui.h"
#include "client/menus/equipe_ui.h"
#include "client/menus/lobby_command_deck_ui.h"
#include "client/menus/modo_partida_ui.h"
#include "client/menus/privacy_ui.h"
#include "client/menus/temporada_ui.h"
#include "client/presentation/bridge/match_input.h"
#include "client/presentation/bridge/view_bridge.h"
#include "client/presentation/world/battlefield.h"
#include "sim/content/hero_intent.h"
#include "sim/content/team_build.h"
#include "sim/engine/sim_clock.h"

namespace kvr {

class BuildLibraryVisualUI;
class ReplayRecorder;
struct EscolhaDeResultado;
struct SessionWork;

// Screens return the player's choice and never call the server; the flows push outcomes into them.
// A flow's handle is set while it runs, and its starter refuses meanwhile.
class MatchDriver final : public Component {
public:
    static constexpr int MaxCatchUpTicks = 6000;

    explicit MatchDriver(CaptureInstaller addCapture = {});
    ~MatchDriver() override;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnGui() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    // ---- What the player can ask for

    void TratarAcaoDoLobby(LobbyMenuAction action);
    void TratarAcaoDaEntrada(AcaoDeEntradaPartida acao);
    void TratarAcaoAmigos(const AcaoAmigos& acao);
    // The back key; true when it did something.
    bool TratarVoltarDoSistema();

    // With a collapsed match, these two return to it instead.
    void BuscarPartida();
    void ConfirmarBusca(ModoPartida modo);

    // After the result could not be confirmed.
    void AskForResultAgain();

    // Leaving never ends a match: it stays loaded behind the lobby.
    void RecolherPartida();
    // Stops the entry and tears the match down.
    void VoltarAoLobby();

    // Starts a match that the client simulates itself.
    void IniciarPartida(std::optional<int> sementeForcada = {});

    // ---- Where things stand

    bool EmMenu() const { return emMenu; }
    // Whether any of the flows that have a handle is running.
    bool HasRunningFlow() const;
    LobbyCommandDeckUI::State LobbyState() const;
    const EntradaPartidaUI& EntryOverlay() const { return entradaPartida; }
    const std::optional<api::Receipt>& HeldReceipt() const { return reciboDaPartida; }
    const std::optional<api::Result>& RemoteResult() const { return resultadoRemoto; }
    const Match* LoadedMatch() const { return match.get(); }
    const ReplayPlayback* Playback() const { return replayPlayback.get(); }
    // None until the match's reward has been applied.
    std::optional<MatchRewards> Reward() const;
    const std::string& ResultFailure() const { return falhaDoResultado; }

    // The name of what the last GUI pass drew, and its frame.
    std::string_view UltimaSuperficieRenderizadaParaQA() const { return lastSurface; }
    int QuadroSuperficieRenderizadaParaQA() const { return lastSurfaceFrame; }

    static std::string IniciaisAvatar(std::string_view codinome);

    // ---- For the capture tools alone; defined in client/qa/hooks/

    // screen_hooks.cpp
    void AbrirEquipeParaCaptura();
    void AbrirCatalogoParaCaptura();
    void AbaDoCatalogoParaCaptura(int indice);
    void MostrarOperadorBloqueadoNoCatalogoParaCaptura();
    void RolarCatalogoParaCaptura(bool fim);
    void AbrirContaParaCaptura();
    void AbrirModosParaCaptura();
    void AbrirConfiguracoesParaCaptura();
    void AbrirTemporadaParaCaptura();  // these two on sample data
    void AbrirAmigosParaCaptura();
    void MostrarOnboardingParaCaptura();

    // editor_hooks.cpp
    void AbrirEditorParaCaptura(std::string_view rota);
    void AbaDoEditorParaCaptura(int indice);
    void MostrarModuloParaCaptura();
    void MostrarItemParaCaptura();
    void PrepararFaseParaCaptura();
    void RolarGatilhosParaCaptura(bool fim);
    void AbrirCodexParaCaptura();

    // match_hooks.cpp
    void IniciarPartidaParaCaptura(std::optional<int> sementeForcada = {});
    // The map also holds for later local matches.
    bool IniciarPartidaNoMapaParaCaptura(std::string_view mapaId,
                                         std::optional<int> sementeForcada = {});
    std::string MapaDaPartidaParaCaptura() const;  // "" without a match
    void AvancarAteResultadoParaCaptura();
    void AvancarAteAcontecimentoParaCaptura();  // and freezes the match there
    // Runs on until an ally's newest decision is that intention towards a unit of that type, and
    // selects that ally; false when none comes within a minute of play.
    bool RunUntilIntentionForCapture(HeroIntent intent, UnitType targetType);
    bool SeguidoAtacouParaCaptura() const;
    bool ForcarEstadosParaCaptura();
    void ProvarOneShotsParaCaptura();

    // camera_hooks.cpp
    void ZoomParaCaptura(float valor);
    bool FocarObitoParaCaptura();
    bool EnquadrarMapaInteiroParaCaptura(bool neblina);
    bool SeguirOperadorPertoDosMurosParaCaptura();
    bool ValidarAlternanciaCameraParaCaptura();
    bool FocarObjetivoParaCaptura(UnitType tipo);  // and freezes the match
    std::optional<Vec3> PrimeiroHeroiAliadoParaCaptura() const;
    std::string DiagCameraMundo() const;

    // online_hooks.cpp
    void IniciarBuscaParaCaptura();
    void IniciarTreinoParaCaptura();
    bool TemPartidaAtivaParaCaptura() const;
    void RetomarPartidaAtivaParaCaptura();
    EtapaEntradaPartida EtapaEntradaParaCaptura() const;
    void CancelarBuscaParaCaptura();
    bool TentarFalhaNovamenteParaCaptura();
    bool LobbyLimpoParaCaptura() const;
    bool PerfilInicialProntoParaCaptura() const;
    bool PerfilInicialFalhouParaCaptura() const;
    void MostrarFalhaDeConexaoParaCaptura();
    void MostrarConflitoDePerfilParaCaptura();
    void MostrarFalhaDeCredencialParaCaptura();
    bool AbrirContratoAposResultadoParaCaptura();
    bool ReplayTransmitidoParaCaptura() const;
    void AcelerarTransmissaoParaCaptura();
    float SegundosReplayParaCaptura() const;  // -1 without a replay
    bool AvancarReplayAteCombateParaCaptura();
    void AvancarReplayAteResultadoParaCaptura();

private:
    friend struct QaAccess;

    static constexpr float SaveEvery = 5;
    static constexpr float ReleaseBannerSeconds = 1.35f;

    // match_driver.cpp
    bool ServerConfigured() const { return matchmaking && matchmaking->Configurado(); }
    int PlayerTeam() const { return static_cast<int>(playerSide); }
    std::shared_ptr<PerfilDto> ProfileInPlay() const;
    TeamBuild TimeDoJogador() const;
    MatchTicket BilheteAtual() const;
    void PresentMatch();
    void ApplyView();
    void PutMatchOnScreen();
    void LimparPartida();

    // menu_router.cpp
    bool DrawsSurface(bool applies, std::string_view name);
    void DrawMenus();
    void DrawRemoteResult();
    void DrawAccount();
    void DrawModeChooser();
    void DrawOnboarding();
    void DrawCatalogue();
    void DrawBuildEditor();
    void DrawSquad();
    void OpenSquad(std::string_view laneToEdit = {});
    bool CloseTopMenu();
    void LeaveSquad();

    // lobby.cpp
    void DesenharMenu();
    bool ProfileAvailable() const;
    bool ProfileUsable() const;
    bool HasActiveMatch() const { return partidaRecolhida || reciboDaPartida; }
    std::string_view PrimaryLabelKey() const;
    std::string_view SupportTextKey() const;

    // match_screen.cpp
    void DrawStreamedMatch();
    void DrawLocalMatch();
    void DesenharControleCamera();
    void DesenharControlesPartida();
    void DesenharConfirmacaoDeSaida();
    void CarryOut(const EscolhaDeResultado& escolha);
    void GoBackInMatch();
    void RetomarPartida();
    bool MatchFinished() const;
    bool HudShown() const;
    bool DialogCoversMap() const;
    bool CameraButtonShown() const;
    bool ToqueSobreInterface(Vec2 point) const;
    std::optional<Rect> RetanguloMinimapa() const;

    // local_match.cpp
    static int NewSeed();
    bool TentarConstruirPartida(const MatchTicket& bilhete);
    void LoadLocalMatch(std::unique_ptr<Match> next);
    void RestartMatch();
    void UpdateLocalMatch();
    void PassoComReplay();
    bool StepCatchUp();
    void RegistrarRecompensaSeNecessario();
    void SaveCheckpoint() const;

    // streamed_match.cpp
    bool TentarConstruirReplay(Replay replay, TeamSide side, bool streaming);
    void UpdateStreamedMatch();
    void IniciarRevisaoReplay();
    void IrAoMomentoReplay();
    void PosicionarRevisaoReplay(int tick, bool atEnd);
    void DesenharRevisaoReplay();
    void EncerrarRevisaoReplay();

    // profile_flows.cpp
    void StartProfileSync();
    void TentarPerfilInicialNovamente();
    Routine SincronizarPerfilAoAbrir();
    Routine SyncProfileWithRelogin(SessionWork& work, bool& synced);
    Routine NoteActiveMatch(api::Session session);
    void ResolverConflitoDePerfil(bool usarDesteAparelho);
    Routine FluxoDeResolucaoDePerfil(bool usarDesteAparelho);
    void NoteProfileOutcome(bool ready, const std::string& error);
    void FailEntryOnProfile();
    void ReopenScreensOnStoredProfile(const std::shared_ptr<PerfilDto>& previous);

    // entry_flow.cpp
    bool MayStartSearch() const;
    void OpenEntryOverlay(std::shared_ptr<PerfilDto> profile, ModoPartida modo);
    void SetEditingTrainingSquad(bool editing);
    void AbrirEquipeDeTreino();
    void VoltarDaEquipeDeTreino();
    Routine FluxoDeEntradaOnline();
    Routine JoinQueue(SessionWork& work);
    void TentarEntradaNovamente();
    void FailEntry(FalhaDeEntradaPartida reason);

    // receipt_flow.cpp
    void RetornarAPartidaAtiva();
    Routine RetomarContratoServidor();
    Routine ConcluirEntradaPorRecibo(api::Receipt receipt);
    Routine RenewPolledReceipt(api::Receipt& receipt, bool& renewed);
    Routine EnterReadyMatch(api::Status status, api::Receipt receipt);
    Routine KeepReceiptOfAMatchMadeMeanwhile();
    void EncerrarEntradaCancelada();
    void EndInterrupted();
    void EndWithResult(api::Result result);

    // replay_stream.cpp
    void IniciarRelogioReplay(int availableTick, double receivedAt);
    void AtualizarRelogioReplay();
    Routine ReceberSegmentosDoReplay(int proximoIndice);
    bool MergeSegment(const Bytes& bytes);
    void EncerrarStreamingComAviso(bool podeRetomar);

    // result_flow.cpp
    void RegistrarRecompensaDoReplay();
    Routine ReceberResultadoAutoritativo();
    bool AgreesWithReplay(const api::Result& result) const;
    Routine RecuperarReciboDaPartida(bool& recovered);

    // social_flows.cpp
    void AbrirTemporada();
    void AbrirAmigos();
    Routine CarregarAmigos();
    Routine SincronizarCodinomePublico();
    Routine ExecutarAcaoAmigos(AcaoAmigos acao);
    void EnterListedChallenge(std::string_view challengeId);
    void EnterChallenge(api::Receipt receipt);
    Routine ComprarOperador(std::string operatorId);

    // privacy_flows.cpp
    void DesenharPrivacidade();
    void AbrirPrivacidade();
    Routine CarregarCodigoDeExclusao();
    Routine ExcluirContaPermanente();
    void WipeDevice();

    // library_flows.cpp
    bool LibraryOpen() const;
    void AbrirBibliotecaVisual();
    Routine SincronizarBibliotecaBuilds();

    // client/qa/hooks/
    void CloseSquadForCapture();
    void FailEntryForCapture(FalhaDeEntradaPartida reason);
    bool SelecionarComAlvoPublicavel();
    const Unit* SelectAllyForCapture();  // null unless it lives
    bool FollowForCapture(const Unit& hero);
    Unit* FollowedUnitForCapture() const;

    CaptureInstaller addCapture;

    // ---- The menus

    bool emMenu = true;
    bool onboardingAberto = false;
    std::string avisoDePartida;  // replaces the lobby's support text
    std::string_view lastSurface;
    int lastSurfaceFrame = -1;

    PrivacyUI privacy;
    HeroCodexUI construtor;
    EquipeUI equipe;
    BuildEditorUI editorDeBuild;
    CatalogoUI catalogo;
    ContaUI conta;
    EntradaPartidaUI entradaPartida;
    ModoPartidaUI seletorDeModo;
    TemporadaUI temporada;
    AmigosUI amigos;
    ConfiguracoesUI configuracoes;
    Handle<BuildLibraryVisualUI> bibliotecaBuildsVisual;  // made on first use

    // ---- The profile and the search

    bool perfilInicialPronto = false;
    std::string falhaDoPerfilInicial;
    bool falhaSeguraDoPerfilInicial = false;  // the secure credential store is to blame
    bool conflictMetAtLaunch = false;         // so settling it starts no search

    ModoPartida modoEmBusca = ModoPartida::Casual;
    std::shared_ptr<PerfilDto> perfilDeTreino;  // copied once, and never stored
    bool editandoEquipeDeTreino = false;
    bool cancelarEntrada = false;

    std::optional<api::Receipt> reciboDaPartida;
    std::optional<api::Status> statusDaPartida;
    std::optional<api::Result> resultadoRemoto;  // waits to be shown

    // ---- The match

    std::unique_ptr<Match> match;  // for a streamed match it only gives the map, and never steps
    int currentSeed = 0;
    TeamSide playerSide = TeamSide::Team1;
    bool recompensaRegistrada = false;
    MatchRewards ultimaRecompensa;

    // A local match
    std::unique_ptr<ReplayRecorder> replayRecorder;
    std::optional<SimClock> clock;
    int catchUpTarget = 0;  // ticks owed for the time spent collapsed
    float saveTimer = SaveEvery;

    // A streamed match
    std::unique_ptr<ReplayPlayback> replayPlayback;
    int origemRelogioReplay = 0;     // the tick at which the live clock stood...
    double inicioRelogioReplay = 0;  // ...at this real time
    bool resultadoSolicitado = false;
    std::string falhaDoResultado;
    std::optional<ReplayReview> revisaoReplay;
    bool revisaoReproduzindo = false;

    // What shows it
    Battlefield battlefield;
    ViewBridge bridge;
    MatchInput input;

    // What lies over it
    bool partidaRecolhida = false;
    double partidaRecolhidaEm = 0;
    bool confirmarSaidaPartida = false;
    bool menuPartidaAberto = false;
    bool hudOculto = false;
    float liberacaoDaEquipe = 0;  // seconds left of the release banner
    bool cameraSeguiaAntes = false;
    double cameraPillAte = 0;

    // ---- Set only by the capture tools

    bool forcarPerfilIndisponivelParaCaptura = false;
    bool congelarPartidaLocalParaCaptura = false;
    std::string mapaForcadoParaCaptura;

    // ---- The flows

    std::unique_ptr<MatchmakingClient> matchmaking;  // null counts as not configured
    RoutineHandle rotinaDePerfilInicial;
    RoutineHandle rotinaDeEntrada;
    RoutineHandle rotinaDeReplay;
    RoutineHandle rotinaDeResultado;
    RoutineHandle rotinaDeContrato;
    RoutineHandle rotinaDeTemporada;
    RoutineHandle rotinaSocial;
    RoutineGroup routines;  // last, so that they stop before what they use is destroyed
};

}  // namespace kvr
