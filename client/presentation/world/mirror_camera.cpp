/*
 * Keeps an orthographic camera at a fixed angle and slides it over the map by a flat offset from a
 * base pose. Configure sets that pose and the size that frames the whole map; zoom is a factor on
 * that size. Calls that move or zoom the view change the offset or zoom, clamp where needed, then
 * write the pose. While a hero is followed, LateUpdate eases the offset toward followGoal.
 */
#include "client/presentation/world/mirror_camera.h"

#include <algorithm>

#include "client/presentation/bridge/sim_bridge.h"
#include "platform/app/screen.h"
#include "platform/app/time.h"

namespace kvr {
namespace {

// Where the camera stands, in map sides from the map's centre.
constexpr float StandBack = 1.05f;
constexpr float StandHigh = 1.1f;

constexpr float TallestScenery = 9;
constexpr float FitMargin = 1.02f;
constexpr float EdgeMargin = 0.8f;
constexpr float FollowRate = 10;

// Carries an offset to the same place in the other team's picture: (3, 0, 1) becomes (-1, 0, -3).
// Applying it twice gives the first offset back.
Vec3 ForOtherSide(Vec3 offset) {
    return {-offset.z, 0, -offset.x};
}

}  // namespace

void MirrorCamera::Awake() {
    cam = Object().Get<Camera>();
}

void MirrorCamera::Configure(const MapSpec& map, TeamSide side) {
    // Configure may run before Awake, and needs the camera from here on.
    if (!cam) cam = Object().Get<Camera>();
    if (configuredSide && side != configuredSide) {
        cameraOffset = ForOtherSide(cameraOffset);
        followGoal = ForOtherSide(followGoal);
    }
    configuredSide = side;
    mirrored = side == TeamSide::Team2;
    span = SimBridge::ToFloat(map.Size);
    mapCenter = {span / 2, 0, span / 2};
    cam->mirrored = mirrored;
    cam->nearClip = 0.1f;
    cam->farClip = 5 * span;

    const Vec3 direction = side == TeamSide::Team1 ? WorldForward : -WorldRight;
    basePos = mapCenter + (WorldUp * StandHigh - direction * StandBack) * span;
    baseRot = LookRotation(mapCenter - basePos);
    fittedSize = FittedSize();
    // Clamping casts rays through the camera, so the new pose and size must be in place first. The
    // second ApplyPose then moves it to the clamped offset.
    ApplyPose();
    ApplySize();
    ClampOffsets();
    ApplyPose();
}

float MirrorCamera::FittedSize() const {
    // The box is centred on the point the camera looks at, then turned into camera axes. The
    // result is half the view's height, so the sideways reach is divided by the aspect. A map of
    // side 100 at 16:9 reaches about 42.4 up and 28.1 across, giving 43.2 with the margin.
    const Bounds map{-mapCenter, mapCenter + WorldUp * TallestScenery};
    const Bounds seen = map.Transformed(glm::mat4_cast(glm::conjugate(baseRot)));
    const Vec3 reach = glm::max(-seen.min, seen.max);
    const float aspect = cam->Aspect() > 0.01f ? cam->Aspect() : 16.0f / 9;
    return std::max(reach.y, reach.x / aspect) * FitMargin;
}

void MirrorCamera::SetPlayerMode(bool enabled) {
    if (modeConfigured && enabled == playerMode) return;
    modeConfigured = true;
    playerMode = followingHero = enabled;
    zoom = enabled ? PlayerZoom : 1;
    followGoal = cameraOffset = Vec3(0);
    ApplySize();
    ApplyPose();
}

void MirrorCamera::Follow(Vec3 world, bool immediate) {
    if (!playerMode) return;
    followGoal = Flat(world - mapCenter);
    followingHero = true;
    ClampOffsets();
    if (!immediate) return;
    cameraOffset = followGoal;
    ApplyPose();
}

void MirrorCamera::FocusFree(Vec3 world) {
    followingHero = false;
    followGoal = cameraOffset = Flat(world - mapCenter);
    ClampOffsets();
    ApplyPose();
}

void MirrorCamera::StopFollowing() {
    followingHero = false;
    followGoal = cameraOffset;
}

void MirrorCamera::Zoom(float delta) {
    // One notch of 0.1 gives the power -1, so zoom is divided by 1.15: 0.12 becomes about 0.104.
    ZoomDireto(zoom * std::pow(PassoZoomRoda, -10 * delta));
}

void MirrorCamera::ZoomPorFator(float fator) {
    if (fator > 0.0001f) ZoomDireto(zoom / fator);
}

void MirrorCamera::ZoomDireto(float valor) {
    zoom = playerMode ? Clamp(valor, PlayerZoomMin, PlayerZoomMax) : Clamp(valor, FreeZoomMin, 1);
    // The size goes first, because the clamp measures the ground seen at the new zoom.
    ApplySize();
    ClampOffsets();
    ApplyPose();
}

void MirrorCamera::Pan(Vec2 screenDelta) {
    if (!cam) return;
    followingHero = false;
    // World units per pixel: a half height of 5.4 on 1080 pixels gives 0.01.
    const float perPixel =
        2 * cam->orthographicSize / static_cast<float>(std::max(Screen::Height(), 1));
    const Vec3 right = Normalized(Flat(Object().Right())) * (mirrored ? -1.0f : 1.0f);
    const Vec3 forward = Normalized(Flat(Object().Forward()));
    cameraOffset -= (right * screenDelta.x + forward * screenDelta.y) * perPixel;
    ClampOffsets();
    ApplyPose();
}

void MirrorCamera::LateUpdate() {
    if (!FollowingHero()) return;
    // The exponential makes the glide independent of frame rate: 0.1 s covers about 63% of the
    // gap, in one frame or in many.
    cameraOffset =
        Lerp(cameraOffset, followGoal, 1 - std::exp(-FollowRate * Time::UnscaledDelta()));
    ApplyPose();
}

// The ground in view at a zero offset; none when a corner of the view misses the ground.
std::optional<Bounds> MirrorCamera::Footprint() const {
    // Taken from the object's real position, because cameraOffset may already hold a value that
    // has not been applied.
    const Vec3 offset = Flat(Object().Position() - basePos);
    std::optional<Bounds> footprint;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const std::optional<Vec3> ground = cam->ViewportRay(corner).HitLevel(0);
        if (!ground) return std::nullopt;
        Accumulate(footprint, {*ground - offset, *ground - offset});
    }
    return footprint;
}

