// The short effects that mark the moments of a match. Each fades out and destroys itself.
#pragma once

#include "platform/math/color.h"
#include "platform/math/vec3.h"

namespace kvr {

struct VfxQuebraEscudo {
    static void Spawn(Vec3 pos);
};

struct VfxMorte {
    static void Spawn(Vec3 pos);
};

struct VfxQuedaEstrutura {
    static constexpr float StandardHeight = 8;

    static void Spawn(Vec3 pos, Color corTime, float altura = StandardHeight);
};

struct VfxObjetivo {
    static void Spawn(Vec3 pos, Color corTime);
};

}  // namespace kvr
