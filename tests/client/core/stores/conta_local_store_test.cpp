/*
 * Checks the account record, the keys that separate QA slots, and the wipe that follows an
 * account's deletion. The tests set start-up arguments or plant stored values, call the stores,
 * and in places restart them so that what is read next comes from disk. The slot is taken from the
 * arguments when a key is built, so it can change in the middle of a test.
 */
#include "client/core/stores/conta_local_store.h"

#include <filesystem>

#include "base/error.h"
#include "client/core/stores/avatar_local_store.h"
#include "client/core/stores/perfil_store.h"
#include "client/core/stores/privacy_store.h"
#include "client/core/stores/progression_system.h"
#include "platform/app/process.h"
#include "platform/io/files.h"
#include "platform/io/preferences.h"
#include "tests/client/core/stores/stores_test.h"

namespace kvr {
namespace {

using Account = test::StoresTest;

TEST_F(Account, IsMadeOnceAndKeepsAValidCodename) {
    const ContaDto first = ContaLocalStore::Atual();
    EXPECT_THAT(first.AccountId, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(first.Codinome, "KVR-" + ContaLocalStore::IdCurto().substr(4));

    // Outer spaces go and inner runs shrink to one; the refused name after it must leave this one
    // in place.
    EXPECT_EQ(ContaLocalStore::Renomear("  Zé   do Aço "), ProblemaDeCodinome::Nenhum);
    EXPECT_EQ(ContaLocalStore::Renomear("oi!"), ProblemaDeCodinome::CaractereInvalido);
    test::RestartStores();
    EXPECT_EQ(ContaLocalStore::Atual().AccountId, first.AccountId);
    EXPECT_EQ(ContaLocalStore::Atual().Codinome, "Zé do Aço");

    // A stored name that breaks the rules gives way to the generated one, not to the last good
    // one.
    Preferences::SetString("kvr.account.codinome", "ab");
    ContaLocalStore::Inicializar();
    EXPECT_EQ(ContaLocalStore::Atual().Codinome, first.Codinome);
}

TEST_F(Account, OnlyAPlainSlotNameChangesAKey) {
    // The limit counts characters, not bytes: ten ç and "-1" are 12 characters in 22 bytes and
    // pass, while thirteenchars has 13 and leaves the key bare.
    const std::pair<std::string, const char*> cases[] = {{"run_2", "key.run_2"},
                                                         {"çççççççççç-1", "key.çççççççççç-1"},
                                                         {"", "key"},
                                                         {"thirteenchars", "key"},
                                                         {"../a", "key"}};
    for (const auto& [slot, key] : cases) {
        // The switch is matched in any letter case and its first occurrence decides: a refused
        // name does not fall through to b.
        Process::Facts().arguments = {"game", "-QA-capture-suffix=" + slot, "-qa-capture-suffix=b"};
        EXPECT_EQ(ContaLocalStore::ChavePorSlotQa("key"), key);
    }
}

TEST_F(Account, EachSlotHasItsOwnConsentCredentialAndProfile) {
    PrivacyStore::Accept("adult");
    ContaLocalStore::DefinirCredencialServidor("secret");
    PerfilStore::ConfirmarEnvio("account", 1, 0);
    EXPECT_TRUE(PrivacyStore::Accepted() && PrivacyStore::IsAdult());

    Process::Facts().arguments.push_back("-qa-capture-suffix=s1");
    EXPECT_FALSE(PrivacyStore::Accepted());
    EXPECT_EQ(ContaLocalStore::CredencialServidor(), "");
    EXPECT_EQ(PerfilStore::ContaSincronizada(), "");
    EXPECT_THAT(AvatarLocalStore::CaminhoPersistido(),
                testing::EndsWith("/conta/kvr-avatar_s1-" + ContaLocalStore::IdCurto() + ".image"));

    // The version of the accepted terms is what counts, so a stored value alone is no consent.
    Preferences::SetString("kvr.privacy.terms.s1", "2025-01-01");
    EXPECT_FALSE(PrivacyStore::Accepted()) << "older terms";
}

TEST_F(Account, APlainCredentialMovesToTheSecureStoreOrElseStays) {
    const std::string key = ContaLocalStore::ChaveDeCredencialServidor();
    Preferences::SetString(key, "legacy");
    // A file where the secure store needs its folder makes the move fail; the plain value must
    // survive that, being the last copy.
    WriteFileAtomically(dataFolder / "credentials", AsBytes("in the way"));
    EXPECT_THROW(ContaLocalStore::CredencialServidor(), IoError);
    EXPECT_TRUE(Preferences::HasKey(key));

    RemoveFile(dataFolder / "credentials");
    EXPECT_EQ(ContaLocalStore::CredencialServidor(), "legacy");
    test::RestartStores();
    EXPECT_FALSE(Preferences::HasKey(key));
    ContaLocalStore::DefinirCredencialServidor("");
    EXPECT_EQ(ContaLocalStore::CredencialServidor(), "legacy");
}

TEST_F(Account, AWipeThatFailsStaysOwedAndCanBeRunAgain) {
    const std::string id = ContaLocalStore::Atual().AccountId;
    ContaLocalStore::ConcluirOnboarding();
    ContaLocalStore::DefinirCredencialServidor("secret");
    ProgressionSystem::RegisterMatch(0, 0, 0, true);
    PerfilStore::DefinirDoServidor({}, "account", 1);
    PrivacyStore::Accept("adult");
    PrivacyStore::MarkDeletionPending();
    const std::string avatar = AvatarLocalStore::CaminhoPersistido();
    // A folder in the picture's place makes the wipe throw.
    std::filesystem::create_directories(avatar);

    EXPECT_THROW(ContaLocalStore::ApagarAposExclusao(), IoError);
    test::RestartStores();
    // The pending mark outlasts both the failed run and a restart, so the wipe can be tried again.
    EXPECT_TRUE(PrivacyStore::DeletionPending());

    std::filesystem::remove(avatar);
    ContaLocalStore::ApagarAposExclusao();
    // Read before Atual() below, which makes a new account.
    const Bytes preferences = ReadFile(dataFolder / "preferences.json").value();
    EXPECT_FALSE(Contains(AsText(preferences), "kvr.")) << AsText(preferences);
    EXPECT_EQ(ContaLocalStore::CredencialServidor(), "");
    EXPECT_NE(ContaLocalStore::Atual().AccountId, id);
    EXPECT_TRUE(ContaLocalStore::PrecisaOnboarding());
}

}  // namespace
}  // namespace kvr
