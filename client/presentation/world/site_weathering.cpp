/*
 * Builds the ground around the mine as three meshes, one of level soil, one of falling cliffs and
 * one of litter, and places them under the root. Weathering fills them: LaySoil colours a jittered
 * grid by its distance to pavement, channels, bushes and walls, and Scatter then drops stones and
 * weeds by the same distances. Both draw from one seeded dice, so their order and the number of
 * draws fix the look of everything that follows.
 */
#include "client/presentation/world/site_weathering.h"

#include <algorithm>
#include <utility>

#include "client/presentation/world/facet_mesh.h"

namespace kvr {
namespace {

constexpr float FacetSide = 2;
constexpr float SoilHeight = 0.006f;

// Beyond the map there is level ground for the chimneys, and then the plateau falls away.
constexpr float ApronWidth = 7;
constexpr float CliffWidth = 13;
constexpr float CliffDepth = 13;

constexpr float ScatterStep = 1.1f;

constexpr Color Dust{0.6f, 0.53f, 0.42f};
constexpr Color Clay{0.55f, 0.45f, 0.35f};
constexpr Color Lichen{0.45f, 0.46f, 0.35f};
constexpr Color Gravel{0.45f, 0.43f, 0.39f};
constexpr Color Thicket{0.27f, 0.32f, 0.22f};
constexpr Color Lowland{0.27f, 0.23f, 0.18f};
constexpr Color Stone{0.47f, 0.44f, 0.4f};
constexpr Color Straw{0.66f, 0.58f, 0.34f};
constexpr Color Sage{0.4f, 0.49f, 0.31f};

// 1 at the edge of a thing and inside it, 0 from `reach` on.
float Nearness(float distance, float reach) {
    return SmoothStep(1, 0, distance / reach);
}

// Broad patches, 0 to 1; the phase picks one of several unrelated patterns.
float Patches(Vec3 at, float phase) {
    // A sine within a sine bends the stripes into blotches. The weights 0.3 and 0.2 around 0.5
    // keep the sum between 0 and 1.
    const float x = at.x * 0.21f + phase;
    const float z = at.z * 0.19f + 2 * phase;
    return 0.5f + 0.3f * std::sin(x + 1.6f * std::sin(z * 0.8f)) +
           0.2f * std::sin(1.7f * z + 1.4f * std::sin(x * 1.3f));
}

float Greenness(Vec3 at) {
    return InverseLerp(0.5f, 0.85f, Patches(at, 4));
}

// Keeps a reference to the layout, which must outlive it.
class Weathering {
public:
    explicit Weathering(const SiteLayout& site) : site(site) {}

    void LaySoil() {
        const float margin = ApronWidth + CliffWidth;
        // Rounded up, so that the grid reaches the far margin: a span of 100 gives 140 / 2 = 70
        // cells, and 71 corners a side.
        const int cells = CeilToInt((site.span + 2 * margin) / FacetSide);
        std::vector<FacetMesh::Corner> below, above;
        for (int row = 0; row <= cells; ++row) {
            // Only two rows are kept. The finished one becomes `below`, and `above` starts empty.
            below = std::exchange(above, {});
            for (int column = 0; column <= cells; ++column) {
                // Each corner is made once and shared by the facets around it, so that jitter
                // opens no cracks.
                above.push_back(SoilAt(Flat(Vec3(column, 0, row) * FacetSide - margin) +
                                       Jitter(0.3f * FacetSide)));
                if (row == 0 || column == 0) continue;
                AddFacet(below[column - 1], above[column - 1], above[column]);
                AddFacet(below[column - 1], above[column], below[column]);
            }
        }
    }

    void Scatter() {
        for (float z = 0; z < site.span; z += ScatterStep) {
            for (float x = 0; x < site.span; x += ScatterStep)
                ScatterAt(Vec3(x, 0, z) + Jitter(ScatterStep / 2));
        }
    }

    FacetMesh soil, cliffs, litter;

private:
    float Between(float low, float high) { return Lerp(low, high, UnitDraw(dice)); }
    bool Chance(float share) { return UnitDraw(dice) < share; }

    // Up to `reach` along each axis, so a point falls in a square and not in a circle.
    Vec3 Jitter(float reach) {
        const float x = Between(-reach, reach);
        return {x, 0, Between(-reach, reach)};
    }

