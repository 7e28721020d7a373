// Who is credited and paid when a unit dies: kills, assists, experience and gold.
#pragma once

namespace kvr {

class Match;
class Unit;

// For a hero only.
void CreditKill(Match& match, Unit& victim);

void AwardXp(const Match& match, const Unit& dead);
void AwardGold(const Match& match, const Unit& dead);

}  // namespace kvr
