/*
 * Holds the device's guest account in memory, loaded from the preferences on first use and
 * repaired or created when the id is absent or the codename is not valid. The server credential
 * takes a separate path through the secure store, and is never kept in the account object.
 * ChavePorSlotQa gives the credential, the profile and the privacy records their key names, so a
 * QA run with its own slot sees its own copies. ApagarAposExclusao drives the wipe across the
 * other stores in a fixed order.
 */
#include "client/core/stores/conta_local_store.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "base/crypto.h"
#include "base/error.h"
#include "base/text.h"
#include "client/core/stores/avatar_local_store.h"
#include "client/core/stores/perfil_store.h"
#include "client/core/stores/privacy_store.h"
#include "client/core/stores/progression_system.h"
#include "platform/app/process.h"
#include "platform/io/credential_store.h"
#include "platform/io/preferences.h"

namespace kvr {
namespace {

constexpr const char* IdKey = "kvr.account.localId";
constexpr const char* CodenameKey = "kvr.account.codinome";
constexpr const char* OnboardingKey = "kvr.onboarding.version";

constexpr std::size_t ShortIdLength = 8;
constexpr int MaxSlotLength = 12;

// Empty means not loaded yet, which is what AssegurarInicializada tests.
std::optional<ContaDto>& Account() {
    static std::optional<ContaDto> atual;
    return atual;
}

// A dot is refused because it separates the base key from the slot: "run_1" passes, "a.b" does
// not.
bool IsSlotName(std::string_view name) {
    const auto allowed = [](char32_t c) { return IsLetterOrDigit(c) || c == U'_' || c == U'-'; };
    return !name.empty() && Utf16Length(name) <= MaxSlotLength &&
           std::ranges::all_of(ToUtf32(name), allowed);
}

// An older version kept the credential among the preferences, under the same key. That copy goes
// only once the secure store has been seen to hold the credential.
void Protect(const std::string& key, std::string_view credential, const char* unconfirmed) {
    CredentialStore::Write(key, credential);
    if (CredentialStore::Read(key) != credential) throw StateError(unconfirmed);
    // When a new credential is being set, this also removes an older one that was never moved.
    Preferences::DeleteKey(key);
    Preferences::Save();
}

}  // namespace

void ContaLocalStore::Inicializar() {
    ContaDto conta{.AccountId = Preferences::GetString(IdKey),
                   .Codinome = Preferences::GetString(CodenameKey)};
    if (conta.AccountId.empty()) {
        conta.AccountId = RandomId();
        Preferences::SetString(IdKey, conta.AccountId);
    }
    // The id must be settled by now, because the temporary codename is made from it.
    if (ContaRules::ValidarCodinome(conta.Codinome) != ProblemaDeCodinome::Nenhum) {
        conta.Codinome = ContaRules::CodinomeTemporario(conta.AccountId);
        Preferences::SetString(CodenameKey, conta.Codinome);
    }
    Account() = std::move(conta);
    AvatarLocalStore::Invalidar();
    Preferences::Save();
}

void ContaLocalStore::AssegurarInicializada() {
    if (!Account()) Inicializar();
}

ContaDto& ContaLocalStore::InMemory() {
    AssegurarInicializada();
    return *Account();
}

std::string ContaLocalStore::IdCurto() {
    const std::string& id = Atual().AccountId;
    // The min keeps substr in range for ids shorter than eight characters, which come back whole.
    // "0011aabbccddeeff" gives "CCDDEEFF".
    return ToUpper(id.substr(id.size() - std::min(id.size(), ShortIdLength)));
}

ProblemaDeCodinome ContaLocalStore::Renomear(std::string_view codinome) {
    // A refused name returns before the account is even loaded, so neither memory nor the
    // preferences change.
    const ProblemaDeCodinome problema = ContaRules::ValidarCodinome(codinome);
    if (problema != ProblemaDeCodinome::Nenhum) return problema;
    AssegurarInicializada();
    Account()->Codinome = ContaRules::NormalizarCodinome(codinome);
    Preferences::SetString(CodenameKey, Account()->Codinome);
    Preferences::Save();
    return problema;
}

bool ContaLocalStore::PrecisaOnboarding() {
    return Preferences::GetInt(OnboardingKey) <= 0;
}

void ContaLocalStore::ConcluirOnboarding() {
    Preferences::SetInt(OnboardingKey, 1);
    Preferences::Save();
}

const Texture* ContaLocalStore::Avatar() {
    return AvatarLocalStore::Textura();
}

// The secure store is asked first. Only when it has nothing is the copy in the preferences looked
// up, moved over by Protect and returned.
std::string ContaLocalStore::CredencialServidor() {
    const std::string key = ChaveDeCredencialServidor();
    if (std::string credential = CredentialStore::Read(key); !credential.empty()) return credential;

    std::string plain = Preferences::GetString(key);
    if (plain.empty()) {
        // "None" opens a new account, whose credential must then have somewhere to go.
        CredentialStore::Probe();
    } else {
        Protect(key, plain, "A migração da credencial segura não foi confirmada.");
    }
    return plain;
}

void ContaLocalStore::DefinirCredencialServidor(std::string_view token) {
    // An empty token leaves the present credential alone; removing it is the work of
    // ApagarAposExclusao.
    if (token.empty()) return;
    Protect(ChaveDeCredencialServidor(), token,
            "A gravação da credencial segura não foi confirmada.");
}

std::string ContaLocalStore::ChaveDeCredencialServidor() {
    return ChavePorSlotQa("kvr.account.serverResumeToken");
}

// With "-qa-capture-suffix=run1", "kvr.perfil" becomes "kvr.perfil.run1". A slot name that
// IsSlotName refuses is ignored, and the plain key is used.
std::string ContaLocalStore::ChavePorSlotQa(std::string_view baseKey) {
    const std::optional<std::string> slot = Process::ArgumentValue("-qa-capture-suffix=");
    return slot && IsSlotName(*slot) ? fmt::format("{}.{}", baseKey, *slot) : std::string(baseKey);
}

void ContaLocalStore::ApagarAposExclusao() {
    CredentialStore::Delete(ChaveDeCredencialServidor());
    // Both copies must go: CredencialServidor would otherwise find the one in the preferences and
    // move it back into the secure store.
    Preferences::DeleteKey(ChaveDeCredencialServidor());
    if (ProblemaDeAvatar problema; !AvatarLocalStore::Remover(problema)) {
        throw IoError(
            fmt::format("Não foi possível remover o avatar local: {}", ToString(problema)));
    }
    for (const char* key : {IdKey, CodenameKey, OnboardingKey}) Preferences::DeleteKey(key);
    // PerfilStore does not save its deletions; the Save inside ProgressionSystem::Clear writes
    // them out together with the keys deleted above.
    PerfilStore::ApagarAposExclusao();
    ProgressionSystem::Clear();
    PrivacyStore::Forget();
    // Last, so that a wipe cut short is offered again at the next launch.
    PrivacyStore::CompleteDeletion();
    Reset();
}

// Drops only the memory copy, so the next access loads the account from the preferences again, or
// makes a new one after a wipe.
void ContaLocalStore::Reset() {
    Account().reset();
}

}  // namespace kvr
