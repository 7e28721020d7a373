// The components that govern a whole subtree: its layer, its scale, its opacity and its clip.
#pragma once

#include "platform/canvas/node.h"

namespace kvr::canvas {

// Only what lies under a canvas is shown. On a root it covers the screen; nested, it may lift its
// subtree into a layer of its own.
class Canvas final : public Component {
public:
    int sortingOrder = 0;  // higher is on top
    bool overrideSorting = false;

    bool StartsLayer() const { return overrideSorting || !Owner().Parent(); }

    // Gives a root the screen's size, in the units of its scaler or else in pixels.
    void FitToScreen();

    void OnEnable() override { FitToScreen(); }
    void AfterUpdate() override { FitToScreen(); }
};

// Beside a root canvas: makes the screen as many units high as the reference is.
class Scaler final : public Component {
public:
    Vec2 reference{1920, 1080};
};

class Group final : public Component {
public:
    float alpha = 1;
    bool interactable = true;   // off, no control below answers
    bool blocksPointer = true;  // off, the pointer passes through everything below

    void Paint() override;
};

// Bounds both the drawing and the hits of the subtree. Clips nest, but not across layers.
class Clip final : public Component {
public:
    // With its parent's rectangle, a scrolling content is cut while its siblings stay whole.
    enum class To { Self, Parent };

    explicit Clip(To bounds = To::Self, float inset = 0) : bounds(bounds), inset(inset) {}

    To bounds;
    float inset;

    Rect ScreenRect() const;

    void Paint() override;
};

// The node's rectangle in the units that the GUI has while the node is painted.
Rect PaintRect(const Node& node);

}  // namespace kvr::canvas
