// Lights, and the air around them: ambient light, fog and sky.
#pragma once

#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace kvr {

enum class LightKind { Sun, Point, Spot };

struct LightSettings {
    LightKind kind = LightKind::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;          // point and spot
    float coneDegrees = 30;    // spot: the whole opening
    float shadowStrength = 0;  // sun: how much of its light a shadow takes away
};

// Suns and spots shine along their object's forward axis. The picture takes the oldest sun, and of
// the other lights the few nearest to its centre.
class Light final : public Component, public LightSettings {
public:
    explicit Light(const LightSettings& settings);
    ~Light() override;

    static const std::vector<Light*>& All();
};

struct Atmosphere {
    // The light on faces that look up, sideways and down.
    Color ambientSky{0.5f, 0.5f, 0.5f, 1};
    Color ambientEquator{0.4f, 0.4f, 0.4f, 1};
    Color ambientGround{0.2f, 0.2f, 0.2f, 1};
    // Exponential-squared, with distance counted from the nearest ground in view.
    float fogDensity = 0;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    // A panorama shown where nothing else is drawn; without one, the camera's background.
    std::shared_ptr<Texture> sky;

    static Atmosphere& Current();
};

}  // namespace kvr
