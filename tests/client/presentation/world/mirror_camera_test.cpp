/*
 * Drives the battlefield's camera rig and checks which ground point appears at a given place in
 * the picture. The fixture applies the view of one team to the stage, and tests switch teams
 * through the same helper. Tests then move the rig by focus, drag, zoom or following, and read the
 * result back by casting a ray from the picture to height 0.
 */
#include "client/presentation/world/battlefield.h"
#include "sim/engine/match.h"
#include "tests/harness/app_test.h"
#include "tests/harness/vector_matchers.h"

namespace kvr::test {
namespace {

class MirrorCameraTest : public WindowTest {
protected:
    MirrorCameraTest() { View(TeamSide::Team1); }

    void View(TeamSide side) { stage.ApplyView(match.Map(), side); }

    // The ground at a point of the picture as the player sees it, mirror included.
    Vec3 Ground(Vec2 picture = Vec2(0.5f)) const {
        // A mirrored picture is flipped left to right, so the player's 0.8 is the camera's 0.2.
        if (camera.mirrored) picture.x = 1 - picture.x;
        return *camera.ViewportRay(picture).HitLevel(0);
    }

    const Match match{30, 1};
    Battlefield stage;
    // Members are initialised in this order: the camera is built from the stage before the rig is
    // taken from it, and the constructor body then needs the match and the stage.
    Camera& camera = stage.BuildCamera();
    MirrorCamera& rig = *stage.mirrorCam;
};

TEST_F(MirrorCameraTest, TheSecondTeamSeesEveryPointReflectedAcrossTheRiver) {
    rig.FocusFree({40, 0, 30});
    EXPECT_THAT(Ground(), IsNear({40, 0, 30}));
    const Vec3 seen = Ground({0.8f, 0.3f});
    View(TeamSide::Team2);
    // The river is the diagonal x + z = 144. Reflection swaps the coordinates and subtracts them
    // from 144: (40, 30) becomes (114, 104).
    EXPECT_THAT(Ground({0.8f, 0.3f}), IsNear({144 - seen.z, 0, 144 - seen.x}));
}

TEST_F(MirrorCameraTest, TheGroundFollowsADragForBothTeams) {
    for (const TeamSide side : PlayingSides) {
        View(side);
        rig.Follow({72, 0, 72}, true);
        const Vec3 grabbed = Ground();
        rig.Pan({128, 0});
        // A drag of 128 moves the ground by 0.1 of the picture's width, and it also ends the
        // following.
        EXPECT_THAT(Ground({0.6f, 0.5f}), IsNear(grabbed));
        EXPECT_FALSE(rig.FollowingHero());
    }
}

TEST_F(MirrorCameraTest, TheViewStaysInsideTheMapOrCentresOnIt) {
    rig.FocusFree({-50, 0, 500});
    // The far-off focus is held back until the picture's corner lies 0.8 inside two edges of the
    // 144-wide map.
    EXPECT_THAT(Ground({0, 1}), IsNear({0.8f, 0, 143.2f}));
    rig.SetPlayerMode(false);
    rig.Pan({300, 300});
    // Outside player mode the whole map fits from bottom to top, so a drag leaves the view
    // centred.
    EXPECT_THAT(Ground(), IsNear({72, 0, 72}));
    for (const Vec3 corner : {Vec3(0), Vec3(144, 9, 144)}) {
        EXPECT_NEAR(camera.WorldToViewport(corner).y, 0.5f, 0.495f);
    }
}

TEST_F(MirrorCameraTest, ZoomKeepsToTheLimitsOfItsMode) {
    rig.Zoom(0.1f);
    rig.ZoomPorFator(0.00005f);
    View(TeamSide::Team1);
    // One zoom step divides 0.12 by 1.15. The tiny factor is ignored instead of driving the zoom
    // to its lower limit, and applying the view again does not reset it.
    EXPECT_FLOAT_EQ(rig.ZoomFactor(), 0.12f / 1.15f);
    for (const auto& [player, asked, expected] : {std::tuple{true, 5.0f, 0.32f},
                                                  {true, 0.0f, 0.025f},
                                                  {false, 5.0f, 1.0f},
                                                  {false, 0.0f, 0.05f}}) {
        rig.SetPlayerMode(player);
        rig.ZoomDireto(asked);
        EXPECT_EQ(rig.ZoomFactor(), expected);
    }
}

TEST_F(MirrorCameraTest, FollowingEasesTowardsTheHeroInPlayerModeOnly) {
    rig.Follow({82, 0, 72}, false);
    Step(3);
    // The view starts at 72, 10 short of the hero. After three steps 10 / e, about 3.68, is left,
    // so it stands near 78.32.
    EXPECT_NEAR(Ground().x, 82 - 10 * std::exp(-1.0f), 0.01f);
    rig.SetPlayerMode(false);
    rig.Follow({30, 0, 30}, true);
    EXPECT_THAT(Ground(), IsNear({72, 0, 72}));
}

}  // namespace
}  // namespace kvr::test
