/*
 * Turns the running renderers and merged scenery into batched draw calls for one view. Build drops
 * what is out of view, splits the renderers into opaque and overlaid items, and has each group
 * sorted and written into the shared geometry. Append then joins neighbouring index ranges, so the
 * order of writing decides both what is drawn first and how few calls result.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <tuple>

#include "platform/render/static_geometry.h"

namespace kvr {
namespace {

// A draw call costs about as much as this many indices that turn out to be off screen.
constexpr std::uint32_t SceneryGap = 300;

// Extends the last call when it can, taking in up to `gap` indices between the two.
void Append(std::vector<DrawCall>& calls, const DrawCall& call, std::uint32_t gap = 0) {
    if (call.indexCount == 0) return;
    if (!calls.empty()) {
        DrawCall& last = calls.back();
        const std::uint32_t end = last.firstIndex + last.indexCount;
        // The subtraction is unsigned, so a range starting before the end wraps to a huge gap and
        // stays separate. With a gap of 300, 0..600 and 800..900 become one call of 900 indices,
        // drawing the 200 between them too.
        if (last.source == call.source && call.firstIndex - end <= gap &&
            last.surface == call.surface) {
            last.indexCount = call.firstIndex + call.indexCount - last.firstIndex;
            return;
        }
    }
    calls.push_back(call);
}

}  // namespace

void DrawList::Build(const FrameView& view) {
    // The calls hold index ranges into this geometry, so they must be emptied along with it.
    geometry.vertices.clear();
    geometry.indices.clear();
    moving.clear();
    scenery.clear();
    overlaid.clear();

    std::vector<Item> solid;
    std::vector<Item> rest;
    Renderer::ForEachRunning([&](const Renderer& renderer) {
        if (!renderer.material) return;
        const Bounds box = renderer.WorldBounds();
        // A shadow caster outside the picture is kept while its shadow may reach into it.
        if (!(renderer.CastsShadows() ? view.SeesWithShadow(box) : view.Sees(box))) return;
        // Depth is measured from the world's origin, not the camera; the offset is the same for
        // each item and does not affect the order.
        Item item{&renderer, Surface::Of(renderer), glm::dot(box.Center(), view.axes.forward)};
        (item.surface.blended || !item.surface.depthTest ? rest : solid).push_back(std::move(item));
    });
    AddOpaque(std::move(solid), view);
    StaticGeometry::ForEachRunning([&](StaticGeometry& merged) { AddScenery(merged, view); });
    AddOverlaid(std::move(rest), view);
}

void DrawList::AddOpaque(std::vector<Item> items, const FrameView& view) {
    std::ranges::stable_sort(items, {}, &Item::depth);
    for (auto next = items.begin(); next != items.end();) {
        // A copy, because the partition moves items about and would change what a reference to
        // next->surface sees.
        const Surface surface = next->surface;
        // Pulls the items sharing the nearest remaining surface together, still front to back. A,
        // B, A by depth becomes A, A, B: two calls instead of three.
        const auto end = std::stable_partition(
            next, items.end(), [&](const Item& item) { return item.surface == surface; });
        for (; next != end; ++next) Write(*next, view, moving);
    }
}

void DrawList::AddOverlaid(std::vector<Item> items, const FrameView& view) {
    std::ranges::stable_sort(items, {}, [](const Item& item) {
        // False sorts before true, so depth-tested items come first, then lower queues, then
        // greater depths: -8 precedes -3. Items are not regrouped by surface here, since that
        // would break the blending order.
        return std::tuple(!item.surface.depthTest, item.renderer->material->queue, -item.depth);
    });
    for (const Item& item : items) Write(item, view, overlaid);
}

void DrawList::AddScenery(StaticGeometry& merged, const FrameView& view) {
    for (const StaticGeometry::Layer& layer : merged.Layers()) {
        const auto seen = [&](const Bounds& box) {
            return layer.surface.castShadows ? view.SeesWithShadow(box) : view.Sees(box);
        };
        for (const StaticGeometry::Cell& cell : layer.cells) {
            if (seen(cell.bounds)) {
                // Bridges small runs of unseen cells rather than starting a new call.
                Append(scenery, {layer.surface, &merged, cell.firstIndex, cell.indexCount},
                       SceneryGap);
            }
        }
        for (const Handle<Renderer>& apart : layer.apart) {
            const Renderer* renderer = apart.Get();
            // These come through handles rather than ForEachRunning, so a renderer that is gone,
            // switched off or without a material has to be skipped here.
            if (!renderer || !renderer->ActiveAndEnabled() || !renderer->material) continue;
            const Bounds box = renderer->WorldBounds();
            // Written in layer order without sorting, so the depth of 0 is never read.
            if (seen(box)) Write({renderer, layer.surface, 0}, view, scenery);
        }
    }
}

void DrawList::Write(const Item& item, const FrameView& view, std::vector<DrawCall>& calls) {
    // Taken before the renderer writes, so the growth of the index list is its count. A renderer
    // that adds no indices yields an empty call, which Append drops.
    const auto first = static_cast<std::uint32_t>(geometry.indices.size());
    GeometryWriter writer(geometry, *item.renderer, view.axes);
    item.renderer->Write(writer);
    Append(calls, {item.surface, nullptr, first,
                   static_cast<std::uint32_t>(geometry.indices.size()) - first});
}

}  // namespace kvr
