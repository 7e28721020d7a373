// The view bridge's followed hero: it wears the selection ring, and the camera goes with it.
#include "client/match-ui/replay/replay_playback.h"
#include "client/presentation/bridge/sim_bridge.h"
#include "client/presentation/bridge/view_bridge.h"
#include "sim/engine/match.h"

namespace kvr {

// Moves the ring from the old hero to the new one; -1 stands for none. selectedHeroId is separate
// and is left alone, so the choice outlasts a camera that has been set free.
void ViewBridge::SetFollowedHero(int id) {
    if (id == followedHeroId) return;
    if (UnitView* old = ViewOf(followedHeroId)) old->SetSelected(false);
    followedHeroId = id;
    if (UnitView* view = ViewOf(id)) view->SetSelected(true);
}

// A dead hero of the player's side becomes the selection, but the camera does not go to it.
void ViewBridge::SeguirHeroiSelecionado(int id) {
    if (!stage.mirrorCam || id < 0) return;
    // Set before FollowSelected, which takes the hero to follow from this field.
    selectedHeroId = id;
    if (stage.replayPlayback) {
        if (const auto position = ReplayHeroPosition(id)) FollowSelected(*position, /*jump=*/true);
    } else if (const Unit* hero = OwnHero(id); hero && hero->Living()) {
        FollowSelected(SimBridge::ToWorld(hero->Pos), /*jump=*/true);
    }
}

void ViewBridge::LiberarCamera() {
    if (!stage.mirrorCam) return;
    stage.mirrorCam->StopFollowing();
    SetFollowedHero(-1);
}

void ViewBridge::UpdatePlayerCamera() {
    if (!CameraFollows() || !stage.match) return;
    // The selection may be replaced here. If it goes from 3 to 5 while 3 is followed, the ids
    // differ and the camera jumps; FollowSelected then makes them equal, so the next call passes
    // no jump.
    selectedHeroId = stage.garantirSelecao(selectedHeroId);
    if (const Unit* hero = OwnHero(selectedHeroId)) {
        FollowSelected(SimBridge::ToWorld(hero->Pos), selectedHeroId != followedHeroId);
    }
}

void ViewBridge::UpdateReplayCamera() {
    if (!CameraFollows() || !stage.replayPlayback) return;
    selectedHeroId = stage.garantirSelecao(selectedHeroId);
    if (const auto position = ReplayHeroPosition(selectedHeroId)) {
        FollowSelected(*position, selectedHeroId != followedHeroId);
    }
}

bool ViewBridge::CameraFollows() const {
    return stage.mirrorCam && stage.mirrorCam->FollowingHero();
}

void ViewBridge::FollowSelected(Vec3 position, bool jump) {
    SetFollowedHero(selectedHeroId);
    stage.mirrorCam->Follow(position, jump);
}

const Unit* ViewBridge::OwnHero(int id) const {
    const Unit* unit = stage.match ? stage.match->FindById(id) : nullptr;
    return unit && unit->IsHero && unit->Team == stage.playerSide ? unit : nullptr;
}

std::optional<Vec3> ViewBridge::ReplayHeroPosition(int id) const {
    // During a review the hero also needs a state of its own there, and without one the camera is
    // not moved. The recorded position still comes first; the review state only fills in when
    // there is none.
    if (!stage.reviewing()) return ReplayPosition(id);
    const auto state = stage.replayPlayback->TryOwnReviewState(id, PlayerTeam());
    if (!state) return std::nullopt;
    return ReplayPosition(id).value_or(SimBridge::ToWorld(*state));
}

}  // namespace kvr
