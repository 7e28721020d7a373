// The tours that show what a local match looks like from close by.

#include <fmt/core.h>

#include "client/qa/tours/auto_captura.h"
#include "platform/app/log.h"
#include "platform/app/time.h"

namespace kvr {
namespace {

// The tours of the objectives and of the camera start from this seed even when "-qa-seed=" is
// given; the proofs of combat and effects take the given one.
constexpr int ProofSeed = 90210;
constexpr const char* ProofMap = "oficina-modular";
constexpr int ProofMapSeed = 77001;

// A smaller value brings the view closer: 0.03 is used for one hero and 0.07 for a group.
constexpr float FightZoom = 0.025f;
constexpr float HeroZoom = 0.03f;
constexpr float GroupZoom = 0.07f;

// Asks once a frame, and gives up in silence, also when the driver has gone.
Routine Until(Handle<MatchDriver> driver, std::function<bool(MatchDriver&)> done, double seconds) {
    // The handle and the condition are parameters by value, so they live in the coroutine's own
    // frame while it is suspended. The condition is asked before the clock, so one that already
    // holds costs no frame.
    const double deadline = Time::Real() + seconds;
    while (driver && !done(*driver) && Time::Real() < deadline) co_await NextFrame();
}

// The numbers run on through the whole combat proof: 1 after the zoom, 2 to 7 for the attack, 8 to
// 11 for the death.
std::string CloseUp(int number) {
    return fmt::format("prova-combate-perto-{}", number);
}

}  // namespace

Routine AutoCaptura::RoteiroObjetivosIndustriais() {
    if (!HasDriver("nos objetivos industriais")) co_return;
    driver->IniciarPartidaParaCaptura(ProofSeed);
    co_await RealSeconds(2);

    // A missing first objective fails the run but does not end it, so the second is still
    // photographed if it is there.
    if (driver->FocarObjetivoParaCaptura(UnitType::Dragon)) {
        co_await RealSeconds(SettleSeconds);
        co_await FotoDaCamera("qa-objetivo-drone-suprimentos-16x9");
    } else {
        Fail("[captura] Drone de Suprimentos ausente.");
    }

    if (!driver->FocarObjetivoParaCaptura(UnitType::Demon)) {
        co_return Fail("[captura] Contêiner do Extrator ausente.");
    }
    co_await RealSeconds(SettleSeconds);
    co_await FotoDaCamera("qa-objetivo-container-extrator-16x9");
}

// Takes no picture, which is why its row in the table asks for no folder; the outcome shows in the
// log and the exit code.
Routine AutoCaptura::RoteiroCamera() {
    if (!HasDriver("na validação da câmera")) co_return;
    driver->IniciarPartidaParaCaptura(ProofSeed);
    co_await RealSeconds(2);
    Check(driver->ValidarAlternanciaCameraParaCaptura(),
          "[captura] câmera livre, mapa e acompanhamento validados.",
          "[captura] câmera não alternou entre livre, mapa e operador.");
}

// Should neither the attack nor the death come, the waits add up to 35 + 1.5 + 75 + 1.8 + 120 +
// 2.8, about 236 seconds, and all the pictures are still taken.
Routine AutoCaptura::RoteiroProvaCombate() {
    if (!HasDriver("na prova de combate")) co_return;
    // Without "-qa-seed=" the match is a fresh one, so the moments of attack and death differ
    // between runs. They are waited for below, not timed.
    driver->IniciarPartidaParaCaptura(options.seed);
    co_await FotoApos(35, "prova-combate-padrao");
    driver->ZoomParaCaptura(FightZoom);
    co_await FotoApos(1.5, CloseUp(1));

    co_await Until(driver, &MatchDriver::SeguidoAtacouParaCaptura, 75);
    // Six pictures at least 0.3 seconds apart, to show the course of an attack and not one moment
    // of it.
    for (int n = 2; n <= 7; ++n) {
        co_await Foto(CloseUp(n));
        co_await RealSeconds(0.3);
    }

    co_await Until(driver, &MatchDriver::FocarObitoParaCaptura, 120);
    for (int n = 8; n <= 11; ++n) {
        co_await Foto(CloseUp(n));
        co_await RealSeconds(0.7);
    }
}

Routine AutoCaptura::RoteiroProvaVfx() {
    if (!HasDriver("na prova de vfx")) co_return;
    driver->IniciarPartidaParaCaptura(options.seed);
    co_await RealSeconds(30);
    // The states need a living hero that the camera follows. Without one the pictures would prove
    // nothing, so the tour ends here.
    if (!driver->ForcarEstadosParaCaptura()) {
        co_return Fail(
            "[captura] prova de vfx: não houve herói acompanhado vivo para vestir os estados.");
    }

    driver->ZoomParaCaptura(GroupZoom);
    co_await FotoApos(SettleSeconds, "prova-vfx-grupo");
    driver->ZoomParaCaptura(HeroZoom);
    co_await FotoApos(1, "prova-vfx-perto-1");
    co_await FotoApos(0.8, "prova-vfx-perto-2");

    // The view is widened and given half a second before the effects are set off, so that the
    // change of zoom does not use up their short life.
    driver->ZoomParaCaptura(GroupZoom);
    co_await RealSeconds(0.5);
    driver->ProvarOneShotsParaCaptura();
    co_await FotoApos(0.45, "prova-vfx-one-shots");
}

Routine AutoCaptura::RoteiroProvaMapa() {
    if (!HasDriver("na prova de mapa")) co_return;
    // The message gives the wanted map and the one that the driver reports, so the log shows where
    // the match ended up.
    if (!driver->IniciarPartidaNoMapaParaCaptura(ProofMap, ProofMapSeed)) {
        co_return Fail(fmt::format("[captura] mapa {} não carregou; partida em: {}", ProofMap,
                                   driver->MapaDaPartidaParaCaptura()));
    }
    Log::Info("[captura] partida no mapa " + driver->MapaDaPartidaParaCaptura());

    // The whole map is framed twice, first without fog and then with it, so that the two pictures
    // can be compared.
    driver->EnquadrarMapaInteiroParaCaptura(/*neblina=*/false);
    co_await RealSeconds(3);
    co_await FotoDaCamera("prova-mapa-oficina-geometria");
    driver->EnquadrarMapaInteiroParaCaptura(/*neblina=*/true);
    co_await RealSeconds(1.5);
    co_await FotoDaCamera("prova-mapa-oficina-neblina");

    // Comes last because it gives up the view of the whole map. The pictures that follow are taken
    // 25 and about 45 seconds into the pursuit.
    if (!driver->SeguirOperadorPertoDosMurosParaCaptura()) {
        co_return Fail("[captura] não conseguiu acompanhar operador na prova de mapa.");
    }
    co_await RealSeconds(25);
    co_await FotoDaCamera("prova-mapa-oficina-pdv-1");
    co_await RealSeconds(20);
    co_await FotoDaCamera("prova-mapa-oficina-pdv-2");
}

}  // namespace kvr
