/*
 * Builds the bars, the protection field and the selection ring from stretched cubes hung below a
 * unit's root. Each bar fill is an object of its own, because the view later resizes it alone,
 * while the blocks of a ring or a set of pillars are joined into one mesh with one glowing
 * material. The field and the selection ring start from the same helper, which hides them and has
 * an animator turn their first ring. Callers keep the returned objects to switch or resize them.
 */
#include "client/presentation/units/unit_markers.h"

#include <algorithm>
#include <span>
#include <vector>

#include "client/presentation/units/primitives.h"
#include "client/presentation/units/procedural_animators.h"
#include "client/presentation/units/team_colors.h"
#include "client/presentation/units/unit_view.h"

namespace kvr {
namespace {

struct Bar {
    float y;
    float backHeight;
    float fillHeight;
    Color fill;
};

constexpr Bar HealthBar{
    .y = 0, .backHeight = 0.55f, .fillHeight = 0.4f, .fill = {0.3f, 0.9f, 0.3f}};
constexpr Bar ChargeBar{
    .y = -0.5f, .backHeight = 0.35f, .fillHeight = 0.22f, .fill = {0.3f, 0.55f, 1}};
constexpr float BackWidth = 3.2f;
// Both blocks are 0.1 deep, so without this shift their front faces would lie in one plane and
// flicker.
constexpr float Layer = 0.06f;  // between back and fill
constexpr Color BarBack = Color::Gray(0.05f);
constexpr Color SelectionColor{0.93f, 0.6f, 0.12f};

// In the matte material of its colour, like every other primitive of a view.
SceneObject& AddBlock(SceneObject& bars, Color color, Vec3 position, float width, float height) {
    return AddPrimitive(bars, Shape::Cube, color,
                        {.position = position, .scale = {width, height, 0.1f}});
}

SceneObject& AddBar(SceneObject& bars, const Bar& bar) {
    AddBlock(bars, BarBack, {0, bar.y, 0}, BackWidth, bar.backHeight);
    return AddBlock(bars, bar.fill, {0, bar.y, -Layer}, UnitView::BarWidth, bar.fillHeight);
}

// Skipping the depth test lets the field show through the model it surrounds.
MaterialRef ForceField(Color color) {
    return MakeMaterial({.color = color,
                         .emission = color * 2.2f,
                         .glossiness = 0.55f,
                         .twoSided = true,
                         .depthTest = false});
}

// One mesh, since a match has some thirty structures with three such rings each.
MeshRef JoinBlocks(std::span<const Placement> blocks) {
    const Mesh& cube = *ShapeMesh(Shape::Cube);
    Mesh mesh{.name = "Interlocks"};
    for (const Placement& block : blocks) {
        // A cube's indices count from its own first corner, so they are shifted by the corners
        // already in the mesh: with n corners to a cube, index 0 of the third block becomes 2n.
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        const Mat4 place = block.Matrix();
        for (const Vec3 corner : cube.positions) {
            mesh.positions.push_back(TransformPoint(place, corner));
        }
        for (const std::uint32_t index : cube.indices) mesh.indices.push_back(first + index);
    }
    return MakeMesh(std::move(mesh));
}

// Eight blocks along a circle, with gaps between them.
void AddSegmentedRing(SceneObject& parent, float radius, float y, Color color) {
    constexpr int Segments = 8;
    // A block covers 58 % of its 45 degree share of the circle, at radius 2.45 about 1.12 of 1.92
    // units. The height has a floor of 0.08, which takes effect below a radius of about 1.78.
    const Vec3 size(radius * Radians(360.0f / Segments) * 0.58f, std::max(0.045f * radius, 0.08f),
                    0.1f * radius);
    std::vector<Placement> blocks;
    for (int i = 0; i < Segments; ++i) {
        const float degrees = 360.0f * static_cast<float>(i) / Segments;
        blocks.push_back({.position = OnCircle(degrees, radius, y),
                          .rotation = Euler(0, -(degrees + 90), 0),
                          .scale = size});
    }
    CreateMeshObject("Ring", &parent, JoinBlocks(blocks), ForceField(color));
}

SceneObject& AddTurningMarker(SceneObject& root, std::string name, std::string ringName,
                              float radius, float y, Color color) {
    SceneObject& marker = root.AddChild(std::move(name));
    marker.SetActive(false);
    SceneObject& interlocks = marker.AddChild(std::move(ringName));
    AddSegmentedRing(interlocks, radius, y, color);
    // Only this first ring is handed to the animator. What a caller adds to the marker itself
    // hangs beside the ring and does not turn with it.
    marker.Add<IdlePulse>().Ring = interlocks;
    return marker;
}

}  // namespace

BarFills BuildBars(SceneObject& root, float height, bool withCharge) {
    SceneObject& bars = root.AddChild("Bars", {.position = WorldUp * (height + 1.2f)});
    bars.Add<Billboard>();
    return {.health = &AddBar(bars, HealthBar),
            .charge = withCharge ? &AddBar(bars, ChargeBar) : nullptr};
}

SceneObject& BuildProtectionField(SceneObject& root, float height, Color color) {
    // All sizes follow from the height: a tower's 9.5 gives a radius of 1.9, pillars centred 3.61
    // up and a top ring at 6.65.
    const float radius = 0.2f * height;
    SceneObject& field =
        AddTurningMarker(root, "ProtectionField", "RotatingInterlocks", radius, 0.1f, color);
    AddSegmentedRing(field, 0.7f * radius, 0.15f, Darken(color));
    std::vector<Placement> pillars;
    for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
        pillars.push_back({.position = OnCircle(degrees, 0.78f * radius, 0.38f * height),
                           .scale = {0.12f * radius, 0.38f * height, 0.12f * radius}});
    }
    CreateMeshObject("Pillars", &field, JoinBlocks(pillars), ForceField(color));
    AddSegmentedRing(field, 0.72f * radius, 0.7f * height, color);
    return field;
}

SceneObject& BuildSelectionRing(SceneObject& root) {
    return AddTurningMarker(root, "SelectedOperator", "SelectionInterlocks", 2.45f, 1,
                            SelectionColor);
}

}  // namespace kvr
