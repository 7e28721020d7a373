/*
 * Keeps copies of a match's events in several lists, by type, by actor, by victim and by
 * importance, and answers queries by binary search on the tick. Extend feeds new events through
 * Add; DropFrom cuts every list at a tick so that Extend can refill them from a changed source.
 */
#include "client/match-ui/replay/event_index.h"

#include <algorithm>

namespace kvr {
namespace {

using Events = ReplayEventIndex::Events;

std::uint64_t NextSerial() {
    static std::uint64_t last = 0;
    return ++last;
}

// The upper bound takes in events on the tick itself: for ticks 3, 5, 5, 9 and a limit of 5, the
// first three.
Events Until(Events list, int tick) {
    return {list.begin(), std::ranges::upper_bound(list, tick, {}, &ReplayEvento::Tique)};
}

template <class Lists>
Events Until(const Lists& lists, const typename Lists::key_type& key, int tick) {
    // A plain find, so asking about an unknown key adds no empty list and yields an empty span.
    const auto found = lists.find(key);
    return found == lists.end() ? Events() : Until(found->second, tick);
}

// Returns how many events went.
std::size_t CutFrom(std::vector<ReplayEvento>& list, int tick) {
    const std::size_t before = list.size();
    list.erase(std::ranges::lower_bound(list, tick, {}, &ReplayEvento::Tique), list.end());
    return before - list.size();
}

}  // namespace

ReplayEventIndex::ReplayEventIndex() : serial(NextSerial()) {}

void ReplayEventIndex::Extend(Events all) {
    for (; indexed < all.size(); ++indexed) Add(all[indexed]);
}

void ReplayEventIndex::DropFrom(int tick) {
    // Only this map counts towards indexed, because each event sits in exactly one of its lists;
    // the others hold further copies.
    for (auto& [type, list] : byType) indexed -= CutFrom(list, tick);
    for (auto& [key, list] : byActor) CutFrom(list, tick);
    for (auto& [hero, list] : deaths) CutFrom(list, tick);
    CutFrom(headlines, tick);
    CutFrom(story, tick);
}

Events ReplayEventIndex::OfType(ReplayEventoTipo type, int until) const {
    return Until(byType, type, until);
}

Events ReplayEventIndex::ByActor(ReplayEventoTipo type, int actorId, int until) const {
    return Until(byActor, {type, actorId}, until);
}

Events ReplayEventIndex::Headlines(int until) const {
    return Until(headlines, until);
}

Events ReplayEventIndex::Story(int until) const {
    return Until(story, until);
}

// The map's keys are unique and sorted, so each id comes once, in rising order.
std::vector<int> ReplayEventIndex::Killers() const {
    std::vector<int> killers;
    for (const auto& [key, list] : byActor) {
        if (key.first == ReplayEventoTipo::Abate) killers.push_back(key.second);
    }
    return killers;
}

int ReplayEventIndex::Count(ReplayEventoTipo type, int actorId, int until) const {
    return static_cast<int>(ByActor(type, actorId, until).size());
}

int ReplayEventIndex::Deaths(int heroId, int until) const {
    return static_cast<int>(Until(deaths, heroId, until).size());
}

// Must be called in tick order, since every list is searched by tick. A kill lands in four lists:
// its type, its actor, the headlines and the story.
void ReplayEventIndex::Add(const ReplayEvento& event) {
    using enum ReplayEventoTipo;
    const ReplayEventoTipo type = event.Tipo;
    byType[type].push_back(event);
    byActor[{type, event.AtorId}].push_back(event);
    // Filed under the target, unlike byActor, which files the same event under its actor.
    if (type == Morte) deaths[event.AlvoId].push_back(event);

    const bool headline = type == Abate || type == Estrutura || type == Objetivo;
    if (headline) headlines.push_back(event);
    if (headline || type == Intencao) story.push_back(event);
}

}  // namespace kvr
