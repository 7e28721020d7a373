/*
 * Builds the view of one account that another player receives, joining its stored row with its
 * standing, its presence and its tie to the caller. Presence and friendship are worked out at each
 * request.
 */
#include "server/public_player.h"

#include "server/season.h"
#include "server/seat.h"

namespace kvr::server {
namespace {

// The order decides: a hidden account stays hidden even during a match, and an active seat counts
// before the sessions are looked at. The declared status shows only while a session is still to
// expire; one that expires exactly now has ended.
std::string PresenceOf(const Call& call, const AccountId& account, const std::string& declared) {
    if (declared == "hidden") return declared;
    if (ActiveSeat(call.db, account)) return "in_match";
    const bool signedIn =
        call.db
            .Find("SELECT 1 FROM sessions WHERE account = ? AND expires_at > ?", account, call.now)
            .has_value();
    return signedIn ? declared : "away";
}

}  // namespace

bool IsAdult(Database& db, const AccountId& account) {
    return db.Find("SELECT 1 FROM accounts WHERE id = ? AND adult", account).has_value();
}

// Looks up one direction only, the row that account holds for other, so swapping the arguments
// asks a different question.
bool AreFriends(Database& db, const AccountId& account, const AccountId& other) {
    return IsAdult(db, other) &&
           db.Find("SELECT 1 FROM friends WHERE account = ? AND other = ?", account, other);
}

Json PublicPlayerJson(const Call& call, const AccountId& account) {
    const Row row = call.db.Get("SELECT * FROM accounts WHERE id = ?", account);
    const Standing standing = StandingOf(call, account);
    return Json::Object({{"accountId", account},
                         {"codename", row.Text("codename")},
                         {"shortCode", row.Text("short_code")},
                         {"accountLevel", row.Int("level")},
                         {"division", RankOf(standing.rating).Label()},
                         {"peakRating", standing.peak},
                         {"presence", PresenceOf(call, account, row.Text("presence"))},
                         {"isFriend", AreFriends(call.db, call.account, account)},
                         {"isSelf", account == call.account}});
}

}  // namespace kvr::server
