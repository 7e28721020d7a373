// One real match, played once for the whole suite, and what the server streams of it to each side.
#pragma once

#include <vector>

#include "client/match-ui/replay/replay_playback.h"
#include "server/match_recording.h"

namespace kvr::test {

class RecordedMatch {
public:
    static const RecordedMatch& Get();

    // Every operator has tactical modules, and a phase that begins in the second minute.
    static MatchTicket Ticket();

    // As it ended.
    const Match& Played() const { return recording.Played(); }

    // The first segments appended one by one, or all of them; at tick 0.
    ReplayPlayback Stream(TeamSide side, std::size_t segmentCount = SIZE_MAX) const;

private:
    RecordedMatch();

    server::MatchRecording recording;
    std::vector<Replay> segments[2];
};

}  // namespace kvr::test
