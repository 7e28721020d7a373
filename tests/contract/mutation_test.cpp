// Every reader, fed damaged input, gives a value or a DataError. Anything else fails the test:
// another exception here, and a stray access or an allocation past 64 MiB under the sanitizers.
#include "tests/support/mutation.h"

#include <gtest/gtest.h>

#include "contract/catalogo_codec.h"
#include "contract/map_codec.h"
#include "contract/perfil_codec.h"
#include "contract/replay_codec.h"
#include "contract/replay_configuracao.h"
#include "tests/contract/samples.h"

// Under the address sanitizer a request this large ends the run with a report, where it would
// otherwise be granted quietly, or take the machine's memory while a false count is filled.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() {
    return "max_allocation_size_mb=64:allocator_may_return_null=0";
}

namespace kvr::test {
namespace {

constexpr int Rounds = 5000;

// `read` answers whether it accepted the input.
void Survive(const Bytes& valid, bool (*read)(ByteView)) {
    ASSERT_TRUE(read(valid));
    const int accepted = FeedDamaged(valid, read, Rounds);
    // Otherwise the mutations would not be reaching past the first checks, or any check at all.
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, Rounds);
}

TEST(Mutation, Catalogue) {
    Survive(CatalogoCodec::Serializar(SampleCatalogue()), [](ByteView bytes) {
        CatalogoCodec::Desserializar(bytes);
        return true;
    });
}

TEST(Mutation, Replay) {
    Survive(ReplayCodec::Serializar(SampleReplay()), [](ByteView bytes) {
        ReplayCodec::Desserializar(bytes);
        return true;
    });
}

TEST(Mutation, Profile) {
    PerfilDto sample = SampleProfile();
    for (const Bytes& record :
         {PerfilCodec::Serializar(sample), PerfilCodec::SerializarLegadoV1(sample)}) {
        Survive(record, [](ByteView bytes) {
            PerfilDto perfil;
            if (!PerfilCodec::TentarDesserializar(bytes, perfil)) return false;
            const bool canonical = PerfilCodec::EhRepresentacaoCanonica(bytes, perfil);
            perfil.MigrarBuildIds();
            EXPECT_FALSE(perfil.MigrarBuildIds());
            return canonical;
        });
    }
}

TEST(Mutation, Map) {
    Survive(ToBytes(SampleMap()),
            [](ByteView bytes) { return !MapCodec::Ler(AsText(bytes)).Id.empty(); });
}

TEST(Mutation, ReplayConfiguration) {
    Survive(ToBytes("cfg1|d=top-vanguarda|td=autonomia|m=a,b|p=0|g=minuto|v=15"),
            [](ByteView bytes) { return ReplayConfiguracaoCodec::Ler(AsText(bytes)).has_value(); });
}

}  // namespace
}  // namespace kvr::test
