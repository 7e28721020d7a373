// The stage of a match: its scenery, light, fog of war and camera. The match driver owns one.
#pragma once

#include "client/presentation/world/mirror_camera.h"
#include "client/presentation/world/world_fog_overlay.h"
#include "platform/render/light.h"

namespace kvr {

class Match;

// Setting a match up takes BuildEnvironment, BuildCamera and ApplyView, in that order.
class Battlefield {
public:
    // Replaces the last battlefield with this match's, in the current theme. The fog starts closed:
    // the caller paints the first mask.
    void BuildEnvironment(const Match& match);

    // Takes the scene's camera, or makes one; it serves every later match too.
    Camera& BuildCamera();

    // Sets the camera and the sun for the side that watches.
    void ApplyView(const MapSpec& map, TeamSide perspective, bool developerTools = false);

    // Turn it off while a menu covers a running match: the picture is most of a frame's cost.
    void SetShown(bool shown);

    // Destroys the scenery and the fog, and stops drawing. The camera and the sun stay.
    void Clear();

    Handle<SceneObject> environmentRoot;
    Handle<WorldFogOverlay> worldFog;
    Handle<MirrorCamera> mirrorCam;
    Handle<Light> sun;

private:
    void BuildSun(Color color);
    void CollectEnvironment();

    Vec3 sunBaseForward = -WorldUp;
};

}  // namespace kvr
