// What the view bridge tells the fog overlay: where the player's side can see.
#include "client/match-ui/replay/replay_playback.h"
#include "client/presentation/bridge/sim_bridge.h"
#include "client/presentation/bridge/view_bridge.h"
#include "sim/engine/enum_names.h"
#include "sim/engine/match.h"

namespace kvr {
namespace {

// A replay carries no sight radius.
float SightOf(std::string_view tipo) {
    // A type that cannot be parsed counts as a minion and so sees 4.
    switch (ParseUnitType(tipo).value_or(UnitType::Minion)) {
        case UnitType::Hero: return 11;
        case UnitType::Nexus: return 9;
        case UnitType::Tower: return 7;
        case UnitType::Inhibitor: return 6;
        default: return 4;
    }
}

}  // namespace

// True when there is a mask to paint.
bool ViewBridge::ShowFog() {
    // Besides answering, this shows or hides the overlay and empties the source list, so both
    // callers fill it from the start. With the fog off they return before the mask is updated.
    if (!stage.worldFog) return false;
    stage.worldFog->Object().SetActive(fogOn);
    fogVisionSources.clear();
    return fogOn;
}

void ViewBridge::UpdateMatchWorldFog(bool immediate) {
    // The match is tested first: without one, the overlay is neither shown nor hidden.
    if (!stage.match || !ShowFog()) return;
    for (const Unit* unit : stage.match->Units()) {
        if (unit->Team != stage.playerSide || !unit->Living()) continue;
        // A unit with no sight radius adds no source, not even a circle of size zero.
        if (unit->SightRadius == Fix::Zero) continue;
        const Vec3 at = SimBridge::ToWorld(unit->Pos);
        fogVisionSources.push_back({at.x, at.z, SimBridge::ToFloat(unit->SightRadius)});
    }
    stage.worldFog->UpdateMask(fogVisionSources, immediate);
}

void ViewBridge::UpdateReplayWorldFog() {
    if (!ShowFog()) return;
    for (const ReplayEstado& recorded : stage.replayPlayback->CurrentStates()) {
        const ReplayUnidade* unit = stage.replayPlayback->TryUnit(recorded.Id);
        if (!unit || unit->Time != PlayerTeam()) continue;
        // The recorded entry only supplies the id. The position comes from LivingState, and a unit
        // without such a state gives no sight.
        if (const std::optional<ReplayEstado> state = LivingState(recorded.Id)) {
            const Vec3 at = SimBridge::ToWorld(*state);
            fogVisionSources.push_back({at.x, at.z, SightOf(unit->Tipo)});
        }
    }
    stage.worldFog->UpdateMask(fogVisionSources, /*immediate=*/false);
}

}  // namespace kvr