    // Later blends cover earlier ones, so gravel shows over lichen, and thicket over both.
    FacetMesh::Corner SoilAt(Vec3 at) {
        Color color = Lerp(Dust, Clay, InverseLerp(0.45f, 0.9f, Patches(at, 1)));
        color = Lerp(color, Lichen, 0.8f * Greenness(at));
        color = Lerp(color, Gravel,
                     0.75f * Nearness(std::min(site.ToPavement(at), site.ToChannel(at)), 2.6f));
        color = Lerp(color, Thicket, 0.8f * Nearness(site.ToBush(at) + 0.5f, 2));
        color = color.Shaded(1 - 0.25f * Nearness(site.ToWall(at), 2.5f));

        const float outside = glm::distance(at, Flat(glm::clamp(at, 0.0f, site.span)));
        // The patches shift the rim, so that the drop begins 7 to 10 units outside the map.
        const float fall = InverseLerp(0, CliffWidth, outside - ApronWidth - 3 * Patches(at, 7));
        // The root makes the cliff steep at the top: a fall of 0.25 is already half the depth.
        // Where there is no fall, y stays exactly 0, which AddFacet relies on.
        if (fall > 0) at.y = -CliffDepth * std::sqrt(fall) * Between(0.8f, 1.2f);
        return {at, Lerp(color, Lowland, 1.3f * fall)};
    }

    // The corners are copies, so the shade stays with this facet and its neighbours keep theirs.
    void AddFacet(FacetMesh::Corner a, FacetMesh::Corner b, FacetMesh::Corner c) {
        const float shade = Between(0.965f, 1.035f);
        for (FacetMesh::Corner* corner : {&a, &b, &c}) corner->color = corner->color.Shaded(shade);
        const bool level = a.position.y == 0 && b.position.y == 0 && c.position.y == 0;
        (level ? soil : cliffs).Triangle(a, b, c);
    }

    void ScatterAt(Vec3 at) {
        const float toEdge =
            std::min({site.ToPavement(at) - 0.5f, site.ToChannel(at) - 0.4f, site.ToWall(at)});
        // Leaves a bare strip, such as 0.65 units beside pavement, even where a bush grows.
        if (toEdge < 0.15f) return;
        if (site.ToBush(at) < 0) {
            for (int i = 0; i < 3; ++i) AddTuft(at + Jitter(0.5f), Sage.Shaded(0.85f), 0.85f);
            return;
        }
        // Stones and weeds gather along edges, where nobody treads.
        const float verge = Nearness(toEdge, 1.6f);
        // From 3.5% in the open to 17.5% at an edge. Each further pebble has a 55% chance, which
        // ends the run soon.
        if (Chance(0.035f + 0.14f * verge)) {
            AddStone(at, Between(0.16f, 0.4f));
            while (Chance(0.55f)) AddStone(at + Jitter(0.5f), 0.13f);
        } else if (Chance(0.03f + 0.12f * verge + 0.4f * Greenness(at))) {
            AddTuft(at, Lerp(Straw, Sage, Greenness(at)), 0.42f);
        }
    }

    void AddStone(Vec3 at, float radius) {
        constexpr int Sides = 5;
        const Color color = Lerp(Stone, Clay, Between(0, 0.5f));
        const float turn = Between(0, 360);
        Outline foot, top;
        for (int i = 0; i < Sides; ++i) {
            const Vec3 out = OnCircle(turn + 360.0f * i / Sides, radius * Between(0.75f, 1.15f));
            foot.push_back(at + out);
            top.push_back(at + out * 0.6f + WorldUp * (radius * Between(0.5f, 0.8f)));
        }
        // No underside is made, as the stone stands on the ground.
        litter.Band(top, foot, color, color);
        litter.Fill(top, color.Shaded(1.1f));
    }

    // Each blade is a thin, leaning pyramid, dark at the root.
    void AddTuft(Vec3 at, Color color, float height) {
        const float turn = Between(0, 360);
        // Five blades, 72 degrees apart. The limit is 359 and not 360, so that rounding cannot let
        // in a sixth.
        for (float angle = turn; angle < turn + 359; angle += 72) {
            const float length = height * Between(0.55f, 1.1f);
            const FacetMesh::Corner tip{at + OnCircle(angle, length * Between(0.3f, 0.7f), length),
                                        color.Shaded(1.35f)};
            const auto root = [&](float side) {
                return FacetMesh::Corner{
                    at + OnCircle(angle, 0.07f) + OnCircle(angle + side, 0.04f + 0.07f * height),
                    color.Shaded(0.9f)};
            };
            for (const float side : {0, 120, 240})
                litter.Triangle(root(side), tip, root(side + 120));
        }
    }

    const SiteLayout& site;
    DetRandom dice{1};  // the same site in every match
};

}  // namespace

void WeatherSite(const SiteLayout& site, SceneObject& root, const Material& earth) {
    Weathering weathering(site);
    weathering.LaySoil();
    weathering.Scatter();

    // Soil and cliffs share one material and one height, so that they meet without a seam.
    const MaterialRef soil = VertexTinted(earth);
    weathering.soil.Place("Solo", root, soil, SoilHeight);
    weathering.cliffs.Place("Escarpa", root, soil, SoilHeight);
    weathering.litter.Place("Pedras e mato", root, VertexTinted({.glossiness = 0})).castShadows =
        true;
}

}  // namespace kvr
