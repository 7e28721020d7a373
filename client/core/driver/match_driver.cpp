// The driver's life: its start, its frame, and what both kinds of match share.

#include "client/core/driver/match_driver.h"

#include <algorithm>

#include "client/core/api/server_address.h"
#include "client/core/driver/flow_steps.h"
#include "client/core/stores/conta_local_store.h"
#include "client/core/stores/perfil_store.h"
#include "client/core/stores/privacy_store.h"
#include "client/core/stores/team_builder_store.h"
#include "client/match-ui/hud/configuration_panel.h"
#include "client/match-ui/hud/match_chrome.h"
#include "client/match-ui/hud/match_hud.h"
#include "client/match-ui/hud/replay_hud.h"
#include "client/presentation/audio/audio_director.h"
#include "client/presentation/world/map_model_loader.h"
#include "client/ui-toolkit/text/ui_scale.h"
#include "platform/app/input.h"
#include "platform/app/time.h"
#include "sim/engine/match.h"
#include "sim/engine/replay_recorder.h"

namespace kvr {
namespace {

// A screenshot tour starts on the lobby, unless it is the tour of this very screen.
bool OnboardingIsDue() {
    // These two tours open the onboarding even when the account no longer needs it.
    if (Process::HasArgument("-capturar-onboarding") ||
        Process::HasArgument("-capturar-onboarding-largo")) {
        return true;
    }
    return ContaLocalStore::PrecisaOnboarding() && !Process::ArgumentValue("-capturar");
}

}  // namespace

// The bridge is declared before the input in the class, so it already exists when the input
// receives it. The callbacks capture this and are answered from the driver's state at the time of
// the call.
MatchDriver::MatchDriver(CaptureInstaller addCapture)
    : addCapture(std::move(addCapture)),
      input(bridge, {.toqueSobreInterface = [this](Vec2 at) { return ToqueSobreInterface(at); },
                     .retanguloMinimapa = [this] { return RetanguloMinimapa(); }}) {}

// Defined here because the header only forward-declares ReplayRecorder, and its unique_ptr needs
// the complete type to delete it.
MatchDriver::~MatchDriver() = default;

void MatchDriver::Start() {
    // Must come first: ServerConfigured reads this client and answers false while it is null.
    matchmaking = std::make_unique<MatchmakingClient>(ServerUrl());
    perfilInicialPronto = !ServerConfigured();
    // No sync starts here before the privacy terms are accepted, or while a deletion is still
    // pending.
    if (PrivacyStore::Accepted() && !PrivacyStore::DeletionPending()) StartProfileSync();
    onboardingAberto = OnboardingIsDue();
    // Comes last, so that the capture tools find a driver that is already set up.
    if (addCapture) addCapture(Object());
}

void MatchDriver::Update() {
    AudioDirector::DefinirPartida(!emMenu);
    // A back press that did something ends the frame here, so the match does not step on it.
    if (Input::KeyPressed(Key::Escape) && TratarVoltarDoSistema()) return;
    // A match behind the lobby therefore stands still; RetomarPartida works out the ticks it
    // missed.
    if (emMenu) return;

    liberacaoDaEquipe = std::max(0.0f, liberacaoDaEquipe - Time::UnscaledDelta());
    if (replayPlayback) {
        UpdateStreamedMatch();
    } else {
        UpdateLocalMatch();
    }
}

// The 3D picture is most of a frame's cost, so it is not drawn under a full screen.
void MatchDriver::LateUpdate() {
    // A review plays on the battlefield after the replay has finished, so it must not count as an
    // end screen.
    const bool endScreen = MatchFinished() && !revisaoReplay;
    battlefield.SetShown(!emMenu && !endScreen && catchUpTarget == 0 && !privacy.Needed());
}

void MatchDriver::OnGui() {
    UIScale::Aplicar();
    AudioDirector::ObservarIMGUI();
    if (DrawsSurface(privacy.Needed(), "privacidade")) return DesenharPrivacidade();
    if (emMenu) return DrawMenus();
    // A streamed match also holds a Match for its map, so the playback must be tested first, or
    // the local display would be drawn for it.
    if (DrawsSurface(replayPlayback != nullptr, "replay")) return DrawStreamedMatch();
    if (match) DrawLocalMatch();
}

void MatchDriver::OnPause(bool paused) {
    // SaveCheckpoint itself skips replays, finished matches and an empty driver, so no check is
    // needed here.
    if (paused) SaveCheckpoint();
}

void MatchDriver::OnQuit() {
    SaveCheckpoint();
}

bool MatchDriver::TratarVoltarDoSistema() {
    if (privacy.Needed()) return false;
    if (emMenu) return CloseTopMenu();
    GoBackInMatch();
    return true;
}

bool MatchDriver::HasRunningFlow() const {
    return rotinaDePerfilInicial || rotinaDeEntrada || rotinaDeReplay || rotinaDeResultado ||
           rotinaDeContrato || rotinaDeTemporada || rotinaSocial;
}

std::optional<MatchRewards> MatchDriver::Reward() const {
    return recompensaRegistrada ? std::optional(ultimaRecompensa) : std::nullopt;
}

std::shared_ptr<PerfilDto> MatchDriver::ProfileInPlay() const {
    // Training without its own copy of the profile falls back to the stored one.
    const bool training = modoEmBusca == ModoPartida::Treino && perfilDeTreino;
    return training ? perfilDeTreino : PerfilStore::Atual();
}

TeamBuild MatchDriver::TimeDoJogador() const {
    const std::shared_ptr<PerfilDto> profile = ProfileInPlay();
    // A profile with no squad yet plays with the team from the local builder.
    return profile->Equipe.empty() ? TeamBuilderStore::Atual() : TeamOf(*profile);
}

MatchTicket MatchDriver::BilheteAtual() const {
    return {.Seed = currentSeed, .Team1 = TimeDoJogador()};
}

void MatchDriver::PresentMatch() {
    MapModelLoader::Init();
    AudioDirector::DefinirMapa(match->Definition().Id);
    battlefield.BuildEnvironment(*match);
    battlefield.BuildCamera();
    // Comes after the environment and the camera, because it passes the battlefield's camera and
    // fog on to the bridge.
    ApplyView();
}

// Gives the bridge raw pointers to the current match and playback, so it must run again whenever
// either is replaced. The two callbacks read the driver's members when called, and so follow a
// later change of side or review.
void MatchDriver::ApplyView() {
    const auto garantirSelecao = [this](int heroId) {
        return replayPlayback ? ReplayHudUI::GarantirSelecao(*replayPlayback, playerSide, heroId,
                                                             revisaoReplay.has_value())
                              : MatchHudUI::GarantirSelecao(match.get(), playerSide, heroId);
    };
    battlefield.ApplyView(match->Map(), playerSide);
    bridge.Show({.match = match.get(),
                 .replayPlayback = replayPlayback.get(),
                 .playerSide = playerSide,
                 .mirrorCam = battlefield.mirrorCam,
                 .worldFog = battlefield.worldFog,
                 .garantirSelecao = garantirSelecao,
                 .reviewing = [this] { return revisaoReplay.has_value(); }});
}

void MatchDriver::PutMatchOnScreen() {
    entradaPartida.Encerrar();
    emMenu = false;
    liberacaoDaEquipe = ReleaseBannerSeconds;
    MatchChromeUI::ShowReleaseFor(ReleaseBannerSeconds);
}

// A flow may call this from inside itself: it then runs on to its next wait, and no further.
void MatchDriver::VoltarAoLobby() {
    // The entry is stopped before the teardown, so that it cannot go on to load a match behind the
    // lobby.
    rotinaDeEntrada.Stop();
    cancelarEntrada = false;
    SetEditingTrainingSquad(false);
    temporada.Fechar();
    amigos.Fechar();
    entradaPartida.Encerrar();
    liberacaoDaEquipe = 0;
    LimparPartida();
    emMenu = true;
}

// Takes the match apart from the outside in: panels, flows, receipts, views, and the simulation
// last. It leaves emMenu alone, so the caller decides which screen follows. With the receipt and
// the collapsed flag both cleared, HasActiveMatch turns false.
void MatchDriver::LimparPartida() {
    ReplayConfiguracaoUI::Fechar();
    ReplayHudUI::FecharPlacar();
    MatchHudUI::FecharPaineis();
    confirmarSaidaPartida = false;
    menuPartidaAberto = false;
    partidaRecolhida = false;

    // The flows write to the playback and the result, so they stop before those are cleared.
    rotinaDeReplay.Stop();
    rotinaDeResultado.Stop();
    statusDaPartida.reset();
    reciboDaPartida.reset();
    resultadoRemoto.reset();
    resultadoSolicitado = false;
    falhaDoResultado.clear();

    // The views go while the match and playback they point to still exist.
    bridge.Clear();
    battlefield.Clear();
    AudioDirector::DefinirMapa("");

    revisaoReplay.reset();
    revisaoReproduzindo = false;
    replayPlayback.reset();
    // The recorder samples the match it was built on, so it goes before that match does.
    replayRecorder.reset();
    clock.reset();
    catchUpTarget = 0;
    match.reset();
}

}  // namespace kvr
