// The binary form of a replay. Every streamed segment is a whole file of this format.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "contract/replay.h"

namespace kvr {

class ReplayCodec {
public:
    // Throws DataError on a foreign, newer or damaged file; nothing partial is returned.
    static Replay Desserializar(std::span<const std::uint8_t> bytes);

    // Frames go in rising tick order, each naming a unit at most once. They are delta-coded from an
    // empty table, so the file stands alone; the order of the units within a frame is not kept.
    // Throws DataError for a summary that the reader would refuse.
    static std::vector<std::uint8_t> Serializar(const Replay& replay);
};

}  // namespace kvr
