/*
 * Issues the two kinds of bearer token and checks them when a call comes in. The issuing functions
 * store a token's SHA-256 digest and return the token itself; the authorising ones hash what the
 * caller sent and look that digest up. A receipt is derived from call.sessionToken, which
 * AuthoriseSession fills in, so a call must have passed through it before IssueReceiptToken is
 * used.
 */
#include "server/tokens.h"

#include "base/crypto.h"
#include "base/encoding.h"
#include "server/http/share_keys.h"
#include "server/seat.h"

namespace kvr::server {
namespace {

// HMAC-SHA-256, in hexadecimal.
std::string Hmac(std::string_view key, std::string_view message) {
    constexpr std::size_t BlockBytes = 64;
    std::string block(key.substr(0, BlockBytes));
    // A key longer than a block is replaced by its digest; either way it is then padded with zeros
    // to 64 bytes, so a 64-character token fills the block exactly.
    if (key.size() > BlockBytes) {
        const auto digest = Sha256(AsBytes(key));
        block.assign(digest.begin(), digest.end());
    }
    block.resize(BlockBytes, '\0');
    std::string inner(BlockBytes, '\0');
    std::string outer(BlockBytes, '\0');
    for (std::size_t i = 0; i < BlockBytes; ++i) {
        inner[i] = static_cast<char>(block[i] ^ 0x36);
        outer[i] = static_cast<char>(block[i] ^ 0x5c);
    }
    const auto innerDigest = Sha256(AsBytes(inner.append(message)));
    return ToHex(Sha256(AsBytes(outer.append(innerDigest.begin(), innerDigest.end()))));
}

}  // namespace

std::string NewSecret() {
    constexpr std::size_t SecretBytes = 32;
    return ToHex(RandomBytes(SecretBytes));
}

std::string IssueSessionToken(const Context& context, const AccountId& account) {
    std::string token = NewSecret();
    context.db.Run("INSERT INTO sessions VALUES (?, ?, ?)", Sha256Hex(token), account,
                   context.now + SessionLifetimeMs);
    // Live sessions beyond the newest eight are copied here before the next statement deletes
    // them; in the other order there would be nothing left to copy. With eight live sessions, a
    // ninth login moves the one that expires first.
    context.db.Run(
        "INSERT OR REPLACE INTO replaced_sessions "
        "SELECT token_hash, account, expires_at FROM sessions WHERE account = ?1 "
        "AND expires_at > ?2 AND rowid NOT IN ("
        "  SELECT rowid FROM sessions WHERE account = ?1 ORDER BY expires_at DESC, rowid DESC "
        "  LIMIT ?3)",
        account, context.now, SessionsKept);
    context.db.Run(
        "DELETE FROM sessions WHERE account = ?1 AND (expires_at <= ?2 OR rowid NOT IN ("
        "  SELECT rowid FROM sessions WHERE account = ?1 ORDER BY expires_at DESC, rowid DESC "
        "  LIMIT ?3))",
        account, context.now, SessionsKept);
    // The record of replaced sessions is bounded too: expired rows go, and the latest eight stay.
    context.db.Run(
        "DELETE FROM replaced_sessions WHERE account = ?1 AND (expires_at <= ?2 OR rowid NOT IN ("
        "  SELECT rowid FROM replaced_sessions WHERE account = ?1 ORDER BY rowid DESC LIMIT ?3))",
        account, context.now, SessionsKept);
    RememberAccount(token, account);
    return token;
}

// Made from the session's token, so that the same session is always handed the same receipt, and
// a seat has no more receipts than its account has had sessions asking for it.
std::string IssueReceiptToken(const Call& call, SeatId seat) {
    std::string token = Hmac(call.sessionToken, "receipt " + std::to_string(seat));
    call.db.Run("INSERT OR IGNORE INTO receipts VALUES (?, ?)", Sha256Hex(token), seat);
    // The ninth session to ask for a seat's receipt pushes out the oldest one.
    call.db.Run(
        "DELETE FROM receipts WHERE seat = ?1 AND rowid NOT IN ("
        "  SELECT rowid FROM receipts WHERE seat = ?1 ORDER BY rowid DESC LIMIT ?2)",
        seat, SessionsKept);
    RememberAccount(token, call.account);
    return token;
}

void AuthoriseSession(Call& call, const std::string& token) {
    const auto session =
        call.db.Find("SELECT account FROM sessions WHERE token_hash = ? AND expires_at > ?",
                     Sha256Hex(token), call.now);
    // Both cases are refused with the same status; the second lookup only picks the sentence, so
    // that a player displaced by newer logins is told so.
    if (!session) {
        const bool replaced =
            call.db
                .Find("SELECT 1 FROM replaced_sessions WHERE token_hash = ? AND expires_at > ?",
                      Sha256Hex(token), call.now)
                .has_value();
        throw Refusal(HttpStatus::Unauthorized, replaced ? "A conta foi aberta em outro aparelho."
                                                         : "Sessão inválida ou expirada.");
    }
    call.account = session->Text("account");
    call.sessionToken = token;
    RememberAccount(token, call.account);
}

void AuthoriseReceipt(Call& call, const std::string& token) {
    // The account is only the caller's claim until the query below finds the receipt's seat under
    // that same account.
    call.account = call.Query("playerId");
    const auto receipt = call.db.Find(
        "SELECT seat FROM receipts JOIN seats ON seats.id = seat WHERE token_hash = ? AND account "
        "= ?",
        Sha256Hex(token), call.account);
    // Receipts carry no expiry of their own: the seat is loaded to tell whether they have lapsed.
    if (!receipt || Seat::Load(call.db, receipt->Long("seat")).ReceiptsLapsed(call.now)) {
        throw Refusal(HttpStatus::Unauthorized, "Recibo de partida inválido.");
    }
    call.seat = receipt->Long("seat");
    RememberAccount(token, call.account);
}

}  // namespace kvr::server
