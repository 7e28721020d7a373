// What the lobby says, and where its buttons lead.

#include "base/text.h"
#include "client/core/driver/match_driver.h"
#include "client/core/stores/conta_local_store.h"
#include "client/ui-toolkit/text/textos.h"

namespace kvr {

// Draws the lobby and acts on the choice that comes back. DesenharMenu builds a fresh LobbyState,
// hands it to the deck and passes the returned action to TratarAcaoDoLobby. The texts and the
// primary button's action both rest on ProfileUsable and HasActiveMatch, so a change to either one
// moves label and behaviour together.
void MatchDriver::DesenharMenu() {
    DrawsSurface(true, "lobby");
    TratarAcaoDoLobby(LobbyCommandDeckUI::Draw(LobbyState()));
}

LobbyCommandDeckUI::State MatchDriver::LobbyState() const {
    const std::string& codename = ContaLocalStore::Atual().Codinome;
    return {.PrimaryLabel = Textos::T(PrimaryLabelKey()),
            .SupportText = avisoDePartida.empty() ? Textos::T(SupportTextKey()) : avisoDePartida,
            .Codename = codename,
            .Initials = IniciaisAvatar(codename),
            .Level = ProgressionSystem::GetStats().AccountLevel,
            .Avatar = ContaLocalStore::Avatar(),
            .Synchronizing = static_cast<bool>(rotinaDePerfilInicial),
            .ProfileAvailable = ProfileAvailable()};
}

// Without a configured server there is nothing to wait for, so the profile counts as available.
// The capture flag overrides both other conditions.
bool MatchDriver::ProfileAvailable() const {
    return !forcarPerfilIndisponivelParaCaptura && (perfilInicialPronto || !ServerConfigured());
}

// A profile that is not yet available still counts as usable until a failure has been recorded,
// and again while a new sync runs.
bool MatchDriver::ProfileUsable() const {
    return ProfileAvailable() || rotinaDePerfilInicial || falhaDoPerfilInicial.empty();
}

std::string_view MatchDriver::PrimaryLabelKey() const {
    if (rotinaDePerfilInicial) return "menu.sincronizandoPerfil";
    if (!ProfileUsable()) return "menu.tentarNovamente";
    // A held receipt also makes HasActiveMatch true, so a completed one must be caught first, or
    // the button would offer a return instead of the result.
    if (reciboDaPartida && reciboDaPartida->completed) return "menu.resultadoDisponivel";
    return HasActiveMatch() ? "menu.retornar" : "menu.buscar";
}

std::string_view MatchDriver::SupportTextKey() const {
    if (rotinaDePerfilInicial) return "menu.baixandoEquipe";
    if (ProfileUsable()) return HasActiveMatch() ? "menu.partidaAtiva" : "menu.automatico";
    return falhaSeguraDoPerfilInicial ? "menu.credencialIndisponivel" : "menu.perfilPendente";
}

void MatchDriver::TratarAcaoDoLobby(LobbyMenuAction action) {
    switch (action) {
        case LobbyMenuAction::Primary:
            if (!ProfileUsable()) return TentarPerfilInicialNovamente();
            return HasActiveMatch() ? RetornarAPartidaAtiva() : BuscarPartida();
        case LobbyMenuAction::Account: return conta.Abrir();
        case LobbyMenuAction::Settings: return configuracoes.Abrir();
        case LobbyMenuAction::Squad: return OpenSquad();
        case LobbyMenuAction::Operators: return catalogo.Abrir();
        case LobbyMenuAction::Season: return AbrirTemporada();
        case LobbyMenuAction::Friends: return AbrirAmigos();
        case LobbyMenuAction::None: return;
    }
}

// The first letter or digit, and the first one after a separator.
std::string MatchDriver::IniciaisAvatar(std::string_view codinome) {
    std::string initials;
    bool separated = false;
    for (const char32_t character : ToUtf32(codinome)) {
        if (IsWhiteSpace(character) || character == U'_' || character == U'-') {
            // Separators before the first initial do not count: "_ana lima" gives "AL", while
            // "ana" gives only "A".
            separated = !initials.empty();
        } else if (IsLetterOrDigit(character) && (initials.empty() || separated)) {
            AppendCodePoint(initials, ToUpper(character));
            if (separated) break;
        }
    }
    return initials.empty() ? "KV" : initials;
}

}  // namespace kvr
