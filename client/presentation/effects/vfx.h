// The colours, materials and ring that all battlefield effects share.
#pragma once

#include "platform/math/color.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "sim/engine/enums.h"

namespace kvr {

struct VFX {
    static constexpr Color Cinetico{0.91f, 0.639f, 0.239f};
    static constexpr Color Energia{0.239f, 0.784f, 0.91f};
    static constexpr Color Verdadeiro = Color::White();
    static constexpr Color Cura{0.31f, 0.851f, 0.541f};
    static constexpr Color Escudo{0.78f, 0.9f, 1};
    static constexpr Color Buff{0.91f, 0.7f, 0.3f};
    static constexpr Color Debuff{0.643f, 0.357f, 0.851f};
    static constexpr Color Controle{0.878f, 0.322f, 0.322f};

    static constexpr Color Do(DamageType tipo) {
        if (tipo == DamageType::True) return Verdadeiro;
        return tipo == DamageType::Energy ? Energia : Cinetico;
    }

    static constexpr Color DeProjetil(bool cura, DamageType tipo) { return cura ? Cura : Do(tipo); }

    // The hot centre of a projectile of that colour.
    static constexpr Color Nucleo(Color baseCor) { return Lerp(baseCor, Color::White(), 0.72f); }

    static constexpr float OpacidadeDeEscudo(int restante, int inicial) {
        if (inicial <= 0) return 0;
        return Lerp(0.16f, 0.62f, static_cast<float>(restante) / static_cast<float>(inicial));
    }
};

// Every material is new, so its user may fade it.
struct VfxMateriais {
    static MaterialRef Casca(Color cor);
    static MaterialRef Translucido(Color cor);

    // Flat and horizontal, of outer radius 1.
    static const MeshRef& Anel();
    static constexpr Vec3 RingScale(float radius) { return {radius, 1, radius}; }
};

}  // namespace kvr