Vec3 MirrorCamera::ClampOffset(Vec3 desired) const {
    if (!cam || !configuredSide) return Flat(desired);
    const std::optional<Bounds> footprint = Footprint();
    const float half = span / 2 * Clamp01(1 - zoom);
    // With a side of 100 and ground seen from 40 to 60 at zero offset, the offset may run from
    // -39.2 to 39.2. When the view is wider than the map, low passes high and the midpoint centres
    // it. Without a footprint, the room shrinks to nothing as zoom nears 1.
    const Vec3 low = footprint ? EdgeMargin - footprint->min : Vec3(-half);
    const Vec3 high = footprint ? span - EdgeMargin - footprint->max : Vec3(half);
    const auto within = [&](int axis) {
        return low[axis] > high[axis] ? (low[axis] + high[axis]) / 2
                                      : Clamp(desired[axis], low[axis], high[axis]);
    };
    return {within(0), 0, within(2)};
}

void MirrorCamera::ClampOffsets() {
    cameraOffset = ClampOffset(cameraOffset);
    followGoal = ClampOffset(followGoal);
}

void MirrorCamera::ApplySize() {
    if (cam) cam->orthographicSize = zoom * fittedSize;
}

void MirrorCamera::ApplyPose() {
    if (!configuredSide) return;
    Object().SetPosition(basePos + cameraOffset);
    Object().SetRotation(baseRot);
}

}  // namespace kvr
