// The stencil pictograms of the interface, as triangles in a unit square whose y points down.
#pragma once

#include <array>
#include <vector>

#include "platform/math/vec2.h"

namespace kvr {

// Any other number is a full square, as 18, 25 and 32 are.
enum class Glyph {
    Save = 0,
    Picture = 1,
    Rank = 2,
    Trophy = 3,
    Blades = 4,
    Cross = 5,
    Fill = 6,  // the whole rectangle
    Square = 7,
    ArrowUp = 8,
    Fern = 9,
    Trident = 10,
    Crosshair = 11,
    Aid = 12,
    Forward = 13,
    Retry = 14,
    Squad = 15,
    Play = 16,
    CloudStack = 17,
    ReadingShade = 19,  // the whole rectangle, fading out toward its edges
    Disc = 20,
    Bust = 21,
    Plus = 22,
    Brackets = 23,
    Padlock = 24,
    Stripes = 26,  // the whole rectangle
    Silhouette = 27,
    WingedArrow = 28,
    Standard = 29,
    CloudDownload = 30,
    Device = 31,
    AddPerson = 33,
    Magnifier = 34,
    Prohibited = 35,
    RemovePerson = 36,
    Ring = 37,
    HalfRing = 38,
    ThinRing = 39,
    Display = 40,
    Gear = 41,
    Gauge = 42,
    Globe = 43,
    Window = 44,
    Speaker = 45,
    Page = 46,
    Burst = 47,
    Cartridges = 48,
    Cart = 49,
};

inline constexpr int GlyphCount = 50;

using Triangle2D = std::array<Vec2, 3>;

std::vector<Triangle2D> GlyphTriangles(Glyph kind);

// How worn its paint is, 0 to 3.
int SilhouetteWear(Glyph kind);

}  // namespace kvr
