// The states that the lobby is put into without a server, and what it must show in each.
#pragma once

#include <optional>
#include <string_view>

#include "client/menus/lobby_command_deck_ui.h"

namespace kvr {

struct FakedLobby {
    enum class Profile { Ready, Syncing, NetworkFailed, CredentialFailed };
    enum class HeldMatch { None, Streaming, Completed };

    std::string_view shot;
    std::string_view primaryLabelKey;
    Profile profile = Profile::Ready;
    HeldMatch match = HeldMatch::None;
    bool longTexts = false;  // the widest codename, and a long notice
    bool extra = false;      // photographed only on request
};

inline constexpr FakedLobby ReadyLobby{.shot = "lobby-ready", .primaryLabelKey = "menu.buscar"};

inline constexpr FakedLobby FakedLobbies[] = {
    ReadyLobby,
    {.shot = "lobby-syncing",
     .primaryLabelKey = "menu.sincronizandoPerfil",
     .profile = FakedLobby::Profile::Syncing},
    {.shot = "lobby-network-failed",
     .primaryLabelKey = "menu.tentarNovamente",
     .profile = FakedLobby::Profile::NetworkFailed},
    {.shot = "lobby-credential-failed",
     .primaryLabelKey = "menu.tentarNovamente",
     .profile = FakedLobby::Profile::CredentialFailed},
    {.shot = "lobby-active",
     .primaryLabelKey = "menu.retornar",
     .match = FakedLobby::HeldMatch::Streaming,
     .extra = true},
    {.shot = "lobby-result",
     .primaryLabelKey = "menu.resultadoDisponivel",
     .match = FakedLobby::HeldMatch::Completed,
     .extra = true},
    {.shot = "lobby-long-warning",
     .primaryLabelKey = "menu.buscar",
     .longTexts = true,
     .extra = true},
};

// Checks a painted lobby's scale, gates, labels and boxes; raises StateError.
void VerifyLobby(const std::optional<LobbyCommandDeckUI::Layout>& layout, const FakedLobby& state,
                 std::string_view interfaceMode);

}  // namespace kvr
