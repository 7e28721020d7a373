// Sends a column of minions from each base down each lane at a fixed period.
#pragma once

namespace kvr {

class Match;
struct Terrain;

class MinionWaves {
public:
    void MaybeSpawnWave(Match& match, const Terrain& terrain);

private:
    int waveNumber = 0;
    int nextWaveTick = 30;
};

}  // namespace kvr
