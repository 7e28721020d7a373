// The gate that stands before everything until the terms are accepted, and deleting the account.

#include "base/scope_exit.h"
#include "client/core/driver/match_driver.h"
#include "client/core/stores/conta_local_store.h"

namespace kvr {

// Acts on the privacy screen's answer and carries out an account deletion in two halves, first on
// the server and then on the device. ServerDeleted records that the first half is done, so a
// further Delete goes straight to the device. Accepting closes the screen and starts the profile
// synchronisation. The routines report back through the screen's own Message, Busy and Code
// fields.
void MatchDriver::DesenharPrivacidade() {
    switch (privacy.Draw()) {
        case PrivacyUI::Action::Accept: privacy.Open = false; return StartProfileSync();
        case PrivacyUI::Action::Close: privacy.Open = false; return;
        case PrivacyUI::Action::Delete: routines.Start(ExcluirContaPermanente()); return;
        case PrivacyUI::Action::None: return;
    }
}

void MatchDriver::AbrirPrivacidade() {
    privacy.Open = true;
    // Once the server has deleted the account there is no session to open for a deletion code.
    if (!privacy.ServerDeleted) routines.Start(CarregarCodigoDeExclusao());
}

Routine MatchDriver::CarregarCodigoDeExclusao() {
    if (!ServerConfigured()) {
        privacy.Message = MatchmakingClient::ServicoIndisponivel;
        co_return;
    }
    privacy.Busy = true;
    // The guard clears Busy however the routine's scope ends, so an early return added later
    // cannot leave the screen busy.
    const ScopeExit idle([this] { privacy.Busy = false; });
    const auto keepCode = [this](const api::Session& opened) {
        privacy.Code = opened.deletionCode;
    };
    co_await matchmaking->AbrirSessao(keepCode, StoreIn(privacy.Message));
}

Routine MatchDriver::ExcluirContaPermanente() {
    // The server is needed for the first half only; a device wipe that is still owed can go ahead
    // without one.
    if (!privacy.ServerDeleted && !ServerConfigured()) {
        privacy.Message = MatchmakingClient::ServicoIndisponivel;
        co_return;
    }
    privacy.Busy = true;
    const ScopeExit idle([this] { privacy.Busy = false; });
    if (!privacy.ServerDeleted) {
        co_await matchmaking->ExcluirConta(SetFlag(privacy.ServerDeleted),
                                           StoreIn(privacy.Message));
    }
    // A refused or failed request leaves the flag false, so nothing on the device is touched and
    // Message holds the reason.
    if (privacy.ServerDeleted) WipeDevice();
}

void MatchDriver::WipeDevice() {
    // A flow still running would write the deleted account's profile or reward back.
    rotinaDePerfilInicial.Stop();
    rotinaDeContrato.Stop();
    rotinaSocial.Stop();
    VoltarAoLobby();
    try {
        // If this throws, ServerDeleted stays true and Deleted is not set, so the next attempt
        // skips the server and repeats only the wipe.
        ContaLocalStore::ApagarAposExclusao();
    } catch (const std::exception&) {
        privacy.Message =
            "A conta foi excluída no servidor. Toque novamente para concluir a limpeza deste "
            "aparelho.";
        return;
    }
    privacy.Code.clear();
    privacy.Deleted = true;
    privacy.Message = "Exclusão concluída.";
}

}  // namespace kvr
