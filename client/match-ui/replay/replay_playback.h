// The timeline of the replay on screen: what is true at the playback position.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "client/match-ui/replay/event_index.h"
#include "client/match-ui/replay/id_table.h"
#include "contract/replay.h"
#include "platform/math/vec2.h"
#include "sim/engine/enums.h"

namespace kvr {

// A number that names no side counts as the first team.
constexpr TeamSide SideOf(const ReplayUnidade& unit) {
    return unit.Time == 1 || unit.Time == 2 ? static_cast<TeamSide>(unit.Time) : TeamSide::Team1;
}

// Pointers and spans that it hands out last until the next Advance, seek or Append.
class ReplayPlayback {
public:
    // With `streaming`, more segments are expected until one carries an outcome.
    ReplayPlayback(Replay replay, bool streaming);

    // Where the live clock starts: a segment and two seconds behind the server.
    static int BufferedClockOrigin(int serverTick, int segmentTicks, int ticksPerSecond);

    const Replay& Data() const { return replay; }
    const ReplayEventIndex& Events() const { return events; }

    // For caches: no two playbacks share a serial, and the revision grows with every Append.
    std::uint64_t Serial() const { return events.Serial(); }
    int Revision() const { return revision; }

    int Tick() const;
    float PositionTicks() const { return tick; }
    int AvailableUntilTick() const { return replay.DuracaoTiques; }
    bool StreamComplete() const { return streamComplete; }
    bool Finished() const;
    bool EventVisible(const ReplayEvento& e) const { return e.Tique <= Tick(); }

    // At least 1, whatever the file says.
    int TicksPerSecond() const { return replay.TiquesPorSegundo > 1 ? replay.TiquesPorSegundo : 1; }

    // The side that an event's actor stands for; neutral for one that the cast lacks.
    int TeamOf(int actorId) const;

    // The kills that a side's units have made up to a tick.
    int TeamKills(int team, int until = ReplayEventIndex::WholeMatch) const;

    // Never backwards, and never past the data received.
    void Advance(float unscaledDeltaTime);

    // Refuses while the match is still streaming.
    bool TryReview(int targetTick);
    void SeekForQa(int targetTick);
    void SeekToEndForQa() { SeekForQa(replay.DuracaoTiques); }

    // Frames and events already held win over the segment's. Raises StateError, changing nothing,
    // when the segment runs on another clock.
    void Append(Replay segment);

    // The cast of every segment so far, and the current frame as recorded.
    std::span<const ReplayUnidade> Units() const { return units.All(); }
    std::span<const ReplayUnidade> Heroes() const { return heroes.All(); }
    std::span<const ReplayEstado> CurrentStates() const { return current.All(); }

    const ReplayUnidade* TryUnit(int id) const { return units.Find(id); }
    const ReplayEstado* TryState(int id) const { return current.Find(id); }

    // From the latest frame, up to the current one, that shows the unit.
    const ReplayEstado* TryLastState(int id) const;

    // Blended between the current frame and the next.
    std::optional<ReplayEstado> TryInterpolatedState(int id) const;

    // Its blended place in map units, without the rounding that would make a walk stutter.
    std::optional<Vec2> TryInterpolatedPosition(int id) const;

    // One of the viewer's own heroes, even when absent from the frame; only in a complete replay.
    std::optional<ReplayEstado> TryOwnReviewState(int id, int ownTeam) const;

private:
    // Consecutive frames that show one unit.
    struct Appearance {
        std::size_t firstFrame = 0;
        std::size_t lastFrame = 0;
    };

    void AddToCast(std::span<const ReplayUnidade> cast);
    // With `whole`, the records already held are also cut to one a tick or a key, which the first
    // merge does for whatever repeats inside the first replay.
    void MergeFrames(std::vector<ReplayQuadro> frames, bool whole);
    void MergeEvents(std::vector<ReplayEvento> added, bool whole);
    void IndexFramesFrom(std::size_t first);
    std::size_t FramesReached() const;
    const ReplayQuadro& NextQuadro() const;
    float FrameFraction() const;
    void RebuildFrames();

    Replay replay;
    ReplayEventIndex events;
    int revision = 0;
    bool streamComplete;
    bool merged = false;
    float tick = 0;
    std::size_t framesReached = 0;  // the last of them is the current frame

    IdTable<ReplayUnidade> units;
    IdTable<ReplayUnidade> heroes;
    IdTable<ReplayEstado> current;
    IdTable<ReplayEstado> next;

    // Finds a last known state without replaying the frames, so that a seek costs the same
    // anywhere.
    std::unordered_map<int, std::vector<Appearance>> appearances;
};

}  // namespace kvr
