// An HTTP server on the loopback interface that answers as a test tells it to.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kvr::test {

struct ReceivedRequest {
    std::string route;   // the method and the decoded path: "GET /api/profile"
    std::string target;  // the path and the query, as they were sent
    std::string body;
    std::map<std::string, std::string> headers;
};

struct Reply {
    int status = 200;
    std::string body;
    std::string location;
    bool stalled = false;  // nothing comes; see Http::SetVirtualTimePatience
    bool dropped = false;  // the connection closes in the middle of the answer

    static Reply Ok(std::string body = "") { return {.body = std::move(body)}; }
    static Reply Error(int status, const std::string& text) {
        return {.status = status, .body = R"({"error":")" + text + R"("})"};
    }
    static Reply Garbage() { return Ok("<html>Sign in to this network</html>"); }
    static Reply Stall() { return {.stalled = true}; }
    static Reply Drop() { return {.dropped = true}; }
};

class ScriptedServer {
public:
    // Runs on one of the server's threads, never two at a time.
    using Handler = std::function<Reply(const ReceivedRequest&)>;

    ScriptedServer();
    ~ScriptedServer();

    std::string Url() const;

    // Each replaces what the route answered before. A route without a script answers 404.
    void On(const std::string& route, Handler handler);
    void On(const std::string& route, Reply reply);
    // One reply for each request; the last one repeats.
    void OnEach(const std::string& route, std::vector<Reply> replies);

    // In order of arrival; those of one route when it is given.
    std::vector<ReceivedRequest> Requests(const std::string& route = "") const;
    int Count(const std::string& route = "") const {
        return static_cast<int>(Requests(route).size());
    }

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace kvr::test
