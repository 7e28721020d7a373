/*
 * Answers the requests about players' public identities, friendships, blocks and reports, and
 * turns them away by throwing a Refusal. The handlers that change what ReadSocial shows end by
 * returning it, so the caller gets the whole new state back. A friendship is two rows, one for
 * each direction, while a request or a block is a single directed row. Adulthood is checked again
 * on reading as well as on writing, so a stored row alone does not make a player visible.
 */
#include "server/friends.h"

#include "base/crypto.h"
#include "base/text.h"
#include "contract/conta.h"
#include "server/challenges.h"
#include "server/public_player.h"

namespace kvr::server {
namespace {

// In UTF-16 units, so a character outside the basic plane counts twice: 100 such emoji fit, 101 do
// not. The refusal in ReportPlayer spells the number out and must change with it.
constexpr int MaxReasonLength = 200;

// Also the answer about someone who has blocked the caller, who is not to learn of it.
Refusal UnknownPlayer() {
    return {HttpStatus::NotFound, "Jogador não encontrado."};
}

// The row-value test looks for a block in both directions, caller to player and player to caller.
// No match, an account that is not adult and a block all end in the same refusal.
AccountId FindByIdentity(const Call& call, const std::string& codename, const std::string& code) {
    const auto found = call.db.Find(
        "SELECT id FROM accounts WHERE codename = ?1 AND short_code = ?2 AND adult AND NOT EXISTS ("
        "  SELECT 1 FROM blocks WHERE (account, other) IN (VALUES (?3, id), (id, ?3)))",
        ContaRules::NormalizarCodinome(codename), code, call.account);
    if (!found) throw UnknownPlayer();
    return found->Text("id");
}

// Returns the very reference it was given, so a caller that passes a temporary must copy the
// result in the same statement, as SendFriendRequest does.
const AccountId& SomeoneElse(const Call& call, const AccountId& account) {
    if (account == call.account)
        throw Refusal(HttpStatus::BadRequest, "Este é o seu próprio perfil.");
    if (!IsAdult(call.db, account)) throw UnknownPlayer();
    return account;
}

// Ends whatever stands between the two, but for a match already under way.
void Separate(Database& db, const AccountId& one, const AccountId& other) {
    // With A and B, the two IN lists match both the row (A, B) and the row (B, A).
    db.Run("DELETE FROM friends WHERE account IN (?1, ?2) AND other IN (?1, ?2)", one, other);
    db.Run("DELETE FROM friend_requests WHERE sender IN (?1, ?2) AND receiver IN (?1, ?2)", one,
           other);
    db.Run("DELETE FROM challenges WHERE host IN (?1, ?2) AND guest IN (?1, ?2) AND match IS NULL",
           one, other);
}

// Writes both directions, since ReadSocial looks friends up by the account column alone.
void Befriend(Database& db, const AccountId& one, const AccountId& other) {
    db.Run("INSERT INTO friends VALUES (?1, ?2), (?2, ?1)", one, other);
}

// Both take a query for the caller's account that names the other player "other".
std::vector<Json> Players(const Call& call, Sql query) {
    std::vector<Json> players;
    for (const Row& row : call.db.Rows(query, call.account)) {
        const AccountId& other = row.Text("other");
        if (IsAdult(call.db, other)) players.push_back(PublicPlayerJson(call, other));
    }
    return players;
}

// The query must also give the request's id, which AnswerFriendRequest later looks up.
std::vector<Json> Requests(const Call& call, Sql query) {
    std::vector<Json> requests;
    for (const Row& row : call.db.Rows(query, call.account)) {
        const AccountId& other = row.Text("other");
        if (!IsAdult(call.db, other)) continue;
        requests.push_back(Json::Object(
            {{"requestId", row.Text("id")}, {"player", PublicPlayerJson(call, other)}}));
    }
    return requests;
}

}  // namespace

Reply ReadSocial(const Call& call) {
    return Json::Object({
        {"self", PublicPlayerJson(call, call.account)},
        {"friends", Players(call, "SELECT other FROM friends WHERE account = ? ORDER BY rowid")},
        {"incoming",
         Requests(call, "SELECT id, sender AS other FROM friend_requests WHERE receiver = ?")},
        {"outgoing",
         Requests(call, "SELECT id, receiver AS other FROM friend_requests WHERE sender = ?")},
        {"blocked", Players(call, "SELECT other FROM blocks WHERE account = ? ORDER BY rowid")},
        {"challenges", OpenChallenges(call)},
    });
}

Reply SearchPlayer(const Call& call) {
    return PublicPlayerJson(call, FindByIdentity(call, call.Query("codename"), call.Query("code")));
}

Reply SavePublicProfile(const Call& call) {
    // Normalized before it is checked and stored, because FindByIdentity normalizes what it
    // searches for and then compares exactly.
    const std::string codename = ContaRules::NormalizarCodinome(call.body.Text("codename"));
    if (ContaRules::ValidarCodinome(codename) != ProblemaDeCodinome::Nenhum) {
        throw Refusal(HttpStatus::BadRequest, "Codinome inválido.");
    }
    const std::string& presence = call.body.Text("presence");
    if (presence != "available" && presence != "building" && presence != "in_match" &&
        presence != "away") {
        throw Refusal(HttpStatus::BadRequest, "Presença inválida.");
    }
    // Hiding replaces the presence: "away" with hidePresence set is stored as "hidden", and "away"
    // is not kept.
    call.db.Run("UPDATE accounts SET codename = ?, presence = ? WHERE id = ?", codename,
                call.body.Flag("hidePresence") ? "hidden" : presence, call.account);
    return ReadSocial(call);
}

Reply SendFriendRequest(const Call& call) {
    const std::string& codename = call.body.Text("codename");
    const AccountId other =
        SomeoneElse(call, FindByIdentity(call, codename, call.body.Text("code")));
    if (AreFriends(call.db, call.account, other)) {
        throw Refusal(HttpStatus::Conflict, "Este jogador já é seu contato.");
    }
    // Two requests that cross are each other's acceptance.
    if (call.db.Find("DELETE FROM friend_requests WHERE sender = ? AND receiver = ? RETURNING id",
                     other, call.account)) {
        // The condition has already deleted the other player's request, so none is left pending
        // beside the friendship.
        Befriend(call.db, call.account, other);
    } else {
        call.db.Run("INSERT OR IGNORE INTO friend_requests VALUES (?, ?, ?)", RandomId(),
                    call.account, other);
    }
    return ReadSocial(call);
}

Reply AnswerFriendRequest(const Call& call) {
    const bool accept = call.body.Flag("accept");
    // Matching the receiver lets only the player who was asked answer. The row goes whether the
    // answer is yes or no, so a second answer finds nothing.
    const auto request =
        call.db.Find("DELETE FROM friend_requests WHERE id = ? AND receiver = ? RETURNING sender",
                     call.arguments[0], call.account);
    if (!request) throw Refusal(HttpStatus::NotFound, "Solicitação não encontrada.");
    if (accept) Befriend(call.db, call.account, SomeoneElse(call, request->Text("sender")));
    return ReadSocial(call);
}

Reply RemoveFriend(const Call& call) {
    const AccountId& other = call.arguments[0];
    if (!AreFriends(call.db, call.account, other)) throw UnknownPlayer();
    Separate(call.db, call.account, other);
    return ReadSocial(call);
}

Reply BlockPlayer(const Call& call) {
    const AccountId other = SomeoneElse(call, call.body.Text("accountId"));
    // Pending requests must go too: AnswerFriendRequest does not look at blocks, and could still
    // turn one into a friendship.
    Separate(call.db, call.account, other);
    call.db.Run("INSERT OR IGNORE INTO blocks VALUES (?, ?)", call.account, other);
    return ReadSocial(call);
}

Reply ReportPlayer(const Call& call) {
    const AccountId other = SomeoneElse(call, call.body.Text("accountId"));
    const std::string& reason = call.body.Text("reason");
    if (IsBlank(reason) || Utf16Length(reason) > MaxReasonLength) {
        throw Refusal(HttpStatus::BadRequest, "Informe um motivo de até 200 caracteres.");
    }
    call.db.Run("REPLACE INTO reports VALUES (?, ?, ?, ?)", call.account, other, reason, call.now);
    return Reply::Done();
}

}  // namespace kvr::server
