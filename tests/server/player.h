// A player who talks to a server over real HTTP, as the game does.
#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "contract/replay.h"

namespace kvr::test {

using Json = nlohmann::json;

struct Answer {
    int status = 0;
    std::string body;

    // The body of an answer that must be a success; anything else ends the test.
    Json Ok() const;
};

// Also checks that every failure carries its sentence, and every 429 and 503 the time to wait.
Answer Send(const std::string& url, const std::string& method, const std::string& path,
            const std::string& body = "", const std::map<std::string, std::string>& headers = {});

// Without declaring its length.
Answer PostChunked(const std::string& url, const std::string& path, const std::string& body);

// Paths are those after "/api".
class Player {
public:
    explicit Player(std::string serverUrl, std::string band = "adult");

    // Opens another session of the account, and returns its progression.
    Json LogIn();

    Answer Ask(const std::string& method, const std::string& path, const Json& body = {}) const;
    Answer Get(const std::string& path) const { return Ask("GET", path); }
    Answer Post(const std::string& path, const Json& body) const { return Ask("POST", path, body); }

    // Keeps the receipt when there is one.
    Answer Join(const std::string& mode, const std::string& team = "");
    // Paths are those after "/api/match"; these carry the receipt.
    Answer AskOfMatch(const std::string& path, const std::string& method = "GET") const;
    Answer Status() const { return AskOfMatch("/status"); }
    Answer Segment(int number) const;
    Answer Result() const { return AskOfMatch("/" + matchId + "/result"); }

    // Polls while the match is being prepared, and returns the first other status.
    Json AwaitReady();
    // From segment 0 to the one with the outcome; all of them must have been released.
    std::vector<Replay> Watch() const;

    std::string Id() const { return session.at("playerId"); }
    // The codename and code that find this player.
    Json Identity() const;
    void Befriend(const Player& other) const;

    std::string url;
    std::string ageBand;
    Json session = {{"resumeToken", ""}};
    Json receipt;
    std::string matchId;
};

// Whether `actual` has every member of `expected`, with the same value; objects nest.
#define EXPECT_HAS(actual, ...) EXPECT_EQ(Projection(actual, Json __VA_ARGS__), (Json __VA_ARGS__))
Json Projection(const Json& actual, const Json& expected);

}  // namespace kvr::test
