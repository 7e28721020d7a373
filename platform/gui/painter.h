// The batched 2D renderer under the GUI. It draws in call order, in pixels from the top left, and
// only during the paint pass.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include <glm/vec4.hpp>

#include "platform/math/color.h"
#include "platform/math/rect.h"

namespace kvr {
class Texture;
}

namespace kvr::gui {

// The cheaper ways matter when OpenGL runs in software. They clamp at the texture's edges.
enum class Sampling { AsTheTextureSays, Bilinear, Nearest };

// Consecutive shapes with an equal brush are one draw call.
struct Brush {
    // data/shaders/gui/<shader>.frag. A literal: the brush keeps no copy.
    std::string_view shader = "solid";
    const Texture* texture = nullptr;
    Sampling sampling = Sampling::AsTheTextureSays;
    std::array<glm::vec4, 3> values{};  // the shader's `values`
    bool blended = true;
    Rect clip;

    bool operator==(const Brush&) const = default;
};

struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
    Vec2 extra{0};  // for the shader to interpret
};

struct PaintStats {
    int drawCalls = 0;
    int triangles = 0;
};

class Painter {
public:
    // For the shapes that follow. The texture is bound at once, and must outlive the next Flush.
    static void Use(const Brush& brush);

    // No side is culled.
    static void Triangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);

    // Corners go round from the top left, which takes the start of `uv`.
    static void Quad(const std::array<Vec2, 4>& corners, const Rect& uv, Color color);
    static void Quad(const Rect& rect, const Rect& uv, Color color);

    static void Flush();

    // Off, nothing reaches the screen; the passes still run and the frame is still recorded.
    static void SetEnabled(bool enabled);

    // Of the last frame.
    static PaintStats Stats();

    // Around the paint pass.
    static void Begin();
    static void End();
};

// With its edges on whole pixels, and at least one pixel each way.
Rect SnapToPixels(const Rect& rect);

}  // namespace kvr::gui
