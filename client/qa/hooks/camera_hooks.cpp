// The driver's capture hooks that steer the match camera and describe it.

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "client/core/driver/match_driver.h"
#include "client/match-ui/hud/match_hud.h"
#include "client/presentation/bridge/sim_bridge.h"
#include "platform/app/time.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "sim/engine/match.h"

namespace kvr {
namespace {

constexpr double RecentDeathSeconds = 2.5;
constexpr float WholeMapZoom = 1;
constexpr float WallsZoom = 0.08f;
// Less than this, and a free camera has not really left its hero.
constexpr float MinFreeTravel = 5;

const char* Truth(bool value) {
    return value ? "True" : "False";
}

std::string Describe(Vec3 v, int decimals) {
    // Argument 3 is the precision of all three numbers: with 1 decimal, 2.25 units of height take
    // one digit after the point.
    return fmt::format("({0:.{3}f}, {1:.{3}f}, {2:.{3}f})", v.x, v.y, v.z, decimals);
}

std::string DescribeCamera(const Camera* camera) {
    if (!camera) return "cam=NULL";
    return fmt::format("cam.pos={} rot={} ortho=True size={:.1f} ativo={}",
                       Describe(camera->Object().Position(), 1),
                       Describe(EulerAngles(camera->Object().Rotation()), 0),
                       camera->orthographicSize, Truth(camera->enabled));
}

std::string DescribeMirror(const MirrorCamera* mirror) {
    if (!mirror) return "mirror=False";
    return fmt::format("mirror=True following={} hab={}", Truth(mirror->FollowingHero()),
                       Truth(mirror->enabled));
}

}  // namespace

void MatchDriver::ZoomParaCaptura(float valor) {
    if (battlefield.mirrorCam) battlefield.mirrorCam->ZoomDireto(valor);
}

// Returns false without touching the camera when the last death is 2.5 game seconds old or more.
bool MatchDriver::FocarObitoParaCaptura() {
    const ViewBridge::Death& death = bridge.LastHeroDeath();
    if (!battlefield.mirrorCam || Time::Game() - death.time >= RecentDeathSeconds) return false;
    bridge.SetFollowedHero(-1);
    battlefield.mirrorCam->FocusFree(death.position);
    return true;
}

bool MatchDriver::EnquadrarMapaInteiroParaCaptura(bool neblina) {
    if (!match || !battlefield.mirrorCam) return false;
    // Clears the flag that FocarObjetivoParaCaptura leaves set.
    congelarPartidaLocalParaCaptura = false;
    // The map is square and starts at the origin, so a size of 100 puts the focus at (50, 0, 50).
    const float middle = SimBridge::ToFloat(match->Map().Size) / 2;
    battlefield.mirrorCam->SetPlayerMode(false);
    battlefield.mirrorCam->FocusFree({middle, 0, middle});
    battlefield.mirrorCam->ZoomDireto(WholeMapZoom);
    bridge.fogOn = neblina;
    // Brings the views in line with the new fog setting without a simulation step.
    bridge.SyncViews(/*stepped=*/false);
    return true;
}

const Unit* MatchDriver::SelectAllyForCapture() {
    // A reference into the bridge, so the choice outlasts this call. It stays changed even when
    // the hero found is not living and the result is null.
    int& selected = bridge.selectedHeroId;
    selected = MatchHudUI::GarantirSelecao(match.get(), playerSide, selected);
    const Unit* const hero = MatchHudUI::EncontrarOperador(match.get(), playerSide, selected);
    return hero && hero->Living() ? hero : nullptr;
}

// True when the camera then follows that hero.
bool MatchDriver::FollowForCapture(const Unit& hero) {
    // The caller must have checked mirrorCam. Both sides are compared afterwards, since a camera
    // that follows some hero need not be following this one.
    bridge.SeguirHeroiSelecionado(hero.Id);
    return battlefield.mirrorCam->FollowingHero() && bridge.FollowedHeroId() == hero.Id;
}

// The zoom and the fog change only once the camera follows the hero. An earlier false can still
// leave a new selection or the player mode behind.
bool MatchDriver::SeguirOperadorPertoDosMurosParaCaptura() {
    if (!match || !battlefield.mirrorCam) return false;
    const Unit* const hero = SelectAllyForCapture();
    if (!hero) return false;
    battlefield.mirrorCam->SetPlayerMode(true);
    if (!FollowForCapture(*hero)) return false;
    battlefield.mirrorCam->ZoomDireto(WallsZoom);
    bridge.fogOn = true;
    bridge.SyncViews(/*stepped=*/false);
    return true;
}

// Takes the camera from following to free and back, and succeeds only if it let go, moved away and
// then followed the same hero again.
bool MatchDriver::ValidarAlternanciaCameraParaCaptura() {
    if (!match || !battlefield.mirrorCam) return false;
    const Unit* const hero = SelectAllyForCapture();
    if (!hero || !FollowForCapture(*hero)) return false;

    MirrorCamera& camera = *battlefield.mirrorCam;
    const Vec3 before = camera.Object().Position();
    const float size = SimBridge::ToFloat(match->Map().Size);
    // Picks the far side from the hero, so that the trip is long enough to measure. On a map of
    // size 100, a hero at x = 30 sends the camera to 85 and one at x = 70 sends it to 15, at least
    // 35 away along x.
    const float farSide = size * (SimBridge::ToFloat(hero->Pos.X) < size / 2 ? 0.85f : 0.15f);
    camera.FocusFree({farSide, 0, farSide});
    bridge.SetFollowedHero(-1);

    const Vec3 travel = camera.Object().Position() - before;
    // Only travel over the ground counts; a change of height alone would not show that the camera
    // left.
    const bool letGo = !camera.FollowingHero() && std::hypot(travel.x, travel.z) > MinFreeTravel;
    // Following comes first in the condition so that it runs even when letGo is false. The other
    // way round, a failed check would skip it and leave the camera free.
    return FollowForCapture(*hero) && letGo;
}

bool MatchDriver::FocarObjetivoParaCaptura(UnitType tipo) {
    if (!match || !battlefield.mirrorCam) return false;
    // Takes the first living unit of that type in the match's order; if there is none, nothing has
    // been changed yet.
    const auto found = std::ranges::find_if(
        match->Units(), [&](const Unit* unit) { return unit->Type == tipo && unit->Alive(); });
    if (found == match->Units().end()) return false;
    const Unit& objective = **found;

    bridge.SetFollowedHero(-1);
    SelectAllyForCapture();
    battlefield.ApplyView(match->Map(), playerSide);
    bridge.fogOn = false;
    bridge.SyncViews(/*stepped=*/false);
    battlefield.mirrorCam->SetPlayerMode(true);
    battlefield.mirrorCam->Follow(SimBridge::ToWorld(objective.Pos), /*immediate=*/true);
    // A following camera would jump back to the selected hero in the next frame.
    battlefield.mirrorCam->StopFollowing();
    // Stays set after the call; EnquadrarMapaInteiroParaCaptura clears it.
    congelarPartidaLocalParaCaptura = true;
    // False means the objective has no view to show, although the camera has moved by then.
    return bridge.ViewOf(objective.Id) != nullptr;
}

// Answers only during a replay. A view that is empty or has no matching replay unit is passed
// over, and the position is the one on screen, not the recorded one.
std::optional<Vec3> MatchDriver::PrimeiroHeroiAliadoParaCaptura() const {
    if (!replayPlayback) return std::nullopt;
    for (const auto& [id, view] : bridge.UnitViews()) {
        const ReplayUnidade* const unit = replayPlayback->TryUnit(id);
        if (view && unit && unit->Time == PlayerTeam() && unit->Tipo == "Hero") {
            return view->Object().Position();
        }
    }
    return std::nullopt;
}

// Inactive renderers are in the total as well, so "renderers=40/55" means that 15 of them are not
// drawing. A missing camera, mirror or hero is spelled out in the text, so this can be called at
// any stage.
std::string MatchDriver::DiagCameraMundo() const {
    const std::vector<Renderer*> renderers = Scene::FindAll<Renderer>(Search::All);
    const std::optional<Vec3> hero = PrimeiroHeroiAliadoParaCaptura();
    return fmt::format("{} | {} | renderers={}/{} | views={} | heroi={}",
                       DescribeCamera(Camera::Main()), DescribeMirror(battlefield.mirrorCam.Get()),
                       std::ranges::count_if(renderers, &Renderer::ActiveAndEnabled),
                       renderers.size(), bridge.UnitViews().size(),
                       hero ? Describe(*hero, 1) : "NULL");
}

}  // namespace kvr
