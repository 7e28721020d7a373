/*
 * Plays one match to its end on first use and afterwards serves both sides' streams from memory.
 * The constructor drains the recording, so readers find finished data, and Stream builds a new
 * playback on each call, which a test may advance without disturbing the others.
 */
#include "tests/client/match-ui/recorded_match.h"

#include <algorithm>

namespace kvr::test {

const RecordedMatch& RecordedMatch::Get() {
    static const RecordedMatch match;
    return match;
}

MatchTicket RecordedMatch::Ticket() {
    using enum HeroRole;
    std::vector<OperatorBuild> builds;
    for (const HeroRole role : {Top, Mid, Bot, Support, Jungle}) {
        builds.push_back({.Role = role,
                          .TacticalModuleIds = {"sensor-predacao", "turbina-rotacao"},
                          .PersonalityPhases = {{.Trigger = PersonalityPhaseTrigger::AtMinute,
                                                 .Threshold = 2,
                                                 .Personality = {.Aggression = 80}}}});
    }
    return {.Seed = 7, .Team1 = TeamBuild(builds), .Team2 = TeamBuild(builds)};
}

RecordedMatch::RecordedMatch() : recording(Ticket(), {TeamSide::Team1, TeamSide::Team2}) {
    while (!recording.Finished()) {
        std::vector<Replay> next = recording.NextSegments();
        for (const int side : {0, 1}) segments[side].push_back(std::move(next[side]));
    }
}

ReplayPlayback RecordedMatch::Stream(TeamSide side, std::size_t segmentCount) const {
    const std::vector<Replay>& all = segments[SideIndex(side)];
    ReplayPlayback playback(all.front(), true);
    // Starts at 1 because the constructor above took the front segment, so a segmentCount of 0
    // still yields that one.
    for (std::size_t i = 1; i < std::min(segmentCount, all.size()); ++i) playback.Append(all[i]);
    return playback;
}

}  // namespace kvr::test
