// Shows a match as the game does, without its menus and displays: for tests and benchmarks.
#pragma once

#include <memory>
#include <optional>

#include "client/match-ui/replay/replay_playback.h"
#include "client/presentation/bridge/view_bridge.h"
#include "client/presentation/world/battlefield.h"
#include "sim/engine/match.h"

namespace kvr::test {

class BattleViewer final : public Component {
public:
    // On a new object, with an audio director.
    static BattleViewer& Create();

    // It plays with the frames; one that has no outcome yet waits for more segments.
    void Watch(Replay replay, TeamSide side = TeamSide::Team1);
    // It takes one step in each frame.
    void Play(std::unique_ptr<Match> local);
    void Clear();

    void Update() override;

    std::unique_ptr<Match> match;
    std::optional<ReplayPlayback> playback;
    Battlefield battlefield;
    ViewBridge bridge;
    float speed = 1;  // of a replay; 0 also holds a local match still

private:
    void Build(TeamSide side);
};

// All ten heroes are kept alive and fighting in the middle of the map, where the minions meet.
class TeamFight {
public:
    static constexpr int Seed = 11;

    // A match in which the first waves have just met.
    static std::unique_ptr<Match> Prepare();
    // Before each step.
    static void Hold(Match& match);

    // A replay whose first frame is the start of the fight.
    static Replay Record(int seconds, TeamSide side = TeamSide::Team1);
};

}  // namespace kvr::test
