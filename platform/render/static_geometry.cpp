#include "platform/render/static_geometry.h"

#include <algorithm>
#include <map>

namespace kvr {
namespace {

constexpr float CellSide = 4;

// Finer than the gap between any two layers of the ground.
constexpr float HeightStep = 0.002f;

// What stays below this is part of the ground, and is spared the cost of a veil.
constexpr float GroundHeight = 0.105f;

struct Group {
    Surface surface;
    int level = 0;
    Geometry geometry;
    std::vector<Handle<Renderer>> apart;
};

// Flat pieces are kept apart by height, so that the upper ones can be drawn first. Everything that
// stands up shares the top level.
int LevelOf(const Bounds& box) {
    return box.Size().y < HeightStep && box.max.y < 1 ? RoundToInt(box.max.y / HeightStep)
                                                      : std::numeric_limits<int>::max();
}

}  // namespace

void StaticGeometry::Awake() {
    std::vector<Group> groups;
    const ViewAxes anyView;
    for (MeshRenderer* renderer : Object().FindAll<MeshRenderer>()) {
        const MaterialRef& material = renderer->material;
        if (!renderer->enabled || !renderer->IsListed() || !renderer->mesh ||
            !renderer->mesh->skin.empty() || !material || material->blended ||
            !material->depthTest) {
            continue;
        }
        const Bounds box = renderer->WorldBounds();
        const int level = LevelOf(box);
        Surface surface = Surface::Of(*renderer);
        surface.veiled = box.max.y > GroundHeight;
        auto group = std::ranges::find_if(
            groups, [&](const Group& one) { return one.level == level && one.surface == surface; });
        if (group == groups.end()) group = groups.insert(groups.end(), {surface, level});
        if (renderer->mergeable) {
            GeometryWriter writer(group->geometry, *renderer, anyView);
            renderer->Write(writer);
        } else {
            group->apart.emplace_back(*renderer);
        }
        renderer->Unlist();
    }
    std::ranges::stable_sort(groups, std::greater(), &Group::level);
    for (Group& group : groups) {
        AddLayer(group.surface, group.geometry);
        layers.back().apart = std::move(group.apart);
    }
}

void StaticGeometry::AddLayer(const Surface& surface, const Geometry& source) {
    struct Filling {
        std::optional<Bounds> bounds;
        std::vector<std::uint32_t> indices;
    };
    // Triangles wider than a cell share one of their own, or they would drag all the small
    // ones beside them into view.
    std::map<std::array<int, 3>, Filling> cells;
    const auto firstVertex = static_cast<std::uint32_t>(pending.vertices.size());
    for (std::size_t i = 0; i < source.indices.size(); i += 3) {
        const auto corners = std::span(source.indices).subspan(i, 3);
        const auto at = [&](int corner) { return source.vertices[corners[corner]].position; };
        const Bounds box = Bounds::Around(std::array{at(0), at(1), at(2)});
        const Vec3 cell = box.Center() / CellSide;
        const bool wide = std::max(box.Size().x, box.Size().z) > CellSide;
        Filling& filling = cells[wide ? std::array{1, 0, 0}
                                      : std::array{0, FloorToInt(cell.z), FloorToInt(cell.x)}];
        Accumulate(filling.bounds, box);
        for (const std::uint32_t corner : corners) filling.indices.push_back(firstVertex + corner);
    }

    Layer& layer = layers.emplace_back(Layer{surface});
    pending.vertices.insert(pending.vertices.end(), source.vertices.begin(), source.vertices.end());
    for (const auto& [key, filling] : cells) {
        layer.cells.push_back({*filling.bounds, static_cast<std::uint32_t>(pending.indices.size()),
                               static_cast<std::uint32_t>(filling.indices.size())});
        pending.indices.insert(pending.indices.end(), filling.indices.begin(),
                               filling.indices.end());
    }
}

const GlGeometry& StaticGeometry::Buffers() {
    if (!pending.indices.empty())
        buffers.Upload(std::exchange(pending, {}), GlGeometry::Use::Often);
    return buffers;
}

}  // namespace kvr
