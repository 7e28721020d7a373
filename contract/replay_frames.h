// The three blocks of a replay file that hold its frames. Each sends only what changed.
#pragma once

#include <vector>

#include "base/bytes.h"
#include "contract/replay.h"

namespace kvr::replay_frames {

// Position, health, level and flags. `stateBudget` is how many unit states the file may still
// expand to: a six-byte frame copies the whole unit table, so its size alone bounds nothing.
std::vector<ReplayQuadro> LerQuadros(ByteReader& in, std::size_t& stateBudget);
void WriteFrames(ByteWriter& out, const std::vector<ReplayQuadro>& frames);

// Sixteen bits of a unit's state that seldom change, sent in a block of their own.
struct Track {
    std::uint16_t (*get)(const ReplayEstado&);
    void (*set)(ReplayEstado&, std::uint16_t);
};

extern const Track Vitals;      // Carga and Xp
extern const Track Conditions;  // Estados

struct TrackRecord {
    struct Entry {
        int unit = 0;
        std::uint16_t value = 0;
    };

    int tick = 0;
    std::vector<Entry> entries;
};

// `end` is the declared end of the block.
std::vector<TrackRecord> ReadTrack(ByteReader& in, std::size_t end);
void WriteTrack(ByteWriter& out, const Track& track, const std::vector<ReplayQuadro>& frames);

// Gives every state the latest value sent for its unit at or before its frame.
void FoldTrack(const Track& track, const std::vector<TrackRecord>& records,
               std::vector<ReplayQuadro>& frames);

}  // namespace kvr::replay_frames
