/*
 * Feeds mouse, wheel and touch events to the match input and checks where the camera ends up. Send
 * pushes an event, steps a frame and updates the input; the finger and drag helpers build gestures
 * from it. Focus then reads the ground point at the centre of the picture. The input talks to the
 * camera through the bridge, so Show must have linked the two before a gesture is sent. Calling
 * Show again also recentres the view between gestures.
 */
#include "client/presentation/bridge/match_input.h"

#include "client/presentation/bridge/view_bridge.h"
#include "client/presentation/world/battlefield.h"
#include "client/ui-toolkit/text/ui_scale.h"
#include "platform/app/app.h"
#include "platform/app/input.h"
#include "sim/engine/match.h"
#include "tests/client/harness/fresh_stores.h"
#include "tests/harness/app_test.h"
#include "tests/harness/vector_matchers.h"

namespace kvr::test {
namespace {

using enum TouchPhase;

// In logical units; the scoreboard is the strip above the ground.
constexpr Rect Minimap{0, 250, 110, 110};
constexpr Vec2 OnScoreboard{300, 10}, OnGround{300, 150}, Aside{30, 20};

class MatchInputTest : public WindowTest {
protected:
    MatchInputTest() {
        App::SetSceneDrawing(false);
        Show(TeamSide::Team1);
    }

    void Show(TeamSide side) {
        // The camera is built first because the focus call and the bridge both use it. The bridge
        // gets the camera itself, so it must be shown again after a rebuild.
        battlefield.BuildCamera();
        battlefield.ApplyView(match.Map(), side);
        battlefield.mirrorCam->FocusFree(middle);
        bridge.Show({.match = &match, .playerSide = side, .mirrorCam = battlefield.mirrorCam});
    }

    void Send(InputEvent event) {
        // Tests speak in logical units, while the input queue takes scaled positions.
        event.position *= UIScale::Escala();
        Input::Push(event);
        Step();
        input.Update();
    }

    void Finger(int id, TouchPhase phase, Vec2 at) {
        Send({.kind = InputEvent::Kind::Touch, .position = at, .fingerId = id, .phase = phase});
    }

    void RightDrag(Vec2 from) {
        using Kind = InputEvent::Kind;
        Send({.kind = Kind::Press, .position = from, .button = MouseButton::Right});
        // The first move reaches the ground and the second travels by Aside, so there is movement
        // on the ground whichever place the drag began.
        Send({.kind = Kind::Move, .position = OnGround});
        Send({.kind = Kind::Move, .position = OnGround + Aside});
        Send({.kind = Kind::Release, .position = OnGround + Aside, .button = MouseButton::Right});
    }

    static Vec3 Focus() { return *Camera::Main()->ViewportRay({0.5f, 0.5f}).HitLevel(0); }

