/*
 * Builds a match from the ticket's seed, passing both teams by address.
 */
#include "sim/content/team_build.h"
#include "sim/engine/match.h"

namespace kvr {

std::unique_ptr<Match> MatchTicket::Criar(int ticksPerSecond) const {
    return std::make_unique<Match>(ticksPerSecond, Seed, &Team1, &Team2);
}

}  // namespace kvr
