/*
 * Reads bytes as a replay, writes it, reads it again and compares the two. Both sides are
 * normalised first, because a round trip may change the count of ignored blocks and the order of
 * units in a frame.
 */
#include <algorithm>

#include "contract/replay_codec.h"
#include "tests/contract/samples.h"
#include "tests/fuzz/fuzz.h"

namespace kvr::test {
namespace {

// Without what the writer does not keep.
Replay Normalised(Replay replay) {
    replay.BlocosIgnorados = 0;
    for (ReplayQuadro& frame : replay.Quadros) {
        std::ranges::sort(frame.Unidades, {}, &ReplayEstado::Id);
    }
    return replay;
}

}  // namespace

std::vector<Bytes> Seeds() {
    return {ReplayCodec::Serializar(SampleReplay())};
}

void Fuzz(ByteView input) {
    const Replay replay = ReplayCodec::Desserializar(input);
    const auto& frames = replay.Quadros;
    // Looks for a frame whose tick is not below the next one's. Ticks 1, 2, 2 are therefore not
    // rising, and such a replay is not written.
    const bool rising = std::ranges::adjacent_find(frames, std::ranges::greater_equal(),
                                                   &ReplayQuadro::Tique) == frames.end();
    if (!rising) return;
    const Replay again = ReplayCodec::Desserializar(ReplayCodec::Serializar(replay));
    Require(Normalised(again) == Normalised(replay), "a replay survives being written");
}

}  // namespace kvr::test
