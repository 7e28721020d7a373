/*
 * Reads text as a replay configuration and requires that an accepted one reads back equal once
 * written.
 */
#include "contract/replay_configuracao.h"
#include "tests/fuzz/fuzz.h"

namespace kvr::test {

std::vector<Bytes> Seeds() {
    return {ToBytes("cfg1|d=top-vanguarda|td=autonomia|m=a,b|p=0|g=minuto|v=15"),
            ToBytes("cfg1|d=a|td=b|m=|p=-1|g=|v=0")};
}

void Fuzz(ByteView input) {
    const auto read = ReplayConfiguracaoCodec::Ler(AsText(input));
    // Refused text gives an empty result, which ends the run without a failure.
    if (!read) return;
    Require(ReplayConfiguracaoCodec::Ler(ReplayConfiguracaoCodec::Serializar(*read)) == read,
            "a configuration survives being written");
}

}  // namespace kvr::test
