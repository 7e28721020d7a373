// The moments of a finished match that are worth a second look, from one team's point of view.
#pragma once

#include <set>
#include <span>
#include <vector>

#include "contract/replay.h"

namespace kvr {

class ReplayReview {
public:
    // Raises ArgumentError unless the team is 0 or 1.
    ReplayReview(const Replay& data, int ownTime);

    std::span<const ReplayEvento> Momentos() const { return moments; }

    // -1 and null when there are no moments.
    int Indice() const { return index; }
    const ReplayEvento* Momento() const;

    bool PodeAnterior() const { return index > 0; }
    bool PodeProximo() const { return index + 1 < std::ssize(moments); }

    // Where to start watching: a little before the moment.
    int TiqueInicial() const;

    // The own hero that the moment is about, or -1.
    int OperadorId() const;

    // False, changing nothing, when there is no such moment.
    bool Selecionar(int indice);
    bool Anterior() { return Selecionar(index - 1); }
    bool Proximo() { return Selecionar(index + 1); }

private:
    std::set<int> ownOperators;
    std::vector<ReplayEvento> moments;
    int ticksPerSecond;
    int index = -1;
};

}  // namespace kvr
