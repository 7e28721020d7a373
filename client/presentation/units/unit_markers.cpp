#include "client/presentation/units/unit_markers.h"

#include <algorithm>

#include "client/presentation/units/primitives.h"
#include "client/presentation/units/procedural_animators.h"
#include "client/presentation/units/team_colors.h"
#include "client/presentation/units/unit_view.h"

namespace kvr {
namespace {

constexpr Color BarBack = Color::Gray(0.05f);
constexpr Color HealthFill{0.3f, 0.9f, 0.3f};
constexpr Color ChargeFill{0.3f, 0.55f, 1};
constexpr Color SelectionColor{0.93f, 0.6f, 0.12f};

// Unlit, so that neither shadows nor flashes change what a bar says; two-sided, since a billboard
// may turn it inside out.
SceneObject& AddBlock(SceneObject& bars, Color color, Vec3 position, float width, float height) {
    static const MaterialRef flat = MakeMaterial({.shading = Shading::Unlit, .twoSided = true});
    SceneObject& block = AddPrimitive(bars, Shape::Cube, flat,
                                      {.position = position, .scale = {width, height, 0.1f}});
    block.Get<Renderer>()->tint = color;
    return block;
}

SceneObject& AddBar(SceneObject& bars, float y, float backHeight, float fillHeight, Color color) {
    AddBlock(bars, BarBack, {0, y, 0}, UnitView::BarWidth + 0.2f, backHeight);
    return AddBlock(bars, color, {0, y, -0.06f}, UnitView::BarWidth, fillHeight);
}

MaterialRef ForceField(Color color) {
    return MakeMaterial({.color = color,
                         .emission = color * 2.2f,
                         .glossiness = 0.55f,
                         .twoSided = true,
                         .depthTest = false});
}

// Eight blocks along a circle, with gaps between them.
void AddSegmentedRing(SceneObject& parent, float radius, float y, Color color) {
    constexpr int Segments = 8;
    const MaterialRef material = ForceField(color);
    const Vec3 size(radius * Radians(360.0f / Segments) * 0.58f, std::max(0.045f * radius, 0.08f),
                    0.1f * radius);
    for (int i = 0; i < Segments; ++i) {
        const float degrees = 360.0f * static_cast<float>(i) / Segments;
        AddPrimitive(parent, Shape::Cube, material,
                     {.position = OnCircle(degrees, radius, y),
                      .rotation = Euler(0, -(degrees + 90), 0),
                      .scale = size});
    }
}

SceneObject& AddTurningMarker(SceneObject& root, std::string name, std::string ringName,
                              float radius, float y, Color color) {
    SceneObject& marker = root.AddChild(std::move(name));
    marker.SetActive(false);
    SceneObject& interlocks = marker.AddChild(std::move(ringName));
    AddSegmentedRing(interlocks, radius, y, color);
    marker.Add<IdlePulse>().Ring = interlocks;
    return marker;
}

}  // namespace

SceneObject& BuildBars(SceneObject& root, float height) {
    SceneObject& bars = root.AddChild("Bars", {.position = WorldUp * (height + 1.2f)});
    bars.Add<Billboard>();
    return bars;
}

SceneObject& AddHealthBar(SceneObject& bars) {
    return AddBar(bars, 0, 0.55f, 0.4f, HealthFill);
}

SceneObject& AddChargeBar(SceneObject& bars) {
    return AddBar(bars, -0.5f, 0.35f, 0.22f, ChargeFill);
}

SceneObject& BuildProtectionField(SceneObject& root, float height, Color color) {
    const float radius = 0.2f * height;
    SceneObject& field =
        AddTurningMarker(root, "ProtectionField", "RotatingInterlocks", radius, 0.1f, color);
    AddSegmentedRing(field, 0.7f * radius, 0.15f, Darken(color));
    const MaterialRef pillar = ForceField(color);
    for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
        AddPrimitive(field, Shape::Cube, pillar,
                     {.position = OnCircle(degrees, 0.78f * radius, 0.38f * height),
                      .scale = {0.12f * radius, 0.38f * height, 0.12f * radius}});
    }
    AddSegmentedRing(field, 0.72f * radius, 0.7f * height, color);
    return field;
}

SceneObject& BuildSelectionRing(SceneObject& root) {
    return AddTurningMarker(root, "SelectedOperator", "SelectionInterlocks", 2.45f, 1,
                            SelectionColor);
}

}  // namespace kvr
