/*
 * Reads any text as a map and drops the result, since only an escaping exception matters.
 */
#include "contract/map_codec.h"
#include "tests/contract/samples.h"
#include "tests/fuzz/fuzz.h"

namespace kvr::test {

std::vector<Bytes> Seeds() {
    return {ToBytes(SampleMap())};
}

void Fuzz(ByteView input) {
    MapCodec::Ler(AsText(input));
}

}  // namespace kvr::test
