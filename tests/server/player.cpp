/*
 * Sends HTTP requests for the tests and keeps what later requests need from the answers. Every
 * request goes through a client of its own and then through Checked, which tests rules common to
 * all answers. LogIn fills the session whose token Ask sends; Join fills the receipt whose token
 * AskOfMatch sends instead. AwaitReady then learns the matchId that Segment, Watch and Result put
 * in their paths, so a test joins, waits and watches in that order.
 */
#include "tests/server/player.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "base/encoding.h"
#include "base/error.h"
#include "contract/replay_codec.h"

namespace kvr::test {
namespace {

// Long, because the machine may be loaded; a sound server never makes a test wait for it.
constexpr std::chrono::seconds Patience(120);
constexpr std::size_t MaxSegmentBytes = 1 << 20;

httplib::Client Connect(const std::string& url) {
    // Writing to a server that was killed would otherwise end the test process. This holds for the
    // whole process, and a child keeps it through exec unless it resets the signal.
    signal(SIGPIPE, SIG_IGN);
    httplib::Client client(url);
    client.set_read_timeout(Patience);
    client.set_tcp_nodelay(true);
    return client;
}

// Without any response the status stays 0, so a comparison fails and Ok throws, but nothing here
// does.
Answer Checked(const httplib::Result& result) {
    if (!result) return {};
    EXPECT_FALSE(result->has_header("Content-Encoding"));
    if (result->status >= 400) {
        EXPECT_NE(Json::parse(result->body).at("error"), "");
    }
    // A missing header reads as 0, and so fails as well.
    if (result->status == 429 || result->status == 503) {
        EXPECT_GE(result->get_header_value<std::uint64_t>("Retry-After"), 1u);
    }
    return {.status = result->status, .body = result->body};
}

std::map<std::string, std::string> Bearer(const Json& holder) {
    return {{"Authorization", "Bearer " + holder.value("accessToken", "")}};
}

}  // namespace

Json Answer::Ok() const {
    if (status != 200) throw StateError("HTTP " + std::to_string(status) + ": " + body);
    return Json::parse(body);
}

Answer Send(const std::string& url, const std::string& method, const std::string& path,
            const std::string& body, const std::map<std::string, std::string>& headers) {
    httplib::Request request;
    request.method = method;
    request.path = path;
    request.body = body;
    request.headers = {headers.begin(), headers.end()};
    if (!request.has_header("Content-Type")) request.set_header("Content-Type", "application/json");
    return Checked(Connect(url).send(request));
}

// A provider given without a length makes the client send chunks; done() ends them.
Answer PostChunked(const std::string& url, const std::string& path, const std::string& body) {
    const auto provide = [&](std::size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size());
        sink.done();
        return true;
    };
    return Checked(Connect(url).Post(path, provide, "application/json"));
}

Player::Player(std::string serverUrl, std::string band)
    : url(std::move(serverUrl)), ageBand(std::move(band)) {
    LogIn();
}

Json Player::LogIn() {
    // The old token is read before the answer replaces the session, which stays as it was if Ok
    // throws. The first time the token is empty.
    session = Post("/session/guest", {{"resumeToken", session.at("resumeToken")},
                                      {"termsVersion", "2026-10-08"},
                                      {"ageBand", ageBand}})
                  .Ok();
    return session.at("progression");
}

Answer Player::Ask(const std::string& method, const std::string& path, const Json& body) const {
    return Send(url, method, "/api" + path, body.is_null() ? "" : body.dump(), Bearer(session));
}

Answer Player::Join(const std::string& mode, const std::string& team) {
    const Answer answer = Post(mode == "training" ? "/match/training" : "/match/join",
                               {{"teamBuild", team}, {"mode", mode}});
    // A refused join leaves the earlier receipt in place.
    if (answer.status == 200) receipt = answer.Ok();
    return answer;
}

Answer Player::AskOfMatch(const std::string& path, const std::string& method) const {
    // Before a successful Join the receipt is null, and Bearer throws.
    return Send(url, method, "/api/match" + path + "?playerId=" + Id(), "", Bearer(receipt));
}

Answer Player::Segment(int number) const {
    return AskOfMatch("/" + matchId + "/replay/" + std::to_string(number));
}

Json Player::AwaitReady() {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (std::chrono::steady_clock::now() < deadline) {
        const Json status = Status().Ok();
        // Until this runs after a new Join, matchId is still empty or the previous match's.
        matchId = status.at("matchId");
        if (status.at("status") != "preparing") return status;
        // Quicker than the game's 0.65 s, and slower than an account's share of the server.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    throw StateError("The match never became ready.");
}

std::vector<Replay> Player::Watch() const {
    std::vector<Replay> segments;
    do {
        // The count so far is the next number: 0, then 1.
        const Answer answer = Segment(static_cast<int>(segments.size()));
        if (answer.status != 200) throw StateError(answer.body);
        segments.push_back(
            ReplayCodec::Desserializar(Gunzip(AsBytes(answer.body), MaxSegmentBytes)));
    } while (segments.back().Desfecho.empty());
    return segments;
}

Json Player::Identity() const {
    const Json self = Get("/social").Ok().at("self");
    return {{"codename", self.at("codename")}, {"code", self.at("shortCode")}};
}

void Player::Befriend(const Player& other) const {
    Post("/social/friend-request", other.Identity()).Ok();
    other.Post("/social/friend-request", Identity()).Ok();
}

// With {"a":1} expected, {"a":2,"b":3} becomes {"a":2}: the extra member is dropped and the wrong
// value stays to be seen. Arrays are kept whole.
Json Projection(const Json& actual, const Json& expected) {
    if (!expected.is_object() || !actual.is_object()) return actual;
    Json projection = Json::object();
    for (const auto& [key, value] : expected.items()) {
        // A missing member is left out, so the comparison fails where at() would throw.
        if (actual.contains(key)) projection[key] = Projection(actual.at(key), value);
    }
    return projection;
}

}  // namespace kvr::test
