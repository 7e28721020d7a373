// Lights, and the air around them: ambient light, fog and sky.
#pragma once

#include "platform/math/color.h"
#include "platform/render/texture.h"
#include "platform/scene/listed.h"
#include "platform/scene/scene_object.h"

namespace kvr {

enum class LightKind { Sun, Point, Spot };

struct LightSettings {
    LightKind kind = LightKind::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;          // point and spot
    float coneDegrees = 30;    // spot: the whole opening
    float shadowStrength = 0;  // sun and spot: how much of its light a shadow takes away
};

// Suns and spots shine along their object's forward axis. The picture takes the oldest sun, and of
// the other lights the few nearest to its centre. The nearest spot casts shadows, on the ground
// only.
class Light final : public Component, public Listed<Light>, public LightSettings {
public:
    explicit Light(const LightSettings& settings) : LightSettings(settings) {}
};

// Dims the static scenery that stands above `floor` by a map of the ground, which runs from the
// origin to `span` on x and z. A sheet laid on the ground cannot reach what rises through it.
struct SceneryVeil final : Component, Listed<SceneryVeil> {
    TextureRef mask;  // its colour is laid over the scenery by its alpha
    float span = 1;
    float floor = 0;
};

struct Atmosphere {
    // The light on faces that look up, sideways and down.
    Color ambientSky{0.5f, 0.5f, 0.5f, 1};
    Color ambientEquator{0.4f, 0.4f, 0.4f, 1};
    Color ambientGround{0.2f, 0.2f, 0.2f, 1};
    // Scales all light, ambient and direct, but no emission.
    float exposure = 1;
    // Exponential-squared, with distance counted from the nearest ground in view.
    float fogDensity = 0;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    // A panorama shown where nothing else is drawn; without one, the camera's background.
    TextureRef sky;

    // Sets the three ambient colours to the light that the panorama sheds on such faces.
    void LightFrom(const Image& panorama);

    static Atmosphere& Current() {
        static Atmosphere current;
        return current;
    }
};

}  // namespace kvr
