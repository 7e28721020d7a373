/*
 * Holds a replay, whole or still arriving in segments, and keeps the state at one playback
 * position ready to read. Advance and SeekForQa move the position; RebuildFrames then fills
 * current and next from the frames on either side of it, and the interpolating queries blend the
 * two. Append merges a segment into the sorted frames and events, then brings the event index, the
 * appearances and the two tables up to date. Everything rests on frames and events being in tick
 * order, which the constructor sets up and each merge restores.
 */
#include "client/match-ui/replay/replay_playback.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <tuple>

#include "base/error.h"
#include "base/numbers.h"

namespace kvr {
namespace {

constexpr int DefaultSegmentSeconds = 5;
constexpr int BufferSeconds = 2;

bool IsHero(const ReplayUnidade& unit) {
    return unit.Tipo == "Hero";
}

// Appends records and puts the list in tick order, held ones first within a tick. Returns where the
// ticks that the new records touch begin; an orderly stream leaves everything before that alone.
template <class Record>
std::size_t MergeByTick(std::vector<Record>& held, std::vector<Record> added) {
    if (added.empty()) return held.size();
    // The earliest tick is searched for, as a segment need not be sorted. With 10, 20, 30 held and
    // 35, 25 added, it is 25, so only the records from index 2 on are sorted again.
    const int earliest = std::ranges::min_element(added, {}, &Record::Tique)->Tique;
    const auto first = std::ranges::lower_bound(held, earliest, {}, &Record::Tique) - held.begin();
    std::ranges::move(added, std::back_inserter(held));
    std::ranges::stable_sort(held.begin() + first, held.end(), {}, &Record::Tique);
    return static_cast<std::size_t>(first);
}

template <class T>
T Blend(T from, T to, float t) {
    // The difference is taken in 64 bits so that two distant values cannot overflow. From 100 to
    // 80 at 0.25 gives 95.
    const float difference = static_cast<float>(std::int64_t{to} - from);
    return static_cast<T>(RoundToInt(static_cast<float>(from) + difference * t));
}

}  // namespace

// The initialiser of streamComplete reads the member replay, not the moved-from parameter, so
// replay must stay declared before it. A replay that already has an outcome is complete even when
// streaming is asked for.
ReplayPlayback::ReplayPlayback(Replay data, bool streaming)
    : replay(std::move(data)), streamComplete(!streaming || !replay.Desfecho.empty()) {
    if (!replay.TemDesfechoFinal()) replay.ResumoDaPartida.clear();
    // Everything here searches by tick, so a disorderly file must not get past this point.
    std::ranges::stable_sort(replay.Quadros, {}, &ReplayQuadro::Tique);
    std::ranges::stable_sort(replay.Eventos, {}, &ReplayEvento::Tique);
    AddToCast(replay.Elenco);
    IndexFramesFrom(0);
    events.Extend(replay.Eventos);
    RebuildFrames();
}

// At server tick 600, with no segment length and 20 ticks a second, this gives 600 - 100 - 40 =
// 460. Early in a match the result can be negative.
int ReplayPlayback::BufferedClockOrigin(int serverTick, int segmentTicks, int ticksPerSecond) {
    const double second = std::max(1, ticksPerSecond);
    const double segment = segmentTicks > 0 ? segmentTicks : DefaultSegmentSeconds * second;
    return TruncateToInt(serverTick - segment - BufferSeconds * second);
}

int ReplayPlayback::Tick() const {
    return FloorToInt(tick);
}

bool ReplayPlayback::Finished() const {
    return streamComplete && (replay.DuracaoTiques < 1 || Tick() >= replay.DuracaoTiques);
}

int ReplayPlayback::TeamKills(int team, int until) const {
    int kills = 0;
    for (const int actorId : events.Killers()) {
        // The side is looked up on each call, so a cast entry replaced by a later segment also
        // applies to the actor's earlier kills.
        if (TeamOf(actorId) == team) kills += events.Count(ReplayEventoTipo::Abate, actorId, until);
    }
    return kills;
}

void ReplayPlayback::Advance(float unscaledDeltaTime) {
    if (Finished() || replay.Quadros.empty()) return;
    const float step =
        std::max(unscaledDeltaTime, 0.0f) * static_cast<float>(replay.TiquesPorSegundo);
    // While streaming, the position waits at the end of the received data until Append extends it.
    tick = std::min(tick + step, static_cast<float>(AvailableUntilTick()));
    // Between frames only the fraction changes, so the tables are refilled just when another frame
    // is reached.
    if (FramesReached() != framesReached) RebuildFrames();
}

bool ReplayPlayback::TryReview(int targetTick) {
    if (streamComplete) SeekForQa(targetTick);
    return streamComplete;
}

void ReplayPlayback::SeekForQa(int targetTick) {
    tick = static_cast<float>(Clamp(targetTick, 0, replay.DuracaoTiques));
    RebuildFrames();
}

void ReplayPlayback::Append(Replay segment) {
    if (segment.TiquesPorSegundo != replay.TiquesPorSegundo ||
        segment.TiquesPorQuadro != replay.TiquesPorQuadro) {
        throw StateError("Segmento usa relógio incompatível.");
    }
    AddToCast(segment.Elenco);
    if (replay.Elenco.empty()) replay.Elenco = std::move(segment.Elenco);
    // True on the first Append only, and passed to both merges.
    const bool whole = !std::exchange(merged, true);
    MergeFrames(std::move(segment.Quadros), whole);
    MergeEvents(std::move(segment.Eventos), whole);
    // A segment that ends earlier must not pull the end back behind the position.
    replay.DuracaoTiques = std::max(replay.DuracaoTiques, segment.DuracaoTiques);

    if (!segment.Desfecho.empty()) {
        if (!segment.TemDesfechoFinal()) segment.ResumoDaPartida.clear();
        replay.Desfecho = std::move(segment.Desfecho);
        replay.ResumoDaEquipe = std::move(segment.ResumoDaEquipe);
        replay.ResumoDaPartida = std::move(segment.ResumoDaPartida);
        streamComplete = true;
    }
    ++revision;
    // Needed although the position has not moved: the frame that was last, and so its own
    // successor, may now have a real one.
    RebuildFrames();
}

const ReplayEstado* ReplayPlayback::TryLastState(int id) const {
    if (const ReplayEstado* const state = TryState(id)) return state;
    const auto found = appearances.find(id);
    if (found == appearances.end()) return nullptr;
    // Finds the first appearance that starts after the current frame; the one before it is the
    // latest to have started.
    const auto later =
        std::ranges::lower_bound(found->second, framesReached, {}, &Appearance::firstFrame);
    if (later == found->second.begin()) return nullptr;

    // Not in the current frame, so that appearance has ended.
    const std::vector<ReplayEstado>& states = replay.Quadros[std::prev(later)->lastFrame].Unidades;
    // Searched from the back, so that a unit listed twice in a frame gives the same record as
    // IdTable, where the later one wins.
    return &*std::ranges::find(states.rbegin(), states.rend(), id, &ReplayEstado::Id);
}

std::optional<ReplayEstado> ReplayPlayback::TryInterpolatedState(int id) const {
    const ReplayEstado* const from = current.Find(id);
    if (!from) return std::nullopt;
    const ReplayEstado* const to = next.Find(id);
    if (!to) return *from;

    const float t = FrameFraction();
    // Fields that are not blended below come from the nearer frame, switching to the next one
    // halfway.
    ReplayEstado state = t >= 0.5f ? *to : *from;
    state.X = Blend(from->X, to->X, t);
    state.Y = Blend(from->Y, to->Y, t);
    state.Hp = Blend(from->Hp, to->Hp, t);
    state.MaxHp = Blend(from->MaxHp, to->MaxHp, t);
    state.Escudo = Blend(from->Escudo, to->Escudo, t);
    return state;
}

std::optional<Vec2> ReplayPlayback::TryInterpolatedPosition(int id) const {
    const ReplayEstado* const from = current.Find(id);
    if (!from) return std::nullopt;
    Vec2 steps(from->X, from->Y);
    if (const ReplayEstado* const to = next.Find(id)) {
        steps += (Vec2(to->X, to->Y) - steps) * FrameFraction();
    }
    return steps / static_cast<float>(ReplayEstado::StepsPerMapUnit);
}

// How far the position lies between the current frame and the next.
float ReplayPlayback::FrameFraction() const {
    const auto fromTick = static_cast<float>(replay.Quadros[framesReached - 1].Tique);
    const auto toTick = static_cast<float>(NextQuadro().Tique);
    // On the last frame both ticks are equal, and the early answer avoids dividing by a zero span.
    // Callers have found the unit in current first, so framesReached is at least 1.
    return toTick <= fromTick ? 1 : InverseLerp(fromTick, toTick, tick);
}

std::optional<ReplayEstado> ReplayPlayback::TryOwnReviewState(int id, int ownTeam) const {
    const ReplayUnidade* const unit = TryUnit(id);
    if ((ownTeam != 0 && ownTeam != 1) || !streamComplete || !unit || unit->Time != ownTeam ||
        !IsHero(*unit)) {
        return std::nullopt;
    }
    if (const auto state = TryInterpolatedState(id)) return state;
    const ReplayEstado* const last = TryLastState(id);
    return last ? std::optional(*last) : std::nullopt;
}

int ReplayPlayback::TeamOf(int actorId) const {
    if (actorId == ReplayEvento::WholeTeam1) return 0;
    if (actorId == ReplayEvento::WholeTeam2) return 1;
    const ReplayUnidade* const actor = TryUnit(actorId);
    return static_cast<int>(actor ? SideOf(*actor) : TeamSide::Neutral);
}

void ReplayPlayback::AddToCast(std::span<const ReplayUnidade> cast) {
    bool heroesChanged = false;
    for (const ReplayUnidade& unit : cast) {
        const ReplayUnidade* const known = heroes.Find(unit.Id);
        // A known hero counts as changed when any of its data differs, including when it stops
        // being a hero.
        heroesChanged |= known ? *known != unit : IsHero(unit);
        units.Put(unit);
    }
    if (!heroesChanged) return;
    heroes.Clear();
    // Refilled from units rather than patched, which drops units that are no longer heroes and
    // keeps the order of the cast.
    for (const ReplayUnidade& unit : units.All()) {
        if (IsHero(unit)) heroes.Put(unit);
    }
}

void ReplayPlayback::MergeFrames(std::vector<ReplayQuadro> frames, bool whole) {
    std::vector<ReplayQuadro>& held = replay.Quadros;
    const std::size_t indexed = held.size();
    const std::size_t touched = MergeByTick(held, std::move(frames));
    const std::size_t first = whole ? 0 : touched;
    // The stable merge puts held frames first within a tick, and unique keeps the first, so a held
    // frame wins over a new one.
    held.erase(std::unique(
                   held.begin() + static_cast<std::ptrdiff_t>(first), held.end(),
                   [](const ReplayQuadro& a, const ReplayQuadro& b) { return a.Tique == b.Tique; }),
               held.end());

    // Appearances store frame indices, which shift when frames are inserted or removed among the
    // held ones. Then they are built again from zero; a segment that only adds to the end is
    // indexed alone.
    if (first < indexed) appearances.clear();
    IndexFramesFrom(first < indexed ? 0 : indexed);
}

void ReplayPlayback::MergeEvents(std::vector<ReplayEvento> added, bool whole) {
    if (added.empty() && !whole) return;
    std::vector<ReplayEvento>& held = replay.Eventos;
    const std::size_t touched = MergeByTick(held, std::move(added));
    if (held.empty()) return;
    const auto first = static_cast<std::ptrdiff_t>(whole ? 0 : touched);
    // The index is cut at the first tick that may change, which leaves its count of events equal
    // to first, just where Extend must resume.
    events.DropFrom(held.begin()[first].Tique);
    std::set<std::tuple<int, ReplayEventoTipo, int, int, std::string>> seen;
    const auto repeated = [&](const ReplayEvento& e) {
        // The tick is part of the key, so events before first cannot match and need not be put in
        // the set.
        return !seen.emplace(e.Tique, e.Tipo, e.AtorId, e.AlvoId, e.Rotulo).second;
    };
    held.erase(std::remove_if(held.begin() + first, held.end(), repeated), held.end());
    events.Extend(held);
}

void ReplayPlayback::IndexFramesFrom(std::size_t first) {
    for (std::size_t frame = first; frame < replay.Quadros.size(); ++frame) {
        for (const ReplayEstado& state : replay.Quadros[frame].Unidades) {
            std::vector<Appearance>& list = appearances[state.Id];
            // A gap starts a new appearance: a unit in frames 0, 1, 2 and 5 gets 0 to 2 and 5 to
            // 5. Being listed twice in one frame starts none.
            if (list.empty() || list.back().lastFrame + 1 < frame)
                list.push_back({.firstFrame = frame});
            list.back().lastFrame = frame;
        }
    }
}

// Counts the frames at or before the position. With frames at ticks 0, 10 and 20 and a position of
// 12.5 it is 2: frame 1 is current, frame 2 is next, and the fraction is 0.25.
std::size_t ReplayPlayback::FramesReached() const {
    const auto later = std::ranges::upper_bound(replay.Quadros, Tick(), {}, &ReplayQuadro::Tique);
    return static_cast<std::size_t>(later - replay.Quadros.begin());
}

// The last frame is its own successor.
const ReplayQuadro& ReplayPlayback::NextQuadro() const {
    return replay.Quadros[std::min(framesReached, replay.Quadros.size() - 1)];
}

void ReplayPlayback::RebuildFrames() {
    framesReached = FramesReached();
    current.Clear();
    next.Clear();
    // Before the first frame both tables stay empty, so lookups find no unit and no frame at index
    // -1 is read.
    if (framesReached == 0) return;
    for (const ReplayEstado& state : replay.Quadros[framesReached - 1].Unidades) current.Put(state);
    for (const ReplayEstado& state : NextQuadro().Unidades) next.Put(state);
}

}  // namespace kvr
