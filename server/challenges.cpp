/*
 * Carries a challenge between friends from invitation to match. A row whose match is NULL is
 * pending: CreateChallenge stores it with the host's team, and AnswerChallenge either deletes it
 * or has Accept seat both players and fill in the match. OpenChallenges lists both stages, and all
 * replies share the JSON built by ChallengeJson, seen from the caller's side.
 */
#include "server/challenges.h"

#include "base/crypto.h"
#include "server/progression.h"
#include "server/public_player.h"
#include "server/queue.h"

namespace kvr::server {
namespace {

Roster RosterFor(bool laboratory) {
    return laboratory ? Roster::Any : Roster::Earned;
}

const AccountId& OtherPlayer(const Call& call, const Row& challenge) {
    // The caller must be one of the two: for anyone else this would give the host.
    return challenge.Text(challenge.Text("host") == call.account ? "guest" : "host");
}

Json ChallengeJson(const Call& call, const Row& challenge, const char* status) {
    return Json::Object({{"challengeId", challenge.Text("id")},
                         {"otherPlayer", PublicPlayerJson(call, OtherPlayer(call, challenge))},
                         {"isHost", challenge.Text("host") == call.account},
                         {"laboratory", challenge.Flag("laboratory")},
                         {"status", status}});
}

// Each player is only ever given the receipt of their own seat.
Json AcceptedJson(const Call& call, const Row& challenge, SeatId ownSeat) {
    return ChallengeJson(call, challenge, "preparing").Add({"match", ReceiptJson(call, ownSeat)});
}

Reply Accept(const Call& call, const Row& challenge) {
    const AccountId& host = challenge.Text("host");
    // Checked for both players before any seat is taken. A refusal here leaves the challenge
    // pending, so it can be answered again later.
    if (ActiveSeat(call.db, host) || ActiveSeat(call.db, call.account)) {
        throw Refusal(HttpStatus::Conflict, "Um dos jogadores já está em outra partida.");
    }
    const std::string team = FieldedTeam(call, RosterFor(challenge.Flag("laboratory")));
    RequirePlace(call, ModoPartida::Desafio);
    // The host plays the team stored with the invitation, even if they have changed theirs since;
    // the guest's is the one fielded now.
    const SeatId hostSeat = TakeSeat(call, host, ModoPartida::Desafio, challenge.Text("host_team"));
    const SeatId ownSeat = TakeSeat(call, call.account, ModoPartida::Desafio, team);
    // Once match is set, the row no longer counts as pending: a second answer finds nothing, and a
    // new challenge to the same friend does not delete it.
    call.db.Run("UPDATE challenges SET match = ? WHERE id = ?", FormMatch(call, hostSeat, ownSeat),
                challenge.Text("id"));
    return AcceptedJson(call, challenge, ownSeat);
}

}  // namespace

Reply CreateChallenge(const Call& call) {
    const AccountId& guest = call.body.Text("accountId");
    const bool laboratory = call.body.Flag("laboratory");
    if (!AreFriends(call.db, call.account, guest)) {
        throw Refusal(HttpStatus::Forbidden, "Só é possível desafiar contatos.");
    }
    // Challenging the same friend again changes the terms rather than piling up invitations.
    call.db.Run("DELETE FROM challenges WHERE host = ? AND guest = ? AND match IS NULL",
                call.account, guest);
    // The values go by column order, with the final NULL for the match. The host's team is fixed
    // at this point.
    const Row challenge =
        call.db.Get("INSERT INTO challenges VALUES (?, ?, ?, ?, ?, NULL) RETURNING *", RandomId(),
                    call.account, guest, laboratory, FieldedTeam(call, RosterFor(laboratory)));
    return ChallengeJson(call, challenge, "pending");
}

Reply AnswerChallenge(const Call& call) {
    const bool accept = call.body.Flag("accept");
    const auto challenge =
        call.db.Find("SELECT * FROM challenges WHERE id = ? AND guest = ? AND match IS NULL",
                     call.arguments[0], call.account);
    // An unknown id, someone else's challenge, one already accepted and a host who is not an adult
    // all get the same answer, which does not tell them apart. This holds for declining too.
    if (!challenge || !IsAdult(call.db, challenge->Text("host"))) {
        throw Refusal(HttpStatus::NotFound, "Desafio indisponível.");
    }
    if (accept) return Accept(call, *challenge);
    call.db.Run("DELETE FROM challenges WHERE id = ?", call.arguments[0]);
    return ChallengeJson(call, *challenge, "declined");
}

std::vector<Json> OpenChallenges(const Call& call) {
    std::vector<Json> open;
    // A pending row joins no seat and is kept for its NULL match. An accepted one is kept only
    // while the caller's own seat is active, whatever the other player's is.
    for (const Row& challenge : call.db.Rows(
             "SELECT challenges.*, active_seats.id AS seat FROM challenges "
             "LEFT JOIN active_seats ON active_seats.match = challenges.match AND account = ?1 "
             "WHERE ?1 IN (host, guest) AND (challenges.match IS NULL OR seat IS NOT NULL)",
             call.account)) {
        if (!IsAdult(call.db, OtherPlayer(call, challenge))) continue;
        const SeatId seat = challenge.Long("seat");
        // Seat 12, say, gives an accepted challenge with that seat's receipt; 0 means that no seat
        // was joined, so it is still pending.
        open.push_back(seat ? AcceptedJson(call, challenge, seat)
                            : ChallengeJson(call, challenge, "pending"));
    }
    return open;
}

}  // namespace kvr::server
