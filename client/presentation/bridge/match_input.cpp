/*
 * Turns mouse and touch input into camera movement. Update must run once a frame, since drags and
 * pinches are measured against the positions and finger count kept from the frame before. Where a
 * gesture begins decides what it may do: one that starts on the interface never pans, and a touch
 * that starts on the minimap keeps steering from there. Panning and minimap jumps also end the
 * following of a hero.
 */
#include "client/presentation/bridge/match_input.h"

#include <cmath>

#include "client/presentation/bridge/sim_bridge.h"
#include "client/presentation/bridge/view_bridge.h"
#include "client/ui-toolkit/text/ui_scale.h"
#include "platform/app/input.h"
#include "sim/engine/match.h"

namespace kvr {
namespace {

constexpr float ZoomPerNotch = 0.1f;
constexpr float SmallestZoom = 0.01f;
constexpr float MinimapFrame = 5;

// Screen points count up from the bottom and interface points down from the top: at a height of
// 1080, a y of 1000 becomes 80.
Vec2 ToInterface(Vec2 screenPoint) {
    const Vec2 point = UIScale::ParaLogico(screenPoint);
    return {point.x, UIScale::Altura() - point.y};
}

}  // namespace

MatchInput::MatchInput(ViewBridge& bridge, InterfaceCover cover)
    : bridge(bridge), cover(std::move(cover)) {}

void MatchInput::Update() {
    if (!bridge.Stage().mirrorCam) return;
    const float wheel = Input::Wheel() * ZoomPerNotch;
    // Tiny wheel movements are dropped: 0.05 of a notch gives 0.005, which is below the limit.
    if (std::abs(wheel) > SmallestZoom) bridge.Stage().mirrorCam->Zoom(wheel);
    HandlePan();
    HandleMinimapMouse();
    HandleToque();
}

void MatchInput::HandlePan() {
    const Vec2 mouse = Input::MousePosition();
    if (!Input::MouseHeld(MouseButton::Right) && !Input::MouseHeld(MouseButton::Middle)) {
        drag = Drag::None;
    } else if (drag == Drag::None) {
        // Decided once, when the button goes down. A drag begun on the interface stays without
        // effect even after it leaves it.
        drag = ToqueSobreInterface(mouse) ? Drag::OnInterface : Drag::Panning;
    } else if (drag == Drag::Panning && mouse != lastMouse) {
        Pan(mouse - lastMouse);
    }
    lastMouse = mouse;
}

void MatchInput::HandleMinimapMouse() {
    // A tap on a touchpad can begin and end within one frame.
    const bool down = Input::MouseHeld(MouseButton::Left) || Input::MousePressed(MouseButton::Left);
    // While fingers are down the minimap is left to HandleFinger, which knows where the touch
    // began.
    if (down && Input::Touches().empty()) MoverCameraPeloMinimapa(Input::MousePosition());
}

void MatchInput::HandleToque() {
    const std::span<const Touch> fingers = Input::Touches();
    if (fingers.empty()) {
        // Cleared only when the last finger lifts, so a touch keeps its origin for its whole life.
        toqueComecouNoHud = toqueComecouNoMinimapa = false;
    } else if (fingers.size() == 1) {
        HandleFinger(fingers.front());
    } else {
        HandlePinch(fingers);
    }
    // Written last, because the handlers above compare with the count of the previous frame.
    dedosAnteriores = static_cast<int>(fingers.size());
}

void MatchInput::HandleFinger(const Touch& finger) {
    if (finger.phase == TouchPhase::Began) {
        toqueComecouNoMinimapa = MoverCameraPeloMinimapa(finger.position);
        toqueComecouNoHud = toqueComecouNoMinimapa || ToqueSobreInterface(finger.position);
    } else if (toqueComecouNoMinimapa) {
        const bool down =
            finger.phase == TouchPhase::Moved || finger.phase == TouchPhase::Stationary;
        if (down) MoverCameraPeloMinimapa(finger.position);
    } else if (!toqueComecouNoHud && finger.phase == TouchPhase::Moved && dedosAnteriores == 1) {
        Pan(finger.position - toqueAnterior);
    }
    toqueAnterior = finger.position;
}

void MatchInput::HandlePinch(std::span<const Touch> fingers) {
    const float distance = glm::distance(fingers[0].position, fingers[1].position);
    const bool onGround = !toqueComecouNoMinimapa && !ToqueSobreInterface(fingers[0].position) &&
                          !ToqueSobreInterface(fingers[1].position);
    // The old distance is valid only if two fingers were down in the last frame too, and it must
    // exceed 1 to keep the division sane. Going from 200 to 250 zooms by 1.25.
    if (onGround && dedosAnteriores >= 2 && distanciaAnterior > 1) {
        bridge.Stage().mirrorCam->ZoomPorFator(distance / distanciaAnterior);
    }
    distanciaAnterior = distance;
    // So that the finger left over after a pinch does not pan.
    toqueComecouNoHud = true;
}

void MatchInput::Pan(Vec2 delta) {
    bridge.Stage().mirrorCam->Pan(delta);
    bridge.SetFollowedHero(-1);
}

bool MatchInput::ToqueSobreInterface(Vec2 screenPoint) const {
    return cover.toqueSobreInterface(ToInterface(screenPoint));
}

// Returns whether the point lay on the minimap, which is how HandleFinger knows that a touch
// belongs to it.
bool MatchInput::MoverCameraPeloMinimapa(Vec2 screenPoint) {
    const BattleStage& stage = bridge.Stage();
    const std::optional<Rect> minimap = cover.retanguloMinimapa();
    if (!stage.match || !minimap) return false;
    const Rect map = minimap->Inset(MinimapFrame);
    const Vec2 point = ToInterface(screenPoint);
    // An empty rectangle is refused before its width and height are used as divisors.
    if (map.Empty() || !map.ContainsWithEdges(point)) return false;

    const float u = Clamp01((point.x - map.x) / map.width);
    const float v = Clamp01(1 - (point.y - map.y) / map.height);
    // The second team's minimap is turned, like its picture.
    const Vec3 place = stage.playerSide == TeamSide::Team2 ? Vec3(1 - v, 0, 1 - u) : Vec3(u, 0, v);
    // A point a quarter from the left and a tenth from the top has u 0.25 and v 0.9. On a map of
    // size 100 that is x 25, z 90 for the first team and x 10, z 75 for the second.
    stage.mirrorCam->FocusFree(place * SimBridge::ToFloat(stage.match->Map().Size));
    bridge.SetFollowedHero(-1);
    return true;
}

}  // namespace kvr
