// The fixture of the tests of the server's client.
#pragma once

#include <gmock/gmock.h>

#include "client/core/api/matchmaking_client.h"
#include "client/core/stores/privacy_store.h"
#include "tests/client/harness/fresh_stores.h"
#include "tests/client/harness/server_answers.h"
#include "tests/harness/app_test.h"

namespace kvr::test {

// Gives a test a scripted server, a client that talks to it, and callbacks that write down how an
// operation ended.
class ApiTest : public AppTest {
protected:
    static constexpr const char* Succeeded = "succeeded";

    ApiTest() {
        PrivacyStore::Accept(PrivacyStore::AdultBand);
        server.On(SessionRoute, SessionReply());
    }

    // Runs an operation that was given these callbacks. Returns Succeeded or the failure's text.
    std::string Outcome(Routine operation) {
        calls.clear();
        Finish(std::move(operation));
        // An operation must call back exactly once. None or several give a text such as "0
        // callbacks" or "2 callbacks", which matches no expected ending.
        return calls.size() == 1 ? calls[0] : std::to_string(calls.size()) + " callbacks";
    }

    auto Success() {
        return [this](const auto&...) { calls.push_back(Succeeded); };
    }

    template <class Record>
    auto Keep(Record& place) {
        // The record is copied into the caller's variable through a reference, so that variable
        // must outlive the operation.
        return [this, &place](const Record& record) {
            place = record;
            calls.push_back(Succeeded);
        };
    }

    MatchmakingClient::Failure Failure() {
        return [this](const std::string& text) { calls.push_back(text); };
    }

    FreshStores stores;
    ScriptedServer server;
    // The address is given with spaces and extra slashes, which the client has to strip. The
    // server is declared before it because its address is needed here.
    MatchmakingClient client{"  " + server.Url() + "// "};
    const api::Session session{.playerId = ScriptedPlayer, .accessToken = "session-token"};
    std::vector<std::string> calls;
};

}  // namespace kvr::test
