// The screenshot harness: it picks one tour from the command line, which then walks the real client
// through its screens, photographs them and ends the process.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "client/core/driver/match_driver.h"
#include "client/qa/tours/capture_options.h"

namespace kvr {

// Outside a development build, or without a tour's switch, it removes itself.
class AutoCaptura final : public Component {
public:
    static constexpr int FailedCheckExit = 4;

    // What the launch is handed, for the driver to call.
    static void Install(SceneObject& root) { root.Add<AutoCaptura>(); }

    // The switch that names the tour which these arguments ask for; "" for none.
    static std::string_view SelectedTour(std::span<const std::string> arguments);

    // Whether the file is a picture of some size that is not all black.
    static bool ImagemVisivel(const std::string& arquivo);

    void Start() override;
    void OnQuit() override;

private:
    struct Tour;

    static constexpr std::string_view Proporcao = "phone";
    // Long enough for a screen's own animation to end.
    static constexpr double SettleSeconds = 1.2;

    // auto_captura.cpp
    static const Tour* FindTour(std::span<const std::string> arguments);
    Routine RunTour(const Tour& tour);
    Routine OpenStage();
    bool HasDriver(std::string_view where);
    void Fail(std::string_view error);
    void Check(bool passed, std::string_view success, std::string_view error);
    Routine EsperarEtapa(EtapaEntradaPartida etapa, double limiteSegundos);
    void EncerrarCaptura() const;

    // photographs.cpp
    std::string ShotFile(std::string_view nome) const;
    Routine Foto(std::string nome);
    Routine FotoDaCamera(std::string nome);
    Routine FotoApos(double segundos, std::string nome);
    static std::string QaShot(std::string_view subject);

    // menu_tours.cpp
    Routine Roteiro();
    Routine RoteiroRapido();
    Routine RoteiroPreparo();
    Routine RoteiroConta();
    Routine RoteiroCatalogo();
    Routine RoteiroModos();
    Routine RoteiroNovaTela(std::string tela);
    Routine RoteiroConfiguracoes() { return RoteiroNovaTela("configuracoes"); }
    Routine RoteiroAmigos() { return RoteiroNovaTela("amigos"); }
    Routine RoteiroTemporada() { return RoteiroNovaTela("temporada"); }

    // flow_tours.cpp
    Routine RoteiroResultado();
    Routine RoteiroBusca();
    Routine RoteiroFalhaFila();
    Routine RoteiroConflitoPerfil();
    Routine RoteiroFalhaCredencial();
    Routine RoteiroEventos();
    Routine RoteiroPerfilInicial();
    Routine AwaitInitialProfile();

    // match_tours.cpp
    Routine RoteiroObjetivosIndustriais();
    Routine RoteiroCamera();
    Routine RoteiroProvaCombate();
    Routine RoteiroProvaVfx();
    Routine RoteiroProvaMapa();

    // online_tour.cpp
    Routine RoteiroOnline();
    Routine PlayOnlineMatch();
    Routine ReachReplay();
    Routine WatchReplay();
    Routine AwaitAuthoritativeResult();
    Routine OnlineShot(std::string_view moment);

    CaptureOptions options;
    std::string pasta;
    Handle<MatchDriver> driver;
    bool capturaFalhou = false;
    bool touring = false;
    RoutineGroup routines;
};

}  // namespace kvr
