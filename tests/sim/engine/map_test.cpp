/*
 * Checks how a map definition becomes a playable map: lookup by name, hero spawns, lanes, pits and
 * camps derived from the terrain, and the sight grid. Many cases start from the Workshop
 * definition, change a few fields and build a MapSpec or Terrain from the result. A definition
 * that cannot be played is refused while Terrain is being built, by a StateError that gives the
 * reason.
 */
#include <functional>

#include <gmock/gmock.h>

#include "base/error.h"
#include "sim/engine/map_derivation.h"
#include "sim/engine/map_layout.h"
#include "sim/engine/match.h"

namespace kvr {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr auto V = SimVec2::FromInts;

MapDefinition Workshop() {
    return MapLibrary::Obter("oficina-modular");
}

// Half width and height are in tenths, so the default 30 means 3 units to each side.
MapaMuroDto Wall(int x1, int y1, int x2, int y2, int halfWidthX10 = 30, int heightX10 = 0) {
    return {x1, y1, x2, y2, halfWidthX10, heightX10};
}

TEST(MapLibrary, NamesItsMapsWhenAskedForAnother) {
    EXPECT_TRUE(MapLibrary::Existe("oficina-modular"));
    EXPECT_THAT([] { MapLibrary::Obter("Oficina-Modular"); },
                ThrowsMessage<ArgumentError>("Mapa desconhecido: 'Oficina-Modular'. Disponíveis: "
                                             "fronteira-industrial-v3, oficina-modular."));
    // The partner is the reflection across a diagonal: (42, 78) gives (144 - 78, 144 - 42) = (66,
    // 102).
    EXPECT_THAT(MapLayout::MirrorPairs(MapLayout::HalfBlueBuff()),
                ElementsAre(V(42, 78), V(66, 102)));
}

TEST(MapSpec, HeroesSpawnAroundASeparateFountainByNavigationVersion) {
    MapDefinition def = Workshop();
    const auto spawn = [&](TeamSide side, int slot) {
        return MapSpec::FromDefinition(def, {}, {}).HeroSpawn(side, slot);
    };
    EXPECT_EQ(spawn(TeamSide::Team2, 3), V(92, 92));

    def.FonteBase = {.X = 10, .Y = 10};
    def.NavegacaoVersao = 3;
    // Slot 0 stands at (-3, +3) from the fountain for both sides; the offset is not mirrored.
    // Team2's fountain is at 100 - 10 = 90, which gives (87, 93).
    EXPECT_EQ(spawn(TeamSide::Team1, 0), V(7, 13));
    EXPECT_EQ(spawn(TeamSide::Team2, 0), V(87, 93));
    def.NavegacaoVersao = 2;
    // Version 2 uses other offsets: slot 3 is (10 - 1, 10 + 2), and slot 1 below is (90 + 2, 90).
    EXPECT_EQ(spawn(TeamSide::Team1, 3), V(9, 12));
    EXPECT_EQ(spawn(TeamSide::Team2, 1), V(92, 90));
}

// See docs/maps.md: a body that spawns inside a solid structure never gets out.
TEST(Maps, NoMinionSpawnsOrTurnsInsideSomethingSolid) {
    for (const std::string& id : MapLibrary::Disponiveis()) {
        SCOPED_TRACE(id);
        Match match(Match::TicksPerSecond, 1, nullptr, nullptr, MapLibrary::Obter(id));
        const Fix minionRadius = Fix::Ratio(35, 100);
        for (const LanePath& path : match.LanePaths()) {
            for (const SimVec2 point : path) {
                EXPECT_FALSE(match.BlockedForMovement(point, minionRadius)) << point.ToString();
            }
            // The longest column, with a cannon and two super minions, from either end.
            for (const SampledLine& file :
                 {SampledLine(path[0], path[1]), SampledLine(path.back(), path[path.size() - 2])}) {
                for (int slot = 0; slot < 9; ++slot) {
                    // Slots are 1.5 units apart, so the ninth stands 12 units along the line.
                    const SimVec2 spot = file.At(Fix::Ratio(15 * slot, 10));
                    EXPECT_FALSE(match.BlockedForMovement(spot, minionRadius)) << spot.ToString();
                }
            }
        }
    }
}

TEST(MapDerivation, FindsThreeLanesPitsOnTheAxisAndAJungle) {
    const Terrain terrain(Workshop());
    EXPECT_THAT(terrain.laneT1[0], ElementsAre(V(8, 8), V(92, 92)));
    EXPECT_THAT(terrain.laneT1[1], ElementsAre(V(8, 8), V(9, 94), V(92, 92)));
    EXPECT_THAT(terrain.laneT2[2], ElementsAre(V(92, 92), V(94, 9), V(8, 8)));
    // Both pits satisfy x + y = 100, so each is its own mirror image. Camps come in mirrored
    // pairs: (51, 28) is followed by (100 - 28, 100 - 51) = (72, 49).
    EXPECT_EQ(terrain.map.BaronPit, V(39, 61));
    EXPECT_EQ(terrain.map.DragonPit, V(62, 38));
    EXPECT_THAT(terrain.jungle.camps, ElementsAre(V(51, 28), V(72, 49), V(57, 34), V(66, 43),
                                                  V(28, 51), V(49, 72), V(34, 57), V(43, 66)));
    EXPECT_THAT(terrain.jungle.blueBuffs, ElementsAre(V(23, 44), V(56, 77)));
}

TEST(MapDerivation, IgnoresPitsAndCampsThatAreGivenOnlyInPart) {
    MapDefinition def = Workshop();
    // ObjetivoA without ObjetivoB, or one camp alone, counts as not given, and the derived places
    // are used.
    def.ObjetivoA = {.X = 40, .Y = 60};
    def.MeiosCamps = {{.X = 20, .Y = 30}};
    const Terrain partial(def);
    const Terrain derived(Workshop());
    EXPECT_EQ(partial.map.BaronPit, derived.map.BaronPit);
    EXPECT_EQ(partial.jungle.camps, derived.jungle.camps);
}

TEST(MapDerivation, RefusesAMapThatCannotBePlayed) {
    // Supplying the jungle or the pits lets a case get past their derivation and fail at a later
    // stage. The same wall is reported with "(selva)" when neither is supplied and without it when
    // both are.
    const auto giveJungle = [](MapDefinition& def) {
        def.MeiosCamps = def.MeiosBuffsAzuis = def.MeiosBuffsVermelhos = {{.X = 20, .Y = 40}};
    };
    const auto givePits = [](MapDefinition& def) { def.ObjetivoA = def.ObjetivoB = {20, 20}; };
    const MapaMuroDto acrossTheRiver = Wall(0, 100, 100, 0);
    const struct {
        std::function<void(MapDefinition&)> spoil;
        const char* reason;
    } cases[] = {
        {[&](auto& def) { def.MeiosMuros = {acrossTheRiver}; },
         "as bases não se conectam (selva)."},
        {[](auto& def) { def.Tamanho = 16; }, "não tem espaço para 4 acampamentos"},
        {[&](auto& def) {
             givePits(def);
             def.ObjetivoB = {14, 60};
         },
         "objetivoB dentro de muro."},
        {[&](auto& def) {
             giveJungle(def);
             def.MeiosMuros = {Wall(0, 100, 100, 0, 200)};
         },
         "sem clareira para objetivo"},
        {[&](auto& def) {
             giveJungle(def);
             givePits(def);
             def.MeiosMuros = {acrossTheRiver};
         },
         "as bases não se conectam."},
        {[&](auto& def) {
             giveJungle(def);
             givePits(def);
             // The wall stops just past the centre, so the bases still connect around its lower
             // end while the top lane has no way through.
             def.MeiosMuros = {Wall(0, 100, 52, 48)};
         },
         "não há rota de cima caminhável."},
        {[](auto& def) {
             def.Rotas.assign(2, {.Pontos = {{10, 10}, {90, 90}}});
         },
         "Mapa 'oficina-modular': o esqueleto competitivo exige 3 rotas; vieram 2."},
        {[](auto& def) { def.Rotas.resize(3); }, "rota vazia."},
        {[](auto& def) { def.Tamanho = 1'000'000; }, "grade de 999999 células por lado"},
        {[](auto& def) { def.Tamanho = 16'386; },
         "Mapa 'oficina-modular': tamanho 16386 em células de 1 dá uma grade de 16385 células por "
         "lado; a busca de caminhos aceita até 16384."},
        // Where the fountains stand apart, the lanes' grids are finer than the map's.
        {[](auto& def) {
             def.Tamanho = 16'386;
             // Cells of 2 would bring the map's own grid within the limit; the refusal comes from
             // the lanes, which still use cells of 1.
             def.Celula = 2;
             def.FonteBase = MapaPontoDto{.X = 12, .Y = 12};
         },
         "tamanho 16386 em células de 1 (as das rotas) dá uma grade de 16385 células por lado"},
    };
    for (const auto& [spoil, reason] : cases) {
        MapDefinition def = Workshop();
        spoil(def);
        EXPECT_THAT([&] { Terrain{def}; }, ThrowsMessage<StateError>(HasSubstr(reason)));
    }
}

TEST(Terrain, PointOnLaneMeasuresAlongThePathAndSkipsRepeatedPoints) {
    const LanePath path{V(0, 0), V(0, 0), V(4, 0), V(4, 12)};
    EXPECT_EQ(PointOnLane(path, Fix::Zero), V(0, 0));
    // The path is 4 + 12 = 16 long, so 5/8 is 10: 4 along the first stretch and 6 up the second.
    // The repeated start adds no length, and a fraction above 1 stops at the end.
    EXPECT_EQ(PointOnLane(path, Fix::Ratio(5, 8)), V(4, 6));
    EXPECT_EQ(PointOnLane(path, Fix::FromInt(2)), V(4, 12));
}

TEST(OcclusionGrid, OnlyWallsAboveEyeHeightBlockSight) {
    const auto sees = [](int heightX10, SimVec2 from, SimVec2 to) {
        // The wall stands on x = 10 up to y = 12. A line at y = 6 crosses it; one at y = 14 passes
        // exactly the half width of 2 beyond its end.
        const WallSeg wall(V(10, 0), V(10, 12), Fix::FromInt(2), Fix::Ratio(heightX10, 10));
        return OcclusionGrid(40, 2, {&wall, 1}).LinhaDeVisao(from, to);
    };
    EXPECT_TRUE(sees(15, V(4, 6), V(16, 6)));
    EXPECT_FALSE(sees(16, V(4, 6), V(16, 6)));
    EXPECT_TRUE(sees(16, V(4, 14), V(16, 14))) << "centres at exactly the half width are open";
    EXPECT_TRUE(sees(16, V(10, 6), V(11, 6))) << "the ends are not sampled";
}

}  // namespace
}  // namespace kvr
