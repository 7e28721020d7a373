/*
 * Reduces a replay's events to the moments of one team and keeps a cursor on one of them. The
 * constructor does all the filtering: it collects the team's hero ids, keeps the events in range
 * that concern them, sorts by tick, then lets PhaseWatch drop configurations that change no phase.
 * Afterwards the moments stay fixed and Selecionar moves the index, which the other queries read.
 */
#include "client/match-ui/replay/replay_review.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "base/error.h"
#include "contract/replay_configuracao.h"

namespace kvr {
namespace {

// Being 64-bit, it widens the subtraction in TiqueInicial, so a large tick rate cannot overflow
// there.
constexpr std::int64_t LeadInSeconds = 3;

// An id that the cast also lists as something else is not trusted.
std::set<int> OwnHeroes(const Replay& data, int ownTime) {
    const auto isOwnHero = [&](const ReplayUnidade& unit) {
        return unit.Id >= 0 && unit.Time == ownTime && unit.Tipo == "Hero";
    };
    std::set<int> ids;
    for (const ReplayUnidade& unit : data.Elenco) {
        if (isOwnHero(unit)) ids.insert(unit.Id);
    }
    // This needs a second pass: an id may be listed as an own hero first and as something else
    // later, or the other way round.
    for (const ReplayUnidade& unit : data.Elenco) {
        if (!isOwnHero(unit)) ids.erase(unit.Id);
    }
    return ids;
}

// The hero that an event is about.
int SubjectOf(const ReplayEvento& event) {
    // A kill belongs to its actor and a death to its target. Nobody is negative, so it is never in
    // the set from OwnHeroes.
    switch (event.Tipo) {
        case ReplayEventoTipo::Abate:
        case ReplayEventoTipo::Configuracao: return event.AtorId;
        case ReplayEventoTipo::Morte: return event.AlvoId;
        default: return ReplayEvento::Nobody;
    }
}

// Follows the heroes' configurations, to tell when a phase is entered, changed or left.
class PhaseWatch {
public:
    bool PhaseChanges(const ReplayEvento& event) {
        // A configuration at tick 0 is not remembered, so the hero's next one is compared with an
        // empty text outside any phase.
        if (event.Tique == 0) return false;
        const auto now = ReplayConfiguracaoCodec::Ler(event.Rotulo);
        if (!now) return false;

        Seen& last = seen[event.AtorId];
        const Seen current{ReplayConfiguracaoCodec::Serializar(*now), now->FaseIndice >= 0};
        // Going from phase -1 to 0, from 0 to 1 or from 0 to -1 counts; a new text with -1 on both
        // sides does not. The state is stored either way, so events must arrive in tick order.
        const bool changes = current.text != last.text && (current.inPhase || last.inPhase);
        last = current;
        return changes;
    }

private:
    struct Seen {
        std::string text;
        bool inPhase = false;
    };

    std::map<int, Seen> seen;
};

}  // namespace

ReplayReview::ReplayReview(const Replay& data, int ownTime)
    : ownOperators(OwnHeroes(data, ownTime)), ticksPerSecond(std::max(1, data.TiquesPorSegundo)) {
    if (ownTime != 0 && ownTime != 1) throw ArgumentError("ownTime deve ser 0 ou 1.");

    using enum ReplayEventoTipo;
    std::vector<ReplayEvento> candidates;
    for (const ReplayEvento& event : data.Eventos) {
        if (event.Tique < 0 || event.Tique > std::max(0, data.DuracaoTiques)) continue;
        // Structures and objectives are kept whichever team they belong to.
        const bool collective = event.Tipo == Estrutura || event.Tipo == Objetivo;
        if (collective || ownOperators.contains(SubjectOf(event))) candidates.push_back(event);
    }
    // Stable, so events of the same tick keep their recorded order.
    std::ranges::stable_sort(candidates, {}, &ReplayEvento::Tique);

    PhaseWatch watch;
    for (ReplayEvento& event : candidates) {
        // The watch sees configurations only, and reads the event before it is moved away.
        if (event.Tipo != Configuracao || watch.PhaseChanges(event)) {
            moments.push_back(std::move(event));
        }
    }
    // With no moments this is refused and the index stays -1.
    Selecionar(0);
}

const ReplayEvento* ReplayReview::Momento() const {
    return index < 0 ? nullptr : &moments[index];
}

int ReplayReview::TiqueInicial() const {
    if (!Momento()) return 0;
    // At 30 ticks a second, a moment at tick 100 starts at 10, and one at tick 60 gives -30, which
    // becomes 0.
    const std::int64_t start = Momento()->Tique - LeadInSeconds * ticksPerSecond;
    return start > 0 ? static_cast<int>(start) : 0;
}

int ReplayReview::OperadorId() const {
    return Momento() ? SubjectOf(*Momento()) : ReplayEvento::Nobody;
}

bool ReplayReview::Selecionar(int indice) {
    if (indice < 0 || indice >= std::ssize(moments)) return false;
    index = indice;
    return true;
}

}  // namespace kvr
