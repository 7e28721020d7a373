/*
 * Fixes the geometry of a match from a map definition and two pits worked out beforehand. Only
 * Team 1's side is stated; Team 2's bases, fountains and spawns are its reflection, which keeps
 * the sides even.
 */
#include "sim/engine/map_spec.h"

#include <array>
#include <utility>

#include "base/numbers.h"
#include "contract/map_definition.h"

namespace kvr {
namespace {

constexpr int SpawnSlots = 5;

// From this navigation version on the heroes stand in a row; before it, in a ring.
constexpr int RowSpawnVersion = 3;

constexpr std::array<SimVec2, SpawnSlots> RingOffsets{
    SimVec2::FromInts(-2, -1), SimVec2::FromInts(0, -2), SimVec2::FromInts(2, -1),
    SimVec2::FromInts(-1, 2), SimVec2::FromInts(1, 2)};

// Slots 0 to 4 give -3, -1.5, 0, 1.5 and 3 along x and the opposite along y, a row square to the
// line between the bases.
SimVec2 RowOffset(int slot) {
    const Fix along = Fix::Ratio(15 * slot - 30, 10);
    return {along, -along};
}

}  // namespace

// Members initialise in the order the struct declares them, so Team1Base must stay declared ahead
// of those derived from it.
MapSpec::MapSpec(std::string id, int navigationVersion, int navigationCellSize,
                 Fix navigationClearance, Fix size, int baseInset, SimVec2 baronPit,
                 SimVec2 dragonPit)
    : Id(std::move(id)),
      NavigationVersion(navigationVersion),
      NavigationCellSize(navigationCellSize),
      NavigationClearance(navigationClearance),
      Size(size),
      Team1Base(SimVec2::FromInts(baseInset, baseInset)),
      Team2Base(MirrorAcross(size, Team1Base)),
      Team1Fountain(Team1Base),
      Team2Fountain(Team2Base),
      BaronPit(baronPit),
      DragonPit(dragonPit) {}

MapSpec MapSpec::FromDefinition(const MapDefinition& def, SimVec2 objetivoA, SimVec2 objetivoB) {
    MapSpec map(def.Id, def.NavegacaoVersao, def.Celula, Fix::Ratio(def.FolgaX100, 100),
                Fix::FromInt(def.Tamanho), def.RecuoBase, objetivoA, objetivoB);
    // Without a fountain of its own, a team keeps the one the constructor put on its base.
    if (def.FonteBase) {
        map.SeparateFountains = true;
        map.Team1Fountain = SimVec2::FromInts(def.FonteBase->X, def.FonteBase->Y);
        map.Team2Fountain = MirrorAcross(map.Size, map.Team1Fountain);
    }
    return map;
}

SimVec2 MapSpec::HeroSpawn(TeamSide side, int slot) const {
    if (!SeparateFountains) return Fountain(side);
    // Any integer slot lands in 0 to 4: 5 becomes 0 and -1 becomes 4.
    const int place = FloorMod(slot, SpawnSlots);
    const SimVec2 spot =
        Team1Fountain +
        (NavigationVersion >= RowSpawnVersion ? RowOffset(place) : RingOffsets[place]);
    return side == TeamSide::Team1 ? spot : MirrorAcross(Size, spot);
}

}  // namespace kvr
