/*
 * Tags effect roots with a marker component, so that clearing and counting are searches of the
 * scene for that marker and no list has to follow effects that destroy themselves.
 */
#include "client/presentation/effects/match_transient_visual.h"

#include "platform/scene/scene.h"

namespace kvr {

void MatchTransientVisual::Track(SceneObject& root) {
    // Tracking a root twice leaves one marker, so it counts once.
    root.GetOrAdd<MatchTransientVisualRoot>();
}

SceneObject& MatchTransientVisual::Create(std::string name, Vec3 position) {
    SceneObject& root = Scene::Create(std::move(name), nullptr, {.position = position});
    Track(root);
    return root;
}

void MatchTransientVisual::Clear() {
    for (auto* mark : Scene::FindAll<MatchTransientVisualRoot>(Search::All)) {
        mark->Object().Destroy();
    }
}

std::size_t MatchTransientVisual::Count() {
    return Scene::FindAll<MatchTransientVisualRoot>(Search::All).size();
}

}  // namespace kvr
