/*
 * Runs an HTTP server on a thread of its own and answers from a table of handlers kept by route.
 * Each request passes through Serve to ReplyTo, which records it, finds the handler and calls it
 * under the one mutex that guards the table, the record and the closing flag. Serve then turns the
 * reply into a response, or cuts it off. The destructor releases stalled replies before it joins
 * the thread.
 */
#include "tests/support/scripted_server.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "base/error.h"

namespace kvr::test {

struct ScriptedServer::State {
    httplib::Server http;
    std::thread listener;
    int port = 0;

    std::recursive_mutex mutex;  // a handler may ask the server what it has received
    // The plain condition variable works only with std::mutex, not with a recursive one.
    std::condition_variable_any closed;
    bool closing = false;
    std::map<std::string, Handler> handlers;
    std::vector<ReceivedRequest> requests;

    Reply ReplyTo(const ReceivedRequest& request) {
        std::unique_lock lock(mutex);
        // Recorded before the lookup, so that requests without a script are counted too.
        requests.push_back(request);
        const auto handler = handlers.find(request.route);
        if (handler == handlers.end()) return Reply::Error(404, "no script for " + request.route);
        // Called with the lock held, which keeps handlers from overlapping and guards the state
        // they carry.
        const Reply reply = handler->second(request);
        // Waiting gives up the lock, so other requests are answered meanwhile. Once the server is
        // closing, a stalled reply returns at once.
        if (reply.stalled) closed.wait(lock, [&] { return closing; });
        return reply;
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        const Reply reply = ReplyTo({.route = request.method + ' ' + request.path,
                                     .target = request.target,
                                     .body = request.body,
                                     .headers = {request.headers.begin(), request.headers.end()}});
        response.status = reply.status;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
        if (reply.dropped) {
            // One byte is announced and the provider gives up before sending it, so the client
            // sees the connection end inside the body.
            const auto giveUp = [](std::size_t, std::size_t, httplib::DataSink&) { return false; };
            response.set_content_provider(1, "application/json", giveUp);
        } else {
            response.set_content(reply.body, "application/json");
        }
    }
};

ScriptedServer::ScriptedServer() : state(std::make_unique<State>()) {
    const httplib::Server::Handler serve = std::bind_front(&State::Serve, state.get());
    state->http.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    // An idle connection that is kept alive would hold up the end of the test.
    state->http.set_keep_alive_max_count(1).set_tcp_nodelay(true);
    state->port = state->http.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw IoError("No free port for the scripted server.");
    state->listener = std::thread([this] { state->http.listen_after_bind(); });
    // A stop that comes before the server runs is ignored.
    while (!state->http.is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
    {
        // Set under the mutex, or a handler between its test and its wait could miss the wake-up.
        // The lock ends with this block because the woken handlers need it before the thread can
        // be joined.
        const std::lock_guard lock(state->mutex);
        state->closing = true;
    }
    state->closed.notify_all();
    state->http.stop();
    state->listener.join();
}

std::string ScriptedServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(state->port);
}

void ScriptedServer::On(const std::string& route, Handler handler) {
    const std::lock_guard lock(state->mutex);
    state->handlers[route] = std::move(handler);
}

void ScriptedServer::On(const std::string& route, Reply reply) {
    OnEach(route, {std::move(reply)});
}

void ScriptedServer::OnEach(const std::string& route, std::vector<Reply> replies) {
    On(route, [replies = std::move(replies)](const ReceivedRequest&) mutable {
        const Reply reply = replies.at(0);
        // Replies A and B answer three requests with A, B and B. An empty list makes the call
        // above throw.
        if (replies.size() > 1) replies.erase(replies.begin());
        return reply;
    });
}

std::vector<ReceivedRequest> ScriptedServer::Requests(const std::string& route) const {
    const std::lock_guard lock(state->mutex);
    std::vector<ReceivedRequest> found;
    for (const ReceivedRequest& request : state->requests) {
        if (route.empty() || request.route == route) found.push_back(request);
    }
    // A copy, which stays as it is while further requests arrive.
    return found;
}

}  // namespace kvr::test
