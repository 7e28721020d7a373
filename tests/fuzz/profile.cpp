/*
 * Reads bytes as a profile, migrates its build ids, writes its team as text, then saves it. The
 * saved bytes must be readable and canonical.
 */
#include "contract/perfil_codec.h"
#include "contract/time_codec.h"
#include "tests/contract/samples.h"
#include "tests/fuzz/fuzz.h"

namespace kvr::test {

std::vector<Bytes> Seeds() {
    PerfilDto twins = SampleProfile();
    // A copy of the first build, so that the migration meets two separate builds with equal
    // contents.
    twins.Builds.push_back(std::make_shared<BuildSalvaDto>(*twins.Builds[0]));
    return {PerfilCodec::SerializarLegadoV1(twins), PerfilCodec::Serializar(twins)};
}

void Fuzz(ByteView input) {
    PerfilDto perfil;
    if (!PerfilCodec::TentarDesserializar(input, perfil)) return;
    // The answer is dropped, because accepted input need not be canonical; only the saved form
    // must be.
    PerfilCodec::EhRepresentacaoCanonica(input, perfil);
    perfil.MigrarBuildIds();
    Require(!perfil.MigrarBuildIds(), "one migration is enough");
    TimeCodec::Gravar(perfil.Resolver());

    const Bytes saved = PerfilCodec::Serializar(perfil);
    PerfilDto again;
    Require(PerfilCodec::TentarDesserializar(saved, again), "a saved profile can be read");
    Require(PerfilCodec::EhRepresentacaoCanonica(saved, again), "a saved profile is canonical");
}

}  // namespace kvr::test
