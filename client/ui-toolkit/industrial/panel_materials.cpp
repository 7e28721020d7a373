/*
 * Chooses one of four paints and bakes its surface texture on first use. Get picks a slot from the
 * style flag and `selected`; an empty slot is filled from Graphite, Ochre or InReferenceStyle, and
 * BakeSurface then mixes the maps and writes the noise of PaintHold into the alpha. Finished
 * materials stay in the slots until Dispose.
 */
#include "client/ui-toolkit/industrial/panel_materials.h"

#include <array>
#include <cmath>
#include <optional>

#include "base/error.h"
#include "platform/io/resources.h"
#include "platform/render/texture.h"

namespace kvr {
namespace {

PlateMaterial Graphite() {
    return {.name = "Industrial worn graphite",
            .paint = {0.105f, 0.113f, 0.114f},
            .paintRoughness = 0.81f,
            .wear = 0.82f,
            .relief = 0.035f,
            .surfaceMap = "graphite-albedo-v3",
            .surfaceExposure = 1.04f};
}

PlateMaterial Ochre() {
    return {.name = "Industrial worn ochre",
            .paint = {0.76f, 0.53f, 0.15f},
            .paintRoughness = 0.83f,
            .wear = 0.75f,
            .relief = 0.12f,
            .surfaceMap = "ochre-albedo-v2",
            .surfaceExposure = 0.92f};
}

PlateMaterial InReferenceStyle(bool ochre) {
    PlateMaterial material = ochre ? Ochre() : Graphite();
    material.steel = {0.56f, 0.55f, 0.49f};
    material.edgePresence = 1;
    material.relief = 0.12f;
    material.surfaceExposure = ochre ? 1 : 0.8f;
    if (!ochre) {
        // The plain style's map becomes the quiet one, so it must be copied before `surfaceMap` is
        // replaced.
        material.quietMap = material.surfaceMap;
        material.quietMix = 0.82f;
        material.surfaceMap = "graphite-albedo-v2";
    }
    return material;
}

Image LoadMap(std::string_view name) {
    const auto file = Resources::Read(std::string("UI/IndustrialProcedural/").append(name), ".png");
    // A missing file and one that cannot be decoded both end in the StateError below.
    std::optional<Image> map = file ? DecodeImage(*file) : std::nullopt;
    if (!map) {
        throw StateError(
            "Approved industrial UI requires its authored graphite and ochre material maps. "
            "A flat fallback is not an approved surface.");
    }
    return std::move(*map);
}

// Smooth noise from 0 to 1 that tiles over the unit square; `cells` is a power of two.
float TilingNoise(float u, float v, unsigned cells) {
    const auto corner = [cells](unsigned x, unsigned y) {
        // The mask wraps the last corner onto the first, which makes the noise tile: with 16
        // cells, u = 0.97 falls in cell 15, between corners 15 and 0. Adding `cells` gives each
        // layer a different pattern.
        unsigned hash = (x & (cells - 1)) * 0x9E3779B1u + (y & (cells - 1)) * 0x85EBCA77u + cells;
        hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
        hash = (hash ^ hash >> 13) * 0x297A2D39u;
        return (hash >> 16) / 65535.0f;
    };
    const auto x = static_cast<unsigned>(u * cells);
    const auto y = static_cast<unsigned>(v * cells);
    const float across = u * cells - x;
    return SmoothStep(SmoothStep(corner(x, y), corner(x + 1, y), across),
                      SmoothStep(corner(x, y + 1), corner(x + 1, y + 1), across), v * cells - y);
}

// Long worn stretches, with ragged borders.
float PaintHold(float u, float v) {
    // The weights add up to 1, so the result stays within 0 to 1 and fits the alpha byte.
    return 0.36f * TilingNoise(u, v, 16) + 0.28f * TilingNoise(u, v, 64) +
           0.22f * TilingNoise(u, v, 128) + 0.14f * TilingNoise(u, v, 256);
}

std::shared_ptr<const Texture> BakeSurface(const PlateMaterial& material) {
    Image baked = LoadMap(material.surfaceMap);
    // Without a quiet map this is a copy that counts for nothing, as `quietMix` is then 0 in these
    // materials.
    const Image quiet = material.quietMap.empty() ? baked : LoadMap(material.quietMap);
    const auto mix = [&](float surface, float calm) {
        // Exposure acts on the surface map alone. With 100 at exposure 0.8, a calm 50 and a mix of
        // 0.82, the level is 80 * 0.18 + 50 * 0.82 = 55.4, stored as 55. The clamp matters for
        // exposures above 1, where 255 would overflow the byte.
        const float level = Lerp(surface * material.surfaceExposure, calm, material.quietMix);
        return static_cast<std::uint8_t>(Clamp(level + 0.5f, 0, 255));
    };
    for (int y = 0; y < baked.height; ++y) {
        for (int x = 0; x < baked.width; ++x) {
            // A quiet map of another size is repeated, not stretched. The alpha of either map is
            // dropped in favour of the hold.
            const Color32 calm = quiet.At(x % quiet.width, y % quiet.height);
            const float hold = PaintHold(1.0f * x / baked.width, 1.0f * y / baked.height);
            Color32& texel = baked.At(x, y);
            texel = {mix(texel.r, calm.r), mix(texel.g, calm.g), mix(texel.b, calm.b),
                     static_cast<std::uint8_t>(hold * 255)};
        }
    }
    return std::make_shared<Texture>(std::move(baked), TextureFilter::Bilinear,
                                     TextureWrap::Repeat);
}

std::array<std::optional<PlateMaterial>, 4>& Materials() {
    static std::array<std::optional<PlateMaterial>, 4> materials;
    return materials;
}

}  // namespace

// The reference points into the slot and holds until Dispose. Slots 0 and 1 are plain graphite and
// ochre, 2 and 3 the same in the reference style.
const PlateMaterial& IndustrialPanelMaterials::Get(bool selected) {
    std::optional<PlateMaterial>& slot = Materials()[2 * AccountReferenceStyle + selected];
    if (!slot) {
        PlateMaterial material = AccountReferenceStyle ? InReferenceStyle(selected)
                                 : selected            ? Ochre()
                                                       : Graphite();
        // Baked before the slot is filled: if a map is missing, the slot stays empty and the next
        // call tries again.
        material.surface = BakeSurface(material);
        slot = std::move(material);
    }
    return *slot;
}

void IndustrialPanelMaterials::Dispose() {
    Materials() = {};
    AccountReferenceStyle = false;
}

}  // namespace kvr
