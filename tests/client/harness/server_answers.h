// Well-formed answers of the game server, for a ScriptedServer to give.
#pragma once

#include <string>
#include <string_view>

#include "contract/perfil.h"
#include "tests/support/scripted_server.h"

namespace kvr::test {

inline constexpr const char* SessionRoute = "POST /api/session/guest";
inline constexpr const char* ProfileReadRoute = "GET /api/profile";
inline constexpr const char* ProfileSaveRoute = "PUT /api/profile";

inline constexpr const char* ScriptedPlayer = "player-1";
inline constexpr const char* ScriptedResumeToken = "resume-secret";

// A session of ScriptedPlayer that does not expire, at level 1.
Reply SessionReply(std::string_view accessToken = "session-token", int fragments = 0);

Reply NoProfileReply();
Reply ProfileReply(int version, PerfilDto perfil);

}  // namespace kvr::test
