/*
 * Fills JSON bodies for scripted server replies; a profile travels as its serialised form in
 * Base64 within the JSON.
 */
#include "tests/client/harness/server_answers.h"

#include <fmt/core.h>

#include "base/encoding.h"
#include "contract/perfil_codec.h"

namespace kvr::test {

Reply SessionReply(std::string_view accessToken, int fragments) {
    // Doubled braces come out single. Arguments go in unescaped, so a token must hold no quote or
    // backslash.
    return Reply::Ok(fmt::format(
        R"({{"playerId":"{}","accessToken":"{}","expiresAt":"2999-01-01T00:00:00Z",)"
        R"("resumeToken":"{}","deletionCode":"CODE","progression":{{"accountLevel":1,"fragments":{}}}}})",
        ScriptedPlayer, accessToken, ScriptedResumeToken, fragments));
}

Reply NoProfileReply() {
    return Reply::Ok(R"({"version":0,"profileData":""})");
}

Reply ProfileReply(int version, PerfilDto perfil) {
    return Reply::Ok(fmt::format(R"({{"version":{},"profileData":"{}"}})", version,
                                 ToBase64(PerfilCodec::Serializar(perfil))));
}

}  // namespace kvr::test
