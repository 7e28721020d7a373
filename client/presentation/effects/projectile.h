// The glowing shot that shows an attack or a cast. It is only a picture: the simulation has its own
// Projectile.
#pragma once

#include "platform/math/color.h"
#include "platform/math/vec3.h"
#include "platform/scene/component.h"

namespace kvr::vfx {

class Projectile final : public Component {
public:
    enum class Silhueta { Bloco, Agulha, Esfera, Capsula, Forquilha };

    // It lands on `b` after `duration` seconds and destroys itself.
    static void Spawn(Vec3 a, Vec3 b, Color color, float duration, Silhueta forma);

    Projectile(Vec3 from, Vec3 to, float duration, Silhueta forma)
        : from(from), to(to), dur(duration), forma(forma) {}

    void Update() override;

private:
    Vec3 from;
    Vec3 to;
    float dur;
    Silhueta forma;
    float t = 0;
};

}  // namespace kvr::vfx
