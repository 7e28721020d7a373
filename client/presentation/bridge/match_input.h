// Looking around the battlefield with mouse and fingers: zoom, pan and jumps on the minimap.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "platform/math/rect.h"
#include "platform/math/vec2.h"

namespace kvr {

class ViewBridge;
struct Touch;

// Where the interface lies, in logical units from the top left.
struct InterfaceCover {
    std::function<bool(Vec2 point)> toqueSobreInterface;
    // None while the minimap takes no tap: hidden, or under a dialog or a review panel.
    std::function<std::optional<Rect>()> retanguloMinimapa;
};

class MatchInput {
public:
    MatchInput(ViewBridge& bridge, InterfaceCover cover);

    // Reads this frame's wheel, mouse and touches.
    void Update();
    // In place of Update, for a frame in which the battlefield takes no input.
    void Suspend() { dedosAnteriores = 0; }

private:
    enum class Drag { None, Panning, OnInterface };

    void HandlePan();
    void HandleMinimapMouse();
    void HandleToque();
    void HandleFinger(const Touch& finger);
    void HandlePinch(std::span<const Touch> fingers);
    void Pan(Vec2 delta);

    // These take pixels from the bottom left.
    bool ToqueSobreInterface(Vec2 screenPoint) const;
    bool MoverCameraPeloMinimapa(Vec2 screenPoint);

    ViewBridge& bridge;
    InterfaceCover cover;

    Drag drag = Drag::None;
    Vec2 lastMouse{0};
    int dedosAnteriores = 0;
    float distanciaAnterior = 0;
    Vec2 toqueAnterior{0};
    bool toqueComecouNoHud = false;
    bool toqueComecouNoMinimapa = false;
};

}  // namespace kvr
