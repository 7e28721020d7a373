/*
 * Feeds vision sources to the fog overlay and reads the opacity of single texels, where 0 is clear
 * and 158 is full fog.
 */
#include "client/presentation/world/world_fog_overlay.h"

#include "tests/harness/app_test.h"

namespace kvr::test {
namespace {

constexpr int FullFog = 158;

// One texel for each world unit.
class WorldFogOverlayTest : public AppTest {
protected:
    int Alpha(int x, int z) const { return fog.Pixels().At(x, z).a; }
    void See(std::vector<VisionSource> sources, bool immediate = true) {
        fog.UpdateMask(sources, immediate);
    }

    WorldFogOverlay& fog = WorldFogOverlay::Create(128, nullptr);
};

TEST_F(WorldFogOverlayTest, SightClearsASoftCircleAndTheClearestSourceWins) {
    // The source sits on the centre of texel (20, 40), so the texels at x 27, 29 and 31 lie 7, 9
    // and 11 away from it, against a radius of 10. The source far outside the map and the one with
    // a negative radius must clear nothing.
    See({{20.5f, 40.5f, 10}, {-500, 1e20f, 5}, {0, 0, -3}});
    EXPECT_EQ(Alpha(27, 40), 0);
    EXPECT_EQ(Alpha(29, 40), 64);
    EXPECT_EQ(Alpha(31, 40), FullFog);
    EXPECT_EQ(Alpha(40, 20), FullFog);
    // Texel 29 is 1 from the first source and 9 from the second, which alone would leave 64.
    See({{30.5f, 40.5f, 4}, {20.5f, 40.5f, 10}});
    EXPECT_EQ(Alpha(29, 40), 0);
}

TEST_F(WorldFogOverlayTest, ATallWallHidesItselfAndWhatLiesBehindIt) {
    const WallSeg wall{SimVec2::FromInts(24, 30), SimVec2::FromInts(24, 50), Fix::FromInt(1),
                       Fix::FromInt(3)};
    fog.SetOcclusionGrid(OcclusionGrid(128, 2, std::span(&wall, 1)));
    See({{20.5f, 40.5f, 12}});
    EXPECT_EQ(Alpha(14, 40), 0);
    EXPECT_EQ(Alpha(24, 40), FullFog);
    // Only 7 away with a radius of 12, so it is the wall that keeps this texel dark.
    EXPECT_EQ(Alpha(27, 40), FullFog);
}

TEST_F(WorldFogOverlayTest, RepaintsAreSpacedAndStopWhileTheFogIsOff) {
    See({{20, 40, 10}}, false);
    Step(3);
    // Three steps after the last repaint is too soon, so the old sight stays. Seven steps are
    // enough, but an inactive overlay ignores even an immediate update.
    See({}, false);
    EXPECT_EQ(Alpha(20, 40), 0);
    Step(4);
    fog.Object().SetActive(false);
    See({});
    EXPECT_EQ(Alpha(20, 40), 0);
    fog.Object().SetActive(true);
    See({}, false);
    EXPECT_EQ(Alpha(20, 40), FullFog);
}

}  // namespace
}  // namespace kvr::test
