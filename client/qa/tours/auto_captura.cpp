// The table of tours, and what they share apart from taking pictures.

#include "client/qa/tours/auto_captura.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "client/qa/capture_folder.h"
#include "client/qa/evidence.h"
#include "platform/app/app.h"
#include "platform/app/log.h"
#include "platform/app/screen.h"
#include "platform/app/time.h"

namespace kvr {
namespace {

// A phone held in landscape.
constexpr int ShotWidth = 2340;
constexpr int ShotHeight = 1080;

// The server works in real time, which a virtual clock outruns.
constexpr double ServerPatienceSeconds = 300;

// The flow confirms and starts to prepare within one frame, so the first is never seen alone.
bool Reached(EtapaEntradaPartida current, EtapaEntradaPartida wanted) {
    using enum EtapaEntradaPartida;
    // A wait for Confirmada therefore also ends at Preparando, but a wait for Preparando does not
    // end at Confirmada.
    return current == wanted || (wanted == Confirmada && current == Preparando);
}

}  // namespace

// One row of the table: the switches that ask for a tour, the routine that plays it, and how the
// stage is opened before. A row that leaves out the last two fields matches exactly and gets a
// folder.
struct AutoCaptura::Tour {
    enum Forms { Exact, AnyShape };  // the latter also ending in "-largo" or "-4x3"
    // WithoutFolder leaves pasta empty, so OpenStage creates no folder. OwnOpening skips OpenStage
    // altogether, so the driver has not been looked up when the script begins.
    enum Opening { WithFolder, WithoutFolder, OwnOpening };

    bool AskedForBy(const std::string& argument) const {
        return std::ranges::any_of(switches, [&](const std::string& name) {
            return argument == name || (forms == AnyShape &&
                                        (argument == name + "-largo" || argument == name + "-4x3"));
        });
    }

