// Turns the current theme's model names into placed and painted scene objects. Every spawn gives
// null for a missing model, and every paint ignores a null object.
#pragma once

#include <memory>
#include <string_view>

#include "client/presentation/world/planet_theme.h"
#include "platform/render/model.h"
#include "platform/render/renderer.h"

namespace kvr {

class MapModelLoader {
public:
    static const PlanetTheme& Theme();

    // Another theme starts with empty caches.
    static void Init();
    static void Init(std::shared_ptr<const PlanetTheme> theme);

    // Back to the first theme, with nothing cached.
    static void Reset();

    // A miss is remembered, and warned of once.
    static const Model* Get(std::string_view nomeLogico);
    static const Model* GetDecor(std::string_view nomeLogico, std::string_view variante);

    // In the model's own space; the unit box for a model that is missing or has no size.
    static Bounds LimitesNativos(std::string_view nomeLogico);
    static Bounds LimitesNativos(const Model& model);
    static Vec3 TamanhoNativo(std::string_view nomeLogico);

    // The largest scale at which the size fits the box.
    static float EscalaUniforme(Vec3 nativo, Vec3 maximo);

    static SceneObject* Spawn(std::string_view nomeLogico, SceneObject* parent, Vec3 localPos,
                              Vec3 localScale, Quat localRot);

    // The model's pivot goes to `pos`.
    static SceneObject* SpawnSized(std::string_view nomeLogico, SceneObject* parent, Vec3 pos,
                                   Vec3 tamanhoDesejado, Quat rot = NoRotation);

    // The bottom centre of the model's box goes to the point. Only the decor comes painted.
    static SceneObject* SpawnGroundedWorld(std::string_view nomeLogico, Vec3 centroNoChao,
                                           float escalaUniforme, Quat rot = NoRotation);
    static SceneObject* SpawnDecorGrounded(std::string_view nomeLogico, std::string_view variante,
                                           Vec3 centroNoChao, Quat rot);

    // With the model's authored material when it has one, else with its own textures or colours.
    static void PaintAtlas(SceneObject* go);
    static void Paint(SceneObject* go, Color color);
    static void SetEmission(SceneObject* go, Color emission);
    static Renderer* FirstRenderer(SceneObject* go);

    static const MaterialRef& AtlasDoPlaneta();
};

}  // namespace kvr
