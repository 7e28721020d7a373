/*
 * Opens guest sessions, keeps one versioned profile per account and deletes accounts by code. A
 * credential made here identifies the guest: OpenSession finds the account by its hash, or creates
 * one, and hands the credential back for the next time. A profile is checked in two steps, by
 * CheckSavedProfile on the body alone and then by SaveProfile, which raises any fault found only
 * after its version check. Deletion needs no session, just the code derived from the credential.
 */
#include "server/accounts.h"

#include "base/crypto.h"
#include "base/encoding.h"
#include "base/text.h"
#include "contract/conta.h"
#include "contract/perfil_codec.h"
#include "server/http/share_keys.h"
#include "server/progression.h"
#include "server/tokens.h"

namespace kvr::server {
namespace {

constexpr std::size_t MaxTermsVersionLength = 32;

// Absent and empty fields look the same to the caller.
std::string OptionalText(const Call& call, const std::string& key) {
    return call.body.Has(key) ? call.body.Text(key) : "";
}

std::string FreeShortCode(Database& db) {
    // Players read these out to each other, so there is no 0, O, 1 or I.
    constexpr std::string_view Alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    constexpr std::size_t Length = 6;
    std::string code;
    do {
        code.clear();
        // The alphabet has 32 characters, which divides 256 evenly, so each is equally likely;
        // another length would favour the first ones. Byte 37, for example, gives 37 % 32 = 5, an
        // F.
        for (const std::uint8_t byte : RandomBytes(Length))
            code += Alphabet[byte % Alphabet.size()];
    } while (db.Find("SELECT 1 FROM accounts WHERE short_code = ?", code));
    return code;
}

AccountId CreateAccount(Database& db, const std::string& credential) {
    AccountId id = "guest_" + RandomId();
    // Only hashes of the credential and of its deletion code are stored here. The code can still
    // be shown again at each session, because it is derived from the credential that the client
    // presents.
    db.Run(
        "INSERT INTO accounts (id, credential_hash, deletion_hash, codename, short_code) "
        "VALUES (?, ?, ?, ?, ?)",
        id, Sha256Hex(credential), Sha256Hex(ContaRules::CodigoDeExclusao(credential)),
        ContaRules::CodinomeTemporario(id), FreeShortCode(db));
    return id;
}

struct Consent {
    std::string terms;
    std::string band;
};

Consent ReadConsent(const Call& call) {
    Consent consent{OptionalText(call, "termsVersion"), OptionalText(call, "ageBand")};
    // Both fields may be empty, but a band that is given must be one of the two known ones.
    if (consent.terms.size() > MaxTermsVersionLength ||
        (consent.band != "adult" && consent.band != "16-17" && consent.band != "")) {
        throw Refusal(HttpStatus::BadRequest, "Versão dos termos ou faixa etária inválida.");
    }
    return consent;
}

// The client refuses any other record, so storing one would lock the player out of the profile.
bool IsCanonicalProfile(std::string_view base64) {
    const std::optional<Bytes> record = FromBase64(base64);
    PerfilDto perfil;
    // The order matters: the record is read only if the Base64 decoded, and compared only once
    // perfil has been filled from it.
    return record && PerfilCodec::TentarDesserializar(*record, perfil) &&
           PerfilCodec::EhRepresentacaoCanonica(*record, perfil);
}

// Made after the world is let go: a profile's Base64 is the largest text that the server answers.
Reply ProfileReply(int version, std::string data) {
    return Reply::Later([version, data = std::move(data)] {
        return Json::Object({{"version", version}, {"profileData", data}});
    });
}

}  // namespace

Reply OpenSession(const Call& call) {
    std::string credential = OptionalText(call, "resumeToken");
    const Consent consent = ReadConsent(call);
    const auto known =
        call.db.Find("SELECT id FROM accounts WHERE credential_hash = ?", Sha256Hex(credential));
    // Last of what may refuse, so that a refused request spends none of the allowance.
    if (!known) {
        // An unknown resumeToken also lands here and is replaced by a new secret, not adopted. The
        // caller must have set newAccounts, which is null by default.
        if (!call.newAccounts->Take(call.now)) {
            throw Refusal(HttpStatus::TooManyRequests,
                          "Muitas contas novas de uma vez. Tente novamente em instantes.");
        }
        credential = NewSecret();
    }
    const AccountId account = known ? known->Text("id") : CreateAccount(call.db, credential);
    // Written at every session, not just the first: a call without ageBand sets adult to false, as
    // "16-17" does.
    call.db.Run("UPDATE accounts SET terms_version = ?, adult = ? WHERE id = ?", consent.terms,
                consent.band == "adult", account);
    RememberAccount(credential, account);

    return Json::Object({{"playerId", account},
                         {"accessToken", IssueSessionToken(call, account)},
                         {"expiresAt", IsoTime(call.now + SessionLifetimeMs)},
                         {"resumeToken", credential},
                         {"deletionCode", ContaRules::CodigoDeExclusao(credential)},
                         {"progression", ProgressionJson(call, account)}});
}

Reply ReadProfile(const Call& call) {
    const auto profile = call.db.Find("SELECT * FROM profiles WHERE account = ?", call.account);
    // Version 0 with empty data stands for no profile yet, and is the baseVersion that a first
    // save must send.
    return ProfileReply(profile ? profile->Int("version") : 0,
                        profile ? profile->Text("data") : "");
}

// Returns the refusal instead of throwing it, so that SaveProfile can raise it in its turn as
// faultInBody.
std::optional<Refusal> CheckSavedProfile(const JsonBody& body) {
    std::string_view data;
    try {
        data = body.Text("profileData");
    } catch (const Refusal&) {
        return std::nullopt;  // SaveProfile refuses it in its own order
    }
    if (IsCanonicalProfile(data)) return std::nullopt;
    return Refusal(HttpStatus::BadRequest,
                   "O perfil enviado falhou na verificação de integridade.");
}

Reply SaveProfile(const Call& call) {
    const int baseVersion = call.body.Int("baseVersion");
    const std::string& data = call.body.Text("profileData");
    const auto stored =
        call.db.Find("SELECT version FROM profiles WHERE account = ?", call.account);
    // Guards against overwriting another device's save: if two devices both hold version 3, the
    // first to save stores 4 and the second, still sending 3, is refused.
    if (baseVersion != (stored ? stored->Int("version") : 0)) {
        throw Refusal(HttpStatus::Conflict, "A equipe foi alterada em outro aparelho.");
    }
    if (call.faultInBody) throw *call.faultInBody;
    call.db.Run("REPLACE INTO profiles VALUES (?, ?, ?)", call.account, baseVersion + 1, data);
    return ProfileReply(baseVersion + 1, data);
}

Reply DeleteAccount(const Call& call) {
    const std::string hash = Sha256Hex(ToUpper(call.body.Text("code")));
    if (!call.body.Flag("confirm")) throw Refusal(HttpStatus::BadRequest, "Confirme a exclusão.");

    // RETURNING makes the delete answer with a row only if an account had this code. The hash is
    // then kept, so that repeating the request is confirmed again instead of being answered as
    // unknown.
    if (call.db.Find("DELETE FROM accounts WHERE deletion_hash = ? RETURNING id", hash)) {
        call.db.Run("INSERT INTO deleted_accounts VALUES (?)", hash);
        call.db.ScrubOnCommit();
    } else if (!call.db.Find("SELECT 1 FROM deleted_accounts WHERE deletion_hash = ?", hash)) {
        throw Refusal(HttpStatus::NotFound, "Código de exclusão desconhecido.");
    }
    return Reply::Done();
}

}  // namespace kvr::server
