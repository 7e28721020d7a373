// Plays a match and cuts what each side may see of it into the segments that the server streams.
#pragma once

#include <memory>
#include <vector>

#include "contract/replay.h"
#include "sim/content/team_build.h"
#include "sim/engine/match.h"
#include "sim/engine/playout.h"
#include "sim/engine/replay_recorder.h"

namespace kvr::server {

inline constexpr int SegmentTicks = 150;

class MatchRecording {
public:
    // A match still undecided at the tick limit is a draw.
    MatchRecording(const MatchTicket& ticket, const std::vector<TeamSide>& viewers,
                   int tickLimit = PlayoutTickLimit);

    bool Finished() const;

    // Plays the next stretch and gives one segment for each viewer, in their order. Every segment
    // stands alone; only the last carries the outcome and the summaries.
    std::vector<Replay> NextSegments();

    const Match& Played() const { return *match; }

private:
    struct Viewer {
        TeamSide side;
        ReplayRecorder recorder;
    };

    std::unique_ptr<Match> match;
    std::vector<Viewer> viewers;
    int tickLimit;
};

// Every segment of a match as one side receives it.
std::vector<Replay> RecordMatch(const MatchTicket& ticket, TeamSide viewer,
                                int tickLimit = PlayoutTickLimit);

}  // namespace kvr::server
