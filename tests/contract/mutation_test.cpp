// Every reader, fed damaged input, gives a value or a DataError. Anything else fails the test:
// another exception here, and a stray access or an allocation past 64 MiB under the sanitizers.
#include <random>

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

void Mutate(Bytes& bytes, std::mt19937& random) {
    static const Bytes Hostile[] = {Hex("FFFFFF7F"), Hex("00000080"), Hex("FFFFFFFFFFFF"),
                                    Hex("00000000"), ToBytes("\\u"),  ToBytes("[{\"")};
    const auto place = bytes.begin() + static_cast<std::ptrdiff_t>(random() % bytes.size());
    const Bytes& patch = Hostile[random() % std::size(Hostile)];
    switch (random() % 5) {
        case 0: *place ^= static_cast<std::uint8_t>(1 << random() % 8); break;
        case 1: *place = static_cast<std::uint8_t>(random()); break;
        case 2: bytes.erase(place); break;
        case 3: bytes.insert(place, patch.begin(), patch.end()); break;
        default:
            std::copy_n(patch.begin(), std::min(std::ssize(patch), bytes.end() - place), place);
    }
}

// `read` answers whether it accepted the input.
void Survive(const Bytes& valid, bool (*read)(ByteView)) {
    ASSERT_TRUE(read(valid));
    int accepted = 0;
    // By value, so that the sanitizer sees a read past the end.
    const auto feed = [&](Bytes input) { RefusalOf([&] { accepted += read(input); }); };

    for (auto end = valid.begin(); end != valid.end(); ++end) feed({valid.begin(), end});

    accepted = 0;
    std::mt19937 random(2026);
    for (int round = 0; round < Rounds; ++round) {
        Bytes input = valid;
        for (int edits = 0; edits <= round % 4; ++edits) Mutate(input, random);
        feed(input);
    }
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