    std::vector<std::string> switches;
    Routine (AutoCaptura::*script)();
    Forms forms = Exact;
    Opening opening = WithFolder;
};

const AutoCaptura::Tour* AutoCaptura::FindTour(std::span<const std::string> arguments) {
    // The order of the rows decides between several switches: "-capturar -qa-online" plays the
    // online tour, although "-capturar" comes first on the command line. The table is static
    // because RunTour keeps a reference to its row across suspensions.
    static const Tour ByPriority[] = {
        {{"-qa-profile-opening"}, &AutoCaptura::RoteiroPerfilInicial},
        {{"-qa-online", "-qa-online-human"},
         &AutoCaptura::RoteiroOnline,
         Tour::Exact,
         Tour::OwnOpening},
        {{"-capturar-prova-combate"}, &AutoCaptura::RoteiroProvaCombate},
        {{"-capturar-prova-vfx"}, &AutoCaptura::RoteiroProvaVfx},
        {{"-capturar-prova-mapa"}, &AutoCaptura::RoteiroProvaMapa},
        {{"-capturar-camera-qa"}, &AutoCaptura::RoteiroCamera, Tour::Exact, Tour::WithoutFolder},
        {{"-capturar-objetivos"}, &AutoCaptura::RoteiroObjetivosIndustriais},
        {{"-capturar-eventos"}, &AutoCaptura::RoteiroEventos, Tour::AnyShape},
        {{"-capturar-falha-conta"}, &AutoCaptura::RoteiroFalhaCredencial, Tour::AnyShape},
        {{"-capturar-conflito-perfil"}, &AutoCaptura::RoteiroConflitoPerfil, Tour::AnyShape},
        {{"-capturar-falha-fila"}, &AutoCaptura::RoteiroFalhaFila, Tour::AnyShape},
        {{"-capturar-busca"}, &AutoCaptura::RoteiroBusca, Tour::AnyShape},
        {{"-capturar-resultado"}, &AutoCaptura::RoteiroResultado, Tour::AnyShape},
        {{"-capturar-configuracoes"}, &AutoCaptura::RoteiroConfiguracoes, Tour::AnyShape},
        {{"-capturar-amigos"}, &AutoCaptura::RoteiroAmigos, Tour::AnyShape},
        {{"-capturar-temporada"}, &AutoCaptura::RoteiroTemporada, Tour::AnyShape},
        {{"-capturar-modos"}, &AutoCaptura::RoteiroModos, Tour::AnyShape},
        {{"-capturar-catalogo"}, &AutoCaptura::RoteiroCatalogo, Tour::AnyShape},
        {{"-capturar-conta", "-capturar-onboarding"}, &AutoCaptura::RoteiroConta, Tour::AnyShape},
        {{"-capturar-preparo"}, &AutoCaptura::RoteiroPreparo, Tour::AnyShape},
        {{"-capturar-rapido"}, &AutoCaptura::RoteiroRapido, Tour::AnyShape},
        {{"-capturar"}, &AutoCaptura::Roteiro},
    };
    // Rows are the outer loop, which is what puts the table's order above that of the arguments.
    for (const Tour& tour : ByPriority) {
        for (const std::string& argument : arguments) {
            if (tour.AskedForBy(argument)) return &tour;
        }
    }
    return nullptr;
}

std::string_view AutoCaptura::SelectedTour(std::span<const std::string> arguments) {
    const Tour* const tour = FindTour(arguments);
    // A row's first switch names it, so "-capturar-onboarding" and "-capturar-conta-4x3" are both
    // reported as "-capturar-conta". The view points into the static table and outlives the call.
    return tour ? tour->switches.front() : std::string_view();
}

void AutoCaptura::Start() {
    const Tour* const tour = FindTour(Process::Arguments());
    if (!Process::Facts().development || !tour) return Remove();
    options = CaptureOptions::Read(Process::Arguments());
    routines.Start(RunTour(*tour));
}

// Closing the window halfway is no pass.
void AutoCaptura::OnQuit() {
    // A finished tour has cleared the flag before it asks to quit, so only an interrupted one
    // becomes a failure here.
    if (!touring) return;
    Fail("[captura] o jogo fechou antes do fim do roteiro.");
    EncerrarCaptura();
}

Routine AutoCaptura::RunTour(const Tour& tour) {
    touring = true;
    // The folder's path has to be set before OpenStage, which creates the folder.
    if (tour.opening == Tour::WithFolder) pasta = CaptureFolder();
    if (tour.opening != Tour::OwnOpening) co_await OpenStage();
    // A script that gives up early also comes back here, so the process still ends. Its failure is
    // carried by capturaFalhou, not by the way it returns.
    co_await (this->*tour.script)();
    touring = false;
    EncerrarCaptura();
}

Routine AutoCaptura::OpenStage() {
    if (!pasta.empty()) CreateFolder(pasta);
    Screen::SetResolution(ShotWidth, ShotHeight);
    // Nobody sees the frames between two shots, and in software they are most of a tour's cost.
    if (Screen::IsHeadless()) App::SetPictureDrawing(false);
    co_await NextFrame();
    // The handle can be empty, so the scripts test it before their first use of the driver.
    driver = Object().Get<MatchDriver>();
}

// For tours that prove nothing without a driver: its absence is put down as a failure and not just
// passed over.
bool AutoCaptura::HasDriver(std::string_view where) {
    if (!driver) Fail(fmt::format("[captura] MatchDriver ausente {}.", where));
    return static_cast<bool>(driver);
}

// Records the failure but does not stop the tour, so a caller that cannot go on must return by
// itself. A later success leaves the flag set, and one failure thus decides the exit code.
void AutoCaptura::Fail(std::string_view error) {
    capturaFalhou = true;
    Log::Error(error);
}

void AutoCaptura::Check(bool passed, std::string_view success, std::string_view error) {
    passed ? Log::Info(success) : Fail(error);
}

// Returns when the stage is reached, when time is up or when the driver has gone, and does not say
// which. A caller that depends on the outcome has to ask the driver afterwards.
Routine AutoCaptura::EsperarEtapa(EtapaEntradaPartida etapa, double limiteSegundos) {
    const double deadline = Time::Real() + limiteSegundos;
    const Stopwatch waited;
    while (driver && !Reached(driver->EtapaEntradaParaCaptura(), etapa)) {
        const EtapaEntradaPartida current = driver->EtapaEntradaParaCaptura();
        // Under a virtual clock a limit of 4 seconds may pass before the server has answered, so a
        // stage in progress may go on for up to 300 seconds by the stopwatch. Inativa and Falha
        // get no such extension, as there is no answer to wait for; there the plain deadline
        // holds.
        const bool outrunsServer = Time::IsVirtual() && waited.Seconds() < ServerPatienceSeconds &&
                                   current != EtapaEntradaPartida::Inativa &&
                                   current != EtapaEntradaPartida::Falha;
        if (Time::Real() >= deadline && !outrunsServer) break;
        co_await NextFrame();
    }
}

void AutoCaptura::EncerrarCaptura() const {
    App::Quit(capturaFalhou ? FailedCheckExit : 0);
}

}  // namespace kvr