    FreshStores stores;
    const Match match{30, 1};
    // Members are built in the order declared: span needs the match, and middle needs span.
    const float span = static_cast<float>(match.Map().Size.ToDouble());
    const Vec3 middle{span / 2, 0, span / 2};
    Battlefield battlefield;
    ViewBridge bridge;
    std::optional<Rect> minimap = Minimap;
    // The first callback tests the constant Minimap, so its area still counts as interface after
    // the optional rectangle is reset. The second reads the optional at the time of the call, so
    // tests can change it midway.
    MatchInput input{
        bridge,
        {.toqueSobreInterface = [](Vec2 at) { return at.y < 30 || Minimap.Contains(at); },
         .retanguloMinimapa = [this] { return minimap; }}};
};

TEST_F(MatchInputTest, OnlyADragThatBeginsOnTheGroundPans) {
    bridge.SetFollowedHero(7);
    RightDrag(OnScoreboard);
    Finger(0, Began, OnScoreboard);
    Finger(0, Moved, OnGround);
    Finger(0, Ended, OnGround);
    EXPECT_THAT(Focus(), IsNear(middle, 0.01f));
    EXPECT_EQ(bridge.FollowedHeroId(), 7);

    RightDrag(OnGround);
    // Dragging to the right pulls the ground along, so the focus moves left. It also releases the
    // followed hero, which reads as -1.
    EXPECT_LT(Focus().x, middle.x - 1);
    EXPECT_EQ(bridge.FollowedHeroId(), -1);
}

TEST_F(MatchInputTest, WheelAndPinchZoomAndTheFingerLeftOverDoesNotPan) {
    Send({.kind = InputEvent::Kind::Wheel, .wheel = 1});
    const float zoom = battlefield.mirrorCam->ZoomFactor();
    EXPECT_FLOAT_EQ(zoom, MirrorCamera::PlayerZoom / MirrorCamera::PassoZoomRoda);

    Finger(0, Began, OnGround);
    Finger(1, Began, OnGround + Aside);
    // The fingers go from one Aside apart to two, so the spread doubles and the zoom factor
    // halves.
    Finger(1, Moved, OnGround + Aside * 2.0f);
    EXPECT_NEAR(battlefield.mirrorCam->ZoomFactor(), zoom / 2, 1e-4);

    Finger(1, Ended, OnGround + Aside * 2.0f);
    Finger(0, Moved, OnGround - Aside);
    Finger(0, Moved, OnGround - Aside * 2.0f);
    EXPECT_THAT(Focus(), IsNear(middle, 0.01f));
}

TEST_F(MatchInputTest, TheMinimapIsTurnedForTheSecondTeamAndDeadWhenCovered) {
    const Vec2 spot{5 + 30, 355 - 40};  // 30% across, 40% up
    const auto tap = [&] {
        Finger(0, Began, spot);
        // The finger slides on to the ground to show that a touch begun on the minimap never turns
        // into a pan.
        Finger(0, Moved, OnGround);
        Finger(0, Ended, OnGround);
    };
    tap();
    EXPECT_THAT(Focus(), IsNear(Vec3(0.3f, 0, 0.4f) * span, 0.1f));

    Show(TeamSide::Team2);
    tap();
    // For the second team the axes are swapped as well as reversed: 30% across and 40% up become x
    // = 1 - 0.4 and z = 1 - 0.3. The corners alone could not show the swap.
    EXPECT_THAT(Focus(), IsNear(Vec3(0.6f, 0, 0.7f) * span, 0.1f));

    Show(TeamSide::Team2);
    minimap.reset();
    tap();
    EXPECT_THAT(Focus(), IsNear(middle, 0.01f));
}

TEST_F(MatchInputTest, TheMinimapsEdgesAreTheMapsEdges) {
    struct Case {
        TeamSide side;
        Vec2 at;
        Vec3 focus;  // in map sizes
    };
    // The picture inside the minimap's frame runs from (5, 255) to (105, 355).
    const Vec3 unmoved = middle / span;
    // Points exactly on the picture's edge count as inside; half a unit beyond it leaves the
    // camera where it was.
    const Case cases[] = {
        {TeamSide::Team1, {5, 355}, {0, 0, 0}},   {TeamSide::Team2, {5, 355}, {1, 0, 1}},
        {TeamSide::Team1, {105, 255}, {1, 0, 1}}, {TeamSide::Team2, {105, 255}, {0, 0, 0}},
        {TeamSide::Team1, {4.5f, 355}, unmoved},  {TeamSide::Team1, {105, 355.5f}, unmoved},
    };
    for (const Case& tap : cases) {
        // The camera keeps its view inside the map, so compare with where it goes by itself.
        Show(tap.side);
        battlefield.mirrorCam->FocusFree(tap.focus * span);
        const Vec3 expected = Focus();
        // Showing again puts the camera back in the middle, so the match below can only come from
        // the tap.
        Show(tap.side);
        Finger(0, Began, tap.at);
        Finger(0, Ended, tap.at);
        EXPECT_THAT(Focus(), IsNear(expected, 0.01f)) << tap.at.x << ", " << tap.at.y;
    }

    // A width of 10 less the 5 units of frame on both sides is 0, so a fraction across it would
    // have no value.
    minimap = Rect(0, 250, 10, 10);  // nothing left inside its frame
    Show(TeamSide::Team1);
    Finger(0, Began, {5, 255});
    Finger(0, Ended, {5, 255});
    EXPECT_THAT(Focus(), IsNear(middle, 0.01f));
}

}  // namespace
}  // namespace kvr::test
