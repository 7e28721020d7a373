// Places and zooms the match camera, and keeps the visible ground inside the map. The second team
// looks from another side through a flipped picture, so both see their own base at the bottom left.
#pragma once

#include <optional>

#include "platform/render/camera.h"
#include "sim/engine/map_spec.h"

namespace kvr {

// Goes on the camera's own object. Heights of world points are ignored.
class MirrorCamera final : public Component {
public:
    // Zoom is the share of the whole map's height that is in view.
    static constexpr float PlayerZoom = 0.12f;
    static constexpr float PlayerZoomMin = 0.025f;
    static constexpr float PlayerZoomMax = 0.32f;
    static constexpr float FreeZoomMin = 0.05f;
    static constexpr float PassoZoomRoda = 1.15f;

    void Configure(const MapSpec& map, TeamSide side);

    // Player mode is close and can follow; free mode can frame the whole map. Only a change acts.
    void SetPlayerMode(bool enabled);

    bool FollowingHero() const { return playerMode && followingHero; }
    bool Mirrored() const { return mirrored; }
    float ZoomFactor() const { return zoom; }

    void Follow(Vec3 world, bool immediate);  // ignored in free mode
    void FocusFree(Vec3 world);
    void StopFollowing();

    void Zoom(float delta);  // one notch of the wheel is 0.1; positive zooms in
    void ZoomDireto(float valor);
    void ZoomPorFator(float fator);  // a pinch; above 1 zooms in

    void Pan(Vec2 screenDelta);  // in pixels, y upward

    void Awake() override;
    void LateUpdate() override;

private:
    float FittedSize() const;
    std::optional<Bounds> Footprint() const;
    Vec3 ClampOffset(Vec3 desired) const;
    void ClampOffsets();
    void ApplySize();
    void ApplyPose();

    Handle<Camera> cam;
    bool mirrored = false;
    float zoom = PlayerZoom;
    float span = 100;
    float fittedSize = 62;
    Vec3 basePos{0};
    Quat baseRot = NoRotation;
    Vec3 cameraOffset{0};
    Vec3 mapCenter{0};
    Vec3 followGoal{0};
    bool followingHero = false;
    bool playerMode = true;
    bool modeConfigured = false;
    std::optional<TeamSide> configuredSide;
};

}  // namespace kvr
