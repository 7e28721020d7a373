// Measures the canvas, and clicks on it as a pointer would. A check that fails raises StateError
// and changes nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/controls.h"

namespace kvr {

class ItemQueueVisualUI;

inline constexpr std::string_view LobbyQueueTag = "[lobby-queue-qa]";

struct CanvasGeometry {
    std::string name;
    Rect box;         // in pixels from the top left
    float scale = 1;  // pixels for each of its units
    float alpha = 1;  // of all the groups around it
};

struct CanvasInteraction {
    std::string control;
    std::string firstRaycastHit;
    std::string assertion;
    std::vector<std::string> raycastCandidates;
    std::vector<std::string> targetGraphics;
    int renderedFrame = 0;
    bool interactable = true;
    CanvasGeometry geometry;
};

enum class ButtonState { Enabled, Disabled };

struct CanvasChecks {
    // The element must be on show, solid and of some size.
    static CanvasGeometry Measure(const canvas::Node* element);

    // The button must be in that state, and the first thing that a pointer at its centre hits.
    static CanvasInteraction Click(const canvas::Button* button, std::string assertion,
                                   ButtonState expected = ButtonState::Enabled);

    // The window must cover the screen. Returns its root, its close button and its apply button.
    static std::vector<CanvasGeometry> QueueGeometry(const ItemQueueVisualUI* queue);
};

}  // namespace kvr
