/*
 * Follows a profile through its local record, its upload and its replacement by a server copy. The
 * store counts local revisions; ConfirmarEnvio ties one of them to an account and a server
 * version, and Alterado() tells whether something newer is waiting. To reach the loading code,
 * tests plant a record in the preferences and restart the stores.
 */
#include "client/core/stores/perfil_store.h"

#include "base/encoding.h"
#include "contract/perfil_codec.h"
#include "platform/io/preferences.h"
#include "tests/client/core/stores/stores_test.h"

namespace kvr {
namespace {

class ProfileStore : public test::StoresTest {
protected:
    static void Synchronised() {
        PerfilStore::Atual();
        PerfilStore::ConfirmarEnvio("account", 4, PerfilStore::RevisaoLocal());
    }

    static void RestartWithRecord(const std::string& record) {
        Preferences::SetString("kvr.perfil", record);
        // Saved before the restart, so that the next Atual() loads this record.
        Preferences::Save();
        test::RestartStores();
    }
};

TEST_F(ProfileStore, AFreshInstallSeedsEveryLane) {
    const auto perfil = PerfilStore::Atual();
    ASSERT_EQ(perfil->Equipe.size(), 5u);
    const std::string jungler = Starter("Jungle");
    EXPECT_EQ(perfil->Equipe[1],
              (EscolhaDeRotaDto{"Jungle", jungler, PerfilDto::IdPadrao(jungler), "padrão"}));
    // The seeds count as a first local edit, so they still await an upload.
    EXPECT_EQ(PerfilStore::RevisaoLocal(), 1);
    EXPECT_TRUE(PerfilStore::Alterado());
    EXPECT_FALSE(PerfilStore::GarantirElencoDesbloqueado()) << "the seeds are the starters";
}

TEST_F(ProfileStore, ASoundRecordLoadsWithoutAWrite) {
    PerfilStore::Atual()->DoutrinaDeEquipe = "mine";
    PerfilStore::Salvar();
    Synchronised();
    test::RestartStores();

    EXPECT_EQ(PerfilStore::Atual()->DoutrinaDeEquipe, "mine");
    // Revisions start from 0 in each run, so 0 here means that loading saved nothing.
    EXPECT_EQ(PerfilStore::RevisaoLocal(), 0);
    EXPECT_FALSE(PerfilStore::Alterado());
    EXPECT_EQ(PerfilStore::VersaoSincronizada(), 4);
}

TEST_F(ProfileStore, AnOldRecordIsRewrittenAtOnce) {
    RestartWithRecord(ToBase64(PerfilCodec::SerializarLegadoV1(*PerfilStore::Atual())));
    PerfilStore::Atual();
    EXPECT_EQ(PerfilCodec::VersaoDosDados(FromBase64(Preferences::GetString("kvr.perfil")).value()),
              PerfilCodec::VersaoAtual);
    EXPECT_TRUE(Logged("build_migration_completed source=local"));
}

TEST_F(ProfileStore, AnUnreadableRecordIsUntiedFromTheAccount) {
    for (const char* record : {"not base64!", "AAAAAAAA", ""}) {
        // Synchronised anew each round, so the cleared account and version 0 can only come from
        // the failed load.
        Synchronised();
        RestartWithRecord(record);
        EXPECT_EQ(PerfilStore::Atual()->Equipe.size(), 5u) << record;
        EXPECT_EQ(PerfilStore::ContaSincronizada(), "") << record;
        EXPECT_EQ(PerfilStore::VersaoSincronizada(), 0) << record;
    }
}

TEST_F(ProfileStore, AnEditDuringAnUploadStaysChanged) {
    PerfilStore::Atual();
    const int sent = PerfilStore::RevisaoLocal();
    // Revision 1 was sent and this save makes 2; confirming 1 must not mark 2 as uploaded.
    PerfilStore::Salvar();
    PerfilStore::ConfirmarEnvio("account", 1, sent);
    EXPECT_TRUE(PerfilStore::Alterado());
}

TEST_F(ProfileStore, AServerCopyStaysChangedOnlyWhenItHadToBeMended) {
    const auto held = PerfilStore::Atual();
    PerfilDto remote = *held;
    remote.DoutrinaDeEquipe = "theirs";
    // The negative version is kept as 0.
    PerfilStore::DefinirDoServidor(remote, "account", -3);
    EXPECT_FALSE(PerfilStore::Alterado());
    EXPECT_EQ(PerfilStore::VersaoSincronizada(), 0);
    EXPECT_EQ(PerfilStore::Atual()->DoutrinaDeEquipe, "theirs");
    EXPECT_EQ(held->DoutrinaDeEquipe, "") << "a screen keeps its own object";

    // Mid's second operator is not hired, so the starter takes the lane; the profile then differs
    // from the server's copy and counts as changed.
    remote.Rota("Mid")->Operador = Hirable("Mid");
    remote.MigrarBuildIds();
    PerfilStore::DefinirDoServidor(remote, "account", 2);
    EXPECT_TRUE(PerfilStore::Alterado());
    EXPECT_EQ(PerfilStore::Atual()->Rota("Mid")->Operador, Starter("Mid"));
    EXPECT_TRUE(Logged("operador sem contrato removido da rota Mid."));
}

TEST_F(ProfileStore, AProfileThatDoesNotFitLeavesTheRecordAlone) {
    const auto perfil = PerfilStore::Atual();
    const std::string record = Preferences::GetString("kvr.perfil");
    perfil->DoutrinaDeEquipe = std::string(500, 'x');
    // A save that fails leaves the last good record and one logged error.
    EXPECT_FALSE(PerfilStore::Salvar());
    EXPECT_EQ(Preferences::GetString("kvr.perfil"), record);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace kvr
