#include "server/tokens.h"

#include "base/crypto.h"
#include "base/encoding.h"

namespace kvr::server {

std::string NewSecret() {
    constexpr std::size_t SecretBytes = 32;
    return ToHex(RandomBytes(SecretBytes));
}

std::string IssueSessionToken(const Context& context, const AccountId& account) {
    context.db.Run("DELETE FROM sessions WHERE account = ? AND expires_at <= ?", account,
                   context.now);
    std::string token = NewSecret();
    context.db.Run("INSERT INTO sessions VALUES (?, ?, ?)", Sha256Hex(token), account,
                   context.now + SessionLifetimeMs);
    return token;
}

std::string IssueReceiptToken(const Context& context, SeatId seat) {
    std::string token = NewSecret();
    context.db.Run("INSERT INTO receipts VALUES (?, ?)", Sha256Hex(token), seat);
    return token;
}

void AuthoriseSession(Call& call, const std::string& token) {
    const auto session =
        call.db.Find("SELECT account FROM sessions WHERE token_hash = ? AND expires_at > ?",
                     Sha256Hex(token), call.now);
    if (!session) throw Refusal(HttpStatus::Unauthorized, "Sessão inválida ou expirada.");
    call.account = session->Text("account");
}

void AuthoriseReceipt(Call& call, const std::string& token) {
    call.account = call.Query("playerId");
    const auto receipt = call.db.Find(
        "SELECT seat FROM receipts JOIN seats ON seats.id = seat WHERE token_hash = ? AND account "
        "= ?",
        Sha256Hex(token), call.account);
    if (!receipt) throw Refusal(HttpStatus::Unauthorized, "Recibo de partida inválido.");
    call.seat = receipt->Long("seat");
}

}  // namespace kvr::server
