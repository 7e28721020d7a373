/*
 * Matches a request's method and path against a constant table, checks the token that the matched
 * row asks for, and runs the row's function in a world transaction. Route splits the path and
 * hands Answer the parts that stood where the pattern has "{}". Answer parses the body first, then
 * authorises, raises a parse failure and calls the function, in that order, inside the
 * transaction. A request that fits no row is tried against the static pages, and then refused with
 * 404.
 */
#include "server/routes.h"

#include "base/scope_exit.h"
#include "base/text.h"
#include "server/accounts.h"
#include "server/challenges.h"
#include "server/friends.h"
#include "server/http/share_keys.h"
#include "server/progression.h"
#include "server/public_player.h"
#include "server/queue.h"
#include "server/season.h"
#include "server/streaming.h"
#include "server/tokens.h"

namespace kvr::server {
namespace {

// What Authorise demands of the token. Anyone skips the check, AdultSession is Session with an age
// check added, and Receipt goes by a seat's token instead of an account's.
enum class Access { Anyone, Session, AdultSession, Receipt };

struct Endpoint {
    std::string_view method;
    std::string_view path;
    Access access;
    // May run more than once for one request, because the transaction can be repeated.
    Reply (*answer)(const Call&);
    // What the body alone can tell, checked before the world is taken.
    std::optional<Refusal> (*check)(const JsonBody&) = nullptr;
};

struct StaticPage {
    std::string_view path;
    std::string_view file;
    const char* contentType;
};

using enum Access;

// Route takes the first row that fits. No two rows of one method fit the same path, so their order
// decides nothing; a new row with "{}" has to keep it so.
constexpr Endpoint Endpoints[] = {
    {"POST", "/api/session/guest", Anyone, OpenSession},
    {"POST", "/api/account/deletion", Anyone, DeleteAccount},
    {"GET", "/api/profile", Session, ReadProfile},
    {"PUT", "/api/profile", Session, SaveProfile, CheckSavedProfile},
    {"POST", "/api/progression/operator", Session, HireOperator},
    {"GET", "/api/season", Session, ReadSeason},

    {"POST", "/api/match/join", Session, JoinQueue},
    {"POST", "/api/match/training", Session, JoinTraining},
    {"GET", "/api/match/active", Session, ReadActiveMatch},
    {"GET", "/api/match/status", Receipt, ReadStatus},
    {"DELETE", "/api/match/queue", Receipt, LeaveQueue},
    {"GET", "/api/match/{}/replay/{}", Receipt, ReadSegment},
    {"GET", "/api/match/{}/result", Receipt, ReadResult},

    {"GET", "/api/social", AdultSession, ReadSocial},
    {"GET", "/api/social/search", AdultSession, SearchPlayer},
    {"PUT", "/api/social/profile", AdultSession, SavePublicProfile},
    {"POST", "/api/social/friend-request", AdultSession, SendFriendRequest},
    {"POST", "/api/social/friend-request/{}/response", AdultSession, AnswerFriendRequest},
    {"DELETE", "/api/social/friend/{}", AdultSession, RemoveFriend},
    {"POST", "/api/social/block", AdultSession, BlockPlayer},
    {"POST", "/api/social/report", AdultSession, ReportPlayer},
    {"POST", "/api/social/challenges", AdultSession, CreateChallenge},
    {"POST", "/api/social/challenges/{}/response", AdultSession, AnswerChallenge},
};

constexpr StaticPage Pages[] = {
    {"/privacidade", "privacidade.html", "text/html; charset=utf-8"},
    {"/termos", "termos.html", "text/html; charset=utf-8"},
    {"/estilo.css", "estilo.css", "text/css"},
};

// What the path has in place of the pattern's "{}"; nothing when it does not match.
std::optional<std::vector<std::string>> MatchPath(std::string_view pattern,
                                                  const std::vector<std::string>& parts) {
    const std::vector<std::string> wanted = Split(pattern, '/');
    // A "{}" stands for exactly one part, so the counts must agree; the loop also relies on this
    // to index both lists.
    if (wanted.size() != parts.size()) return std::nullopt;
    std::vector<std::string> arguments;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // "/api/match/{}/replay/{}" against "/api/match/m7/replay/3" gives "m7" and "3". An empty
        // part does not fill a "{}": it falls to the comparison below, differs from it, and the
        // match fails.
        if (wanted[i] == "{}" && !parts[i].empty()) {
            arguments.push_back(parts[i]);
        } else if (wanted[i] != parts[i]) {
            return std::nullopt;
        }
    }
    // Empty for a pattern without "{}", which still counts as a match.
    return arguments;
}

void Authorise(Call& call, Access access, const std::string& token) {
    if (access == Receipt) AuthoriseReceipt(call, token);
    if (access == Session || access == AdultSession) AuthoriseSession(call, token);
    // Comes after AuthoriseSession, since it needs the account which that call finds for the
    // token.
    if (access == AdultSession && !IsAdult(call.db, call.account)) {
        throw Refusal(HttpStatus::Forbidden,
                      "Amizades e convites estão desativados para jogadores de 16–17 anos.");
    }
}

Reply Answer(World& world, const Endpoint& endpoint, const Request& request,
             const std::vector<std::string>& arguments) {
    // The body is read and checked before the world is taken, and the answer made after it, so
    // that a costly one keeps nobody waiting; its refusals still come after the token's. A token
    // that this server has not seen is checked first, so that a stranger's body is never read.
    std::optional<JsonBody> body;
    // Both are held back until the token has been accepted. The first is thrown by Answer itself,
    // the second is passed to the endpoint's function in the call.
    std::optional<Refusal> unreadable;
    std::optional<Refusal> faultInBody;
    if (request.method == "POST" || request.method == "PUT") {
        // This transaction only authorises. The main one does it again, as it builds a new Call
        // that needs filling.
        if (endpoint.access != Anyone && !KnownAccount(request.token)) {
            world.Transact([&](const Context& context) {
                Call call{context};
                Authorise(call, endpoint.access, request.token);
            });
        }
        try {
            body.emplace(request.body);
        } catch (const Refusal& refusal) {
            unreadable = refusal;
        }
        if (body && endpoint.check) faultInBody = endpoint.check(*body);
    }
    std::optional<Reply> reply;
    world.Transact([&](const Context& context) {
        Call call{context};
        call.arguments = arguments;
        call.query = request.query;
        Authorise(call, endpoint.access, request.token);
        if (unreadable) throw *unreadable;
        // Moved to spare a copy. The optional still counts as filled afterwards, so the guard
        // below knows to move the body back.
        if (body) call.body = std::move(*body);
        // Kept for the action's being run again, should the disk have had no room the first time.
        const ScopeExit keep([&] {
            if (body) *body = std::move(call.body);
        });
        // Copied, not moved, so that a repeated run finds it again.
        call.faultInBody = faultInBody;
        reply = endpoint.answer(call);
    });
    reply->MakeLater();
    return std::move(*reply);
}

}  // namespace

// A known path asked for with the wrong method ends in the same 404 as an unknown one.
Reply Route(World& world, const Request& request) {
    const std::vector<std::string> parts = Split(request.path, '/');
    for (const Endpoint& endpoint : Endpoints) {
        if (endpoint.method != request.method) continue;
        if (const auto arguments = MatchPath(endpoint.path, parts)) {
            return Answer(world, endpoint, request, *arguments);
        }
    }
    if (std::optional<Reply> page = Page(request.method, request.path)) return std::move(*page);
    throw Refusal(HttpStatus::NotFound, "Endereço desconhecido.");
}

// Compares the whole path exactly and answers GET alone.
std::optional<Reply> Page(std::string_view method, std::string_view path) {
    for (const StaticPage& page : Pages) {
        if (method == "GET" && path == page.path) {
            return Reply(std::string(ServerFile(page.file)), page.contentType);
        }
    }
    return std::nullopt;
}

}  // namespace kvr::server
