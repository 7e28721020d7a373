// Creates the ten heroes of a match from the teams' builds and the seed.
#pragma once

namespace kvr {

class Match;
class TeamBuild;

// A missing build, or anything that a build leaves open, is drawn or taken from the role's
// defaults.
void BuildHeroes(Match& match, const TeamBuild* time1, const TeamBuild* time2);

}  // namespace kvr
