// Steps that several of the driver's online flows take.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "client/core/api/matchmaking_client.h"
#include "sim/content/team_build.h"

namespace kvr {

// The profile's squad, passed through team text so that it holds exactly what the server will read.
TeamBuild TeamOf(const PerfilDto& profile);

// What a flow carries from one request to the next.
struct SessionWork {
    std::optional<api::Session> session;
    std::string error;  // the latest
};

Routine OpenSession(MatchmakingClient& client, SessionWork& work);

// Makes the request, which needs the session. When the client's flag then says that the session was
// refused, opens a new one and makes the request once more.
using RefusalFlag = bool (MatchmakingClient::*)() const;
Routine WithOneRelogin(MatchmakingClient& client, SessionWork& work, RefusalFlag refused,
                       std::function<Routine()> request);

struct ActiveMatch {
    std::optional<api::Receipt> receipt;  // none when the account has no match
    bool lookupFailed = false;

    bool Gone() const { return !receipt || receipt->interrupted; }
};

// Asks the server afresh, with a new session, which match the account has.
Routine LookUpActiveMatch(MatchmakingClient& client, ActiveMatch& active);

}  // namespace kvr
