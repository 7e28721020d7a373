// A match's events sorted into short lists as they arrive, so that no question about them has to
// walk the whole match.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "contract/replay.h"

namespace kvr {

// Every query gives the events up to and including a tick, oldest first and in their recorded order
// within a tick. The spans last until the index next changes.
class ReplayEventIndex {
public:
    using Events = std::span<const ReplayEvento>;

    static constexpr int WholeMatch = std::numeric_limits<int>::max();

    ReplayEventIndex();

    // Names the match for whoever remembers something about it: an address can come again.
    std::uint64_t Serial() const { return serial; }

    // Catches up with a list in tick order that has only grown since the last call.
    void Extend(Events all);

    // Forgets the events from that tick on, before the list is changed there.
    void DropFrom(int tick);

    Events OfType(ReplayEventoTipo type, int until = WholeMatch) const;
    Events ByActor(ReplayEventoTipo type, int actorId, int until = WholeMatch) const;

    // Kills, fallen structures and taken objectives.
    Events Headlines(int until = WholeMatch) const;
    // The headlines, and the intentions between them.
    Events Story(int until = WholeMatch) const;

    // Every actor of a kill, once.
    std::vector<int> Killers() const;

    int Count(ReplayEventoTipo type, int actorId, int until = WholeMatch) const;
    int Deaths(int heroId, int until = WholeMatch) const;

private:
    using List = std::vector<ReplayEvento>;

    void Add(const ReplayEvento& event);

    std::uint64_t serial;
    std::size_t indexed = 0;
    std::map<ReplayEventoTipo, List> byType;
    std::map<std::pair<ReplayEventoTipo, int>, List> byActor;
    std::map<int, List> deaths;
    List headlines;
    List story;
};

}  // namespace kvr
