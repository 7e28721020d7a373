// The tours of the way into and out of a match, and of what can go wrong on it.

#include <fmt/core.h>

#include "client/core/stores/progression_system.h"
#include "client/qa/tours/auto_captura.h"
#include "platform/app/log.h"
#include "platform/app/time.h"

namespace kvr {
namespace {

constexpr int ResultSeed = 267120913;
constexpr double ProfileSeconds = 20;

// Even a defeat in the first match must pay for exactly one contract.
bool TestarEconomiaDoPrimeiroContrato() {
    const auto lossPays = [](int matchesPlayed, int fragments) {
        return ProgressionSystem::CalculateFragmentReward(/*kills=*/7, /*won=*/false, matchesPlayed,
                                                          fragments);
    };
    // The first match must bring a loser up to 200 fragments: 0 + 200 and 100 + 100. With 180 in
    // hand only 20 are missing, less than the 50 of an ordinary loss, so the 50 are paid. After
    // one match played there is no topping up, and an empty balance gets just the 50.
    return lossPays(0, 0) == 200 && lossPays(1, 0) == 50 && lossPays(0, 100) == 100 &&
           lossPays(0, 180) == 50;
}

}  // namespace

Routine AutoCaptura::RoteiroResultado() {
    // Comes before the test of the driver because it needs only the reward formula.
    Check(TestarEconomiaDoPrimeiroContrato(), "[captura] economia do primeiro contrato ok",
          "[captura] economia inicial não garantiu exatamente um contrato.");
    if (!driver) co_return;

    // Normally the seed is fixed, whatever "-qa-seed=" says. With "-qa-resultado-aleatorio" the
    // given seed counts, and if none was given the match gets a fresh one.
    driver->IniciarPartidaParaCaptura(options.usarSementeAleatoria ? options.seed : ResultSeed);
    co_await NextFrame();
    driver->AvancarAteResultadoParaCaptura();
    co_await FotoApos(SettleSeconds, QaShot("resultado"));
    // Tried after the picture, because a shortcut that works leaves the result for the catalogue.
    Check(driver->AbrirContratoAposResultadoParaCaptura(),
          "[captura] atalho de contrato do resultado ok",
          "[captura] atalho do resultado não abriu o catálogo.");
}

Routine AutoCaptura::RoteiroBusca() {
    using enum EtapaEntradaPartida;
    if (!driver) co_return;

    // No search starts while the profile is still on its way.
    co_await AwaitInitialProfile();
    driver->IniciarBuscaParaCaptura();
    // Much shorter than SettleSeconds, because the search is a passing stage and has to be
    // photographed while it lasts.
    co_await FotoApos(0.18, QaShot("busca"));

    driver->CancelarBuscaParaCaptura();
    // The lobby is judged only once the cancellation has gone through, or after 2 seconds.
    co_await EsperarEtapa(Inativa, 2);
    if (driver->LobbyLimpoParaCaptura()) {
        Log::Info("[captura] cancelamento de busca ok");
    } else {
        Log::Error("[captura] cancelar busca deixou partida ou transição ativa.");
    }

    driver->IniciarBuscaParaCaptura();
    // From here the waits follow the order of the entry flow. Each ends in silence at its limit,
    // so the pictures are taken even if a stage did not come, and the one of the contract may
    // already show the preparation.
    co_await EsperarEtapa(Confirmada, 4);
    co_await Foto(QaShot("contrato"));
    co_await EsperarEtapa(Preparando, 4);
    co_await Foto(QaShot("carregamento"));
    // Inativa is also the stage without any entry under way, so here it marks the end of the
    // transition; the last picture follows almost at once.
    co_await EsperarEtapa(Inativa, 8);
    co_await FotoApos(0.08, QaShot("entrada-partida"));
}

Routine AutoCaptura::RoteiroFalhaFila() {
    if (!HasDriver("na falha de fila")) co_return;
    driver->MostrarFalhaDeConexaoParaCaptura();
    co_await FotoApos(SettleSeconds, QaShot("falha-fila"));
    // The retry comes after the picture because it replaces the failure on show with a new queue.
    Check(driver->TentarFalhaNovamenteParaCaptura(), "[captura] recuperação de fila ok",
          "[captura] tentar novamente não reiniciou a fila.");
}

Routine AutoCaptura::RoteiroConflitoPerfil() {
    if (!HasDriver("no conflito de perfil")) co_return;
    driver->MostrarConflitoDePerfilParaCaptura();
    co_await FotoApos(SettleSeconds, QaShot("conflito-perfil"));
    Log::Info(fmt::format("[captura] conflito de perfil renderizado {}.", Proporcao));
}

Routine AutoCaptura::RoteiroFalhaCredencial() {
    if (!HasDriver("na falha de credencial")) co_return;
    driver->MostrarFalhaDeCredencialParaCaptura();
    co_await FotoApos(SettleSeconds, QaShot("falha-conta"));
    Log::Info(fmt::format("[captura] falha de credencial renderizada {}.", Proporcao));
}

Routine AutoCaptura::RoteiroEventos() {
    if (!driver) co_return;
    driver->AvancarAteAcontecimentoParaCaptura();
    co_await FotoApos(0.45, QaShot("eventos"));
}

Routine AutoCaptura::RoteiroPerfilInicial() {
    co_await AwaitInitialProfile();
    // The wait ends in the same way for a ready profile, a failed one, a timeout and a lost
    // driver, so the outcome has to be asked for again.
    if (!driver || !driver->PerfilInicialProntoParaCaptura()) {
        co_return Fail("[qa-profile] perfil inicial não sincronizou.");
    }
    co_await FotoApos(0.25, "qa-profile-opening-16x9");
    Log::Info("[qa-profile] perfil inicial sincronizado antes do menu editável.");
}

// Gives up without a word, which leaves the verdict to the caller: RoteiroBusca goes on
// regardless, while RoteiroPerfilInicial fails the run. A reported failure ends the wait at once
// and does not use up the 20 seconds.
Routine AutoCaptura::AwaitInitialProfile() {
    const double deadline = Time::Real() + ProfileSeconds;
    while (driver && !driver->PerfilInicialProntoParaCaptura() &&
           !driver->PerfilInicialFalhouParaCaptura() && Time::Real() < deadline) {
        co_await NextFrame();
    }
}

}  // namespace kvr
