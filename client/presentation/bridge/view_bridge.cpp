#include "client/presentation/bridge/view_bridge.h"

#include "client/presentation/effects/match_transient_visual.h"
#include "platform/render/camera.h"

namespace kvr {

void ViewBridge::Show(BattleStage next) {
    Clear();
    stage = std::move(next);
    if (stage.replayPlayback) {
        UpdateReplayWorldFog();
    } else {
        UpdateMatchWorldFog(/*immediate=*/true);
    }
}

void ViewBridge::Clear() {
    LimparViewsReplay();
    MatchTransientVisual::Clear();
    stage = {};
    replayEventCursor = 0;
    selectedHeroId = -1;
}

void ViewBridge::LimparViewsReplay() {
    for (const auto& [id, view] : views) dyingViews.push_back(view);
    for (const Handle<UnitView>& view : dyingViews) {
        if (view) view->Object().Destroy();
    }
    dyingViews.clear();
    views.clear();
    memories.clear();
    followedHeroId = -1;
}

void ViewBridge::RenderViews(float alpha) {
    for (const auto& [id, view] : views) {
        if (view) view->Render(alpha);
    }
}

UnitView* ViewBridge::ViewOf(int id) const {
    const auto found = views.find(id);
    return found == views.end() ? nullptr : found->second.Get();
}

bool ViewBridge::NaTela(Vec3 world, float margem) {
    const Camera* camera = Camera::Main();
    if (!camera) return true;
    const Vec3 at = camera->WorldToViewport(world);
    return at.z > 0 && at.x > -margem && at.x < 1 + margem && at.y > -margem && at.y < 1 + margem;
}

UnitView& ViewBridge::Adopt(UnitView& view, Vec3 position) {
    view.Teleport(position);
    // A followed hero that comes back to life has a new view.
    view.SetSelected(view.UnitId() == followedHeroId);
    views[view.UnitId()] = view;
    return view;
}

void ViewBridge::Retire(UnitView& view) {
    // The blow that kills is never seen in a unit's health: the unit just leaves.
    view.SetHp(0);
    view.SetSelected(false);
    view.BeginDeath();
    std::erase_if(dyingViews, [](const Handle<UnitView>& one) { return !one; });
    dyingViews.emplace_back(view);
    Forget(view);
}

// Only heroes come back under the same id.
void ViewBridge::Forget(const UnitView& view) {
    if (view.Type() != UnitType::Hero) memories.erase(view.UnitId());
    views.erase(view.UnitId());
}

// The views whose unit the last pass did not find alive. The handler may forget its view.
void ViewBridge::ForEachAbsentView(void (ViewBridge::*handle)(UnitView&)) {
    for (auto next = views.begin(); next != views.end();) {
        const auto& [id, view] = *next++;
        if (view && memories[id].lastSync != syncCount) (this->*handle)(*view);
    }
}

}  // namespace kvr
