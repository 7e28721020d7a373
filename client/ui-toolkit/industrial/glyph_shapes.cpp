#include "client/ui-toolkit/industrial/glyph_shapes.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace kvr {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Radians from +x, clockwise on the screen.
struct Sweep {
    float from = 0;
    float to = 0;
};

constexpr Sweep FullTurn{0, 2 * Pi};
constexpr Sweep UpperHalf{Pi, 2 * Pi};

Vec2 Toward(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

class Shapes {
public:
    // A fan from the first point.
    void Poly(const std::vector<Vec2>& points) {
        for (std::size_t k = 1; k + 1 < points.size(); ++k) {
            triangles.push_back({points[0], points[k], points[k + 1]});
        }
    }

    void Box(float x, float y, float w, float h) {
        Poly({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
    }

    // One bar from each point to the next.
    void Bars(const std::vector<Vec2>& chain, float thickness) {
        for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
            const Vec2 a = chain[k];
            const Vec2 b = chain[k + 1];
            const Vec2 side = glm::normalize(Vec2(a.y - b.y, b.x - a.x)) * (thickness / 2);
            Poly({a + side, b + side, b - side, a - side});
        }
    }

    void Disc(Vec2 center, float radius) {
        std::vector<Vec2> rim;
        rim.reserve(24);
        for (int k = 0; k < 24; ++k) rim.push_back(center + radius * Toward(k * Pi / 12));
        Poly(rim);
    }

    void Arc(Vec2 center, Vec2 radii, Sweep sweep, int bars, float thickness) {
        std::vector<Vec2> chain;
        for (int k = 0; k <= bars; ++k) {
            chain.push_back(center +
                            radii * Toward(sweep.from + k * (sweep.to - sweep.from) / bars));
        }
        Bars(chain, thickness);
    }

    // Some of the equal sectors of a ring around the middle of the square.
    void Band(float inner, float outer, int sectors, int first, int last) {
        const Vec2 center(0.5);
        for (int k = first; k <= last; ++k) {
            const Vec2 a = Toward(2 * Pi * k / sectors);
            const Vec2 b = Toward(2 * Pi * (k + 1) / sectors);
            Poly({center + outer * a, center + outer * b, center + inner * b, center + inner * a});
        }
    }

    std::vector<Triangle2D> triangles;
};

void Square(Shapes& s) {
    s.Box(0, 0, 1, 1);
}

void Save(Shapes& s) {
    s.Box(0.1, 0.08, 0.18, 0.84);
    s.Box(0.72, 0.08, 0.18, 0.84);
    s.Box(0.1, 0.74, 0.8, 0.18);
    s.Box(0.1, 0.08, 0.8, 0.14);
    s.Box(0.3, 0.08, 0.11, 0.34);
    s.Box(0.6, 0.08, 0.12, 0.34);
    s.Box(0.28, 0.48, 0.44, 0.13);
}

void Picture(Shapes& s) {
    s.Box(0.06, 0.08, 0.88, 0.07);
    s.Box(0.06, 0.85, 0.88, 0.07);
    s.Box(0.06, 0.08, 0.07, 0.84);
    s.Box(0.87, 0.08, 0.07, 0.84);
    s.Poly({{0.18, 0.75}, {0.4, 0.4}, {0.61, 0.75}});
    s.Poly({{0.42, 0.75}, {0.67, 0.47}, {0.82, 0.75}});
    s.Box(0.65, 0.24, 0.12, 0.12);
}

void Rank(Shapes& s) {
    for (const float y : {0.18f, 0.44f, 0.70f}) {
        s.Bars({{0.13, y + 0.18}, {0.5, y}, {0.87, y + 0.18}}, 0.13);
    }
}

void Trophy(Shapes& s) {
    s.Poly({{0.25, 0.12}, {0.75, 0.12}, {0.65, 0.52}, {0.5, 0.66}, {0.35, 0.52}});
    s.Box(0.44, 0.58, 0.12, 0.23);
    s.Box(0.28, 0.81, 0.44, 0.1);
    s.Bars({{0.25, 0.19}, {0.1, 0.19}, {0.18, 0.45}, {0.36, 0.49}}, 0.08);
    s.Bars({{0.75, 0.19}, {0.9, 0.19}, {0.82, 0.45}, {0.64, 0.49}}, 0.08);
}

void Blades(Shapes& s) {
    s.Bars({{0.2, 0.83}, {0.83, 0.17}}, 0.09);
    s.Bars({{0.17, 0.17}, {0.8, 0.83}}, 0.09);
    s.Bars({{0.09, 0.64}, {0.37, 0.9}}, 0.08);
    s.Bars({{0.63, 0.9}, {0.91, 0.64}}, 0.08);
}

void Cross(Shapes& s) {
    s.Bars({{0.23, 0.23}, {0.77, 0.77}}, 0.1);
    s.Bars({{0.23, 0.77}, {0.77, 0.23}}, 0.1);
}

void ArrowUp(Shapes& s) {
    s.Box(0.41, 0.35, 0.18, 0.57);
    s.Poly({{0.08, 0.4}, {0.5, 0.03}, {0.92, 0.4}});
}

void Fern(Shapes& s) {
    for (const float y : {0.17f, 0.41f, 0.65f}) {
        s.Bars({{0.18, y}, {0.5, y + 0.3}, {0.82, y}}, 0.09);
    }
    s.Box(0.46, 0.43, 0.08, 0.48);
}

void Trident(Shapes& s) {
    s.Box(0.44, 0.05, 0.12, 0.88);
    s.Bars({{0.15, 0.36}, {0.5, 0.65}}, 0.1);
    s.Bars({{0.85, 0.36}, {0.5, 0.65}}, 0.1);
    s.Box(0.1, 0.17, 0.1, 0.25);
    s.Box(0.8, 0.17, 0.1, 0.25);
}

void Crosshair(Shapes& s) {
    s.Arc({0.5, 0.5}, Vec2(0.3), FullTurn, 16, 0.065);
    s.Box(0.47, 0.02, 0.06, 0.26);
    s.Box(0.47, 0.72, 0.06, 0.26);
    s.Box(0.02, 0.47, 0.26, 0.06);
    s.Box(0.72, 0.47, 0.26, 0.06);
}

void Aid(Shapes& s) {
    s.Bars({{0.5, 0.04}, {0.91, 0.39}, {0.5, 0.95}, {0.09, 0.39}, {0.5, 0.04}}, 0.08);
    s.Box(0.42, 0.27, 0.16, 0.43);
    s.Box(0.27, 0.4, 0.46, 0.16);
}

void Forward(Shapes& s) {
    for (const float x : {0.15f, 0.52f}) {
        s.Bars({{x, 0.14}, {x + 0.23, 0.5}, {x, 0.86}}, 0.14);
    }
}

void Retry(Shapes& s) {
    s.Arc({0.5, 0.5}, Vec2(0.32), {Pi / 4, 7 * Pi / 4}, 12, 0.15);
    s.Poly({{0.66, 0.06}, {0.96, 0.3}, {0.6, 0.4}});
}

void Squad(Shapes& s) {
    s.Disc({0.5, 0.24}, 0.14);
    s.Disc({0.17, 0.3}, 0.1);
    s.Disc({0.83, 0.3}, 0.1);
    s.Poly({{0.27, 0.9}, {0.27, 0.62}, {0.35, 0.49}, {0.65, 0.49}, {0.73, 0.62}, {0.73, 0.9}});
    s.Box(0.03, 0.49, 0.2, 0.37);
    s.Box(0.77, 0.49, 0.2, 0.37);
}

void Play(Shapes& s) {
    s.Arc({0.5, 0.5}, Vec2(0.44), FullTurn, 24, 0.065);
    s.Poly({{0.38, 0.23}, {0.73, 0.5}, {0.38, 0.77}});
}

void CloudStack(Shapes& s) {
    s.Disc({0.37, 0.25}, 0.15);
    s.Disc({0.59, 0.22}, 0.2);
    s.Disc({0.77, 0.3}, 0.14);
    s.Box(0.22, 0.27, 0.65, 0.15);
    s.Box(0.13, 0.49, 0.74, 0.1);
    s.Box(0.13, 0.65, 0.74, 0.1);
    s.Box(0.13, 0.81, 0.74, 0.1);
}

void Disc(Shapes& s) {
    s.Disc({0.5, 0.5}, 0.48);
}

void Bust(Shapes& s) {
    s.Poly({{0.28, 0.22},
            {0.33, 0.12},
            {0.45, 0.08},
            {0.6, 0.1},
            {0.69, 0.18},
            {0.72, 0.32},
            {0.68, 0.49},
            {0.59, 0.6},
            {0.41, 0.6},
            {0.31, 0.49},
            {0.27, 0.34}});
    s.Poly({{0.06, 0.94},
            {0.08, 0.77},
            {0.18, 0.68},
            {0.31, 0.65},
            {0.35, 0.57},
            {0.65, 0.57},
            {0.7, 0.65},
            {0.83, 0.68},
            {0.93, 0.78},
            {0.95, 0.94}});
    s.Box(0.19, 0.28, 0.08, 0.23);
    s.Box(0.73, 0.28, 0.08, 0.23);
    s.Arc({0.5, 0.4}, Vec2(0.29), UpperHalf, 8, 0.04);
}

void Plus(Shapes& s) {
    s.Box(0.43, 0.12, 0.14, 0.76);
    s.Box(0.12, 0.43, 0.76, 0.14);
}

void Brackets(Shapes& s) {
    s.Box(0.05, 0.05, 0.12, 0.012);
    s.Box(0.05, 0.05, 0.012, 0.12);
    s.Box(0.83, 0.05, 0.12, 0.012);
    s.Box(0.938, 0.05, 0.012, 0.12);
    s.Box(0.05, 0.93, 0.12, 0.012);
    s.Box(0.05, 0.83, 0.012, 0.12);
    s.Box(0.83, 0.93, 0.12, 0.012);
    s.Box(0.938, 0.83, 0.012, 0.12);
}

void Padlock(Shapes& s) {
    s.Box(0.26, 0.43, 0.48, 0.43);
    s.Arc({0.5, 0.39}, {0.19, 0.23}, UpperHalf, 8, 0.075);
}

void Silhouette(Shapes& s) {
    s.Poly({{0.2, 0.2},
            {0.26, 0.11},
            {0.42, 0.06},
            {0.61, 0.08},
            {0.74, 0.15},
            {0.8, 0.25},
            {0.76, 0.38},
            {0.64, 0.46},
            {0.36, 0.46},
            {0.23, 0.37}});
    s.Box(0.12, 0.23, 0.1, 0.2);
    s.Box(0.78, 0.23, 0.1, 0.2);
    s.Poly({{0.04, 0.98},
            {0.06, 0.65},
            {0.25, 0.54},
            {0.36, 0.5},
            {0.64, 0.5},
            {0.75, 0.54},
            {0.94, 0.65},
            {0.96, 0.98}});
}

void WingedArrow(Shapes& s) {
    s.Poly({{0.5, 0.05}, {0.27, 0.43}, {0.39, 0.49}, {0.5, 0.29}, {0.61, 0.49}, {0.73, 0.43}});
    s.Poly({{0.04, 0.38}, {0.3, 0.38}, {0.44, 0.6}, {0.44, 0.94}, {0.27, 0.59}, {0.35, 0.59}});
    s.Poly({{0.96, 0.38}, {0.7, 0.38}, {0.56, 0.6}, {0.56, 0.94}, {0.73, 0.59}, {0.65, 0.59}});
}

void Standard(Shapes& s) {
    for (const float y : {0.13f, 0.36f}) {
        s.Poly({{0.12, y}, {0.41, y + 0.26}, {0.41, y + 0.42}, {0.13, y + 0.19}});
        s.Poly({{0.88, y}, {0.59, y + 0.26}, {0.59, y + 0.42}, {0.87, y + 0.19}});
    }
    s.Box(0.46, 0.35, 0.08, 0.56);
    s.Poly({{0.5, 0.07}, {0.62, 0.19}, {0.5, 0.3}, {0.38, 0.19}});
}

void CloudDownload(Shapes& s) {
    s.Bars({{0.32, 0.57},
            {0.19, 0.57},
            {0.1, 0.47},
            {0.1, 0.34},
            {0.19, 0.26},
            {0.29, 0.27},
            {0.34, 0.15},
            {0.45, 0.09},
            {0.58, 0.1},
            {0.69, 0.21},
            {0.7, 0.29},
            {0.81, 0.28},
            {0.9, 0.37},
            {0.9, 0.48},
            {0.82, 0.57},
            {0.68, 0.57}},
           0.07);
    s.Box(0.46, 0.39, 0.08, 0.35);
    s.Poly({{0.3, 0.68}, {0.7, 0.68}, {0.5, 0.9}});
}

void Device(Shapes& s) {
    s.Box(0.1, 0.1, 0.8, 0.07);
    s.Box(0.1, 0.6, 0.8, 0.07);
    s.Box(0.1, 0.1, 0.07, 0.57);
    s.Box(0.83, 0.1, 0.07, 0.57);
    s.Box(0.44, 0.66, 0.12, 0.15);
    s.Box(0.29, 0.81, 0.42, 0.07);
}

void RemovePerson(Shapes& s) {
    s.Disc({0.35, 0.25}, 0.18);
    s.Poly({{0.08, 0.9}, {0.08, 0.63}, {0.2, 0.48}, {0.49, 0.48}, {0.6, 0.64}, {0.6, 0.9}});
    s.Box(0.65, 0.32, 0.3, 0.07);
}

void AddPerson(Shapes& s) {
    RemovePerson(s);
    s.Box(0.765, 0.21, 0.07, 0.3);
}

void Magnifier(Shapes& s) {
    s.Arc({0.4, 0.4}, Vec2(0.27), FullTurn, 24, 0.08);
    s.Bars({{0.61, 0.61}, {0.9, 0.9}}, 0.1);
}

void Prohibited(Shapes& s) {
    s.Arc({0.5, 0.5}, Vec2(0.39), FullTurn, 24, 0.07);
    s.Bars({{0.24, 0.24}, {0.76, 0.76}}, 0.075);
}

void Ring(Shapes& s) {
    s.Band(0.4, 0.49, 96, 0, 95);
}

void HalfRing(Shapes& s) {
    s.Band(0.4, 0.49, 96, 24, 71);
}

void ThinRing(Shapes& s) {
    s.Band(0.43, 0.49, 64, 0, 63);
}

void Screen(Shapes& s) {
    s.Box(0.08, 0.1, 0.84, 0.07);
    s.Box(0.08, 0.1, 0.07, 0.61);
    s.Box(0.85, 0.1, 0.07, 0.61);
    s.Box(0.08, 0.64, 0.84, 0.07);
}

void Display(Shapes& s) {
    Screen(s);
    s.Box(0.46, 0.7, 0.08, 0.16);
    s.Box(0.3, 0.86, 0.4, 0.06);
}

void Gear(Shapes& s) {
    for (int k = 0; k < 32; ++k) s.Band(0.22, k % 4 < 2 ? 0.48 : 0.38, 32, k, k);
}

void Gauge(Shapes& s) {
    s.Arc({0.5, 0.68}, Vec2(0.43), UpperHalf, 24, 0.07);
    s.Bars({{0.5, 0.68}, {0.75, 0.3}}, 0.08);
    s.Disc({0.5, 0.68}, 0.08);
}

void Globe(Shapes& s) {
    s.Arc({0.5, 0.5}, Vec2(0.44), FullTurn, 32, 0.045);
    s.Arc({0.5, 0.5}, {0.22, 0.44}, FullTurn, 32, 0.035);
    s.Box(0.08, 0.48, 0.84, 0.035);
    s.Box(0.15, 0.29, 0.7, 0.035);
    s.Box(0.15, 0.68, 0.7, 0.035);
}

void Window(Shapes& s) {
    Screen(s);
    s.Box(0.08, 0.24, 0.84, 0.05);
}

void Speaker(Shapes& s) {
    s.Box(0.07, 0.34, 0.19, 0.32);
    s.Poly({{0.26, 0.34}, {0.49, 0.15}, {0.49, 0.85}, {0.26, 0.66}});
    s.Arc({0.48, 0.5}, Vec2(0.29), {-0.9, 0.9}, 16, 0.065);
    s.Arc({0.48, 0.5}, Vec2(0.45), {-0.9, 0.9}, 16, 0.065);
}

void Page(Shapes& s) {
    s.Box(0.14, 0.1, 0.12, 0.8);
    s.Box(0.14, 0.78, 0.65, 0.12);
    s.Box(0.68, 0.28, 0.11, 0.62);
    s.Box(0.14, 0.1, 0.44, 0.11);
    s.Bars({{0.56, 0.16}, {0.74, 0.31}}, 0.1);
    s.Box(0.52, 0.1, 0.09, 0.24);
    s.Box(0.55, 0.25, 0.23, 0.09);
}

void Burst(Shapes& s) {
    const Vec2 center(0.5, 0.55);
    s.Disc(center, 0.28);
    for (int i = 0; i < 14; ++i) {
        const float a = i * Pi / 7;
        const float reach = i % 2 == 0 ? 0.49f : 0.4f;
        s.Poly({center + 0.25f * Toward(a - 0.12f), center + reach * Toward(a),
                center + 0.25f * Toward(a + 0.12f)});
    }
}

void Cartridges(Shapes& s) {
    for (int i = 0; i < 3; ++i) {
        const float x = 0.24f + 0.2f * i;
        const float top = i == 1 ? 0.3f : 0.42f;
        s.Box(x, top + 0.1, 0.12, 0.36);
        s.Poly({{x, top + 0.1}, {x + 0.06, top}, {x + 0.12, top + 0.1}});
        s.Box(x - 0.025, top + 0.43, 0.17, 0.04);
    }
}

void Cart(Shapes& s) {
    s.Bars({{0.08, 0.12}, {0.25, 0.12}}, 0.08);
    s.Bars({{0.25, 0.12}, {0.4, 0.67}}, 0.08);
    s.Poly({{0.3, 0.25}, {0.91, 0.25}, {0.79, 0.59}, {0.38, 0.59}});
    s.Bars({{0.4, 0.67}, {0.79, 0.67}}, 0.07);
    s.Disc({0.43, 0.83}, 0.07);
    s.Disc({0.76, 0.83}, 0.07);
}

struct Recipe {
    Glyph kind;
    void (*build)(Shapes&);
    int wear = 0;
};

constexpr Recipe Recipes[] = {
    {.kind = Glyph::Save, .build = Save},
    {.kind = Glyph::Picture, .build = Picture},
    {.kind = Glyph::Rank, .build = Rank},
    {.kind = Glyph::Trophy, .build = Trophy},
    {.kind = Glyph::Blades, .build = Blades},
    {.kind = Glyph::Cross, .build = Cross},
    {.kind = Glyph::ArrowUp, .build = ArrowUp},
    {.kind = Glyph::Fern, .build = Fern},
    {.kind = Glyph::Trident, .build = Trident},
    {.kind = Glyph::Crosshair, .build = Crosshair},
    {.kind = Glyph::Aid, .build = Aid},
    {.kind = Glyph::Forward, .build = Forward},
    {.kind = Glyph::Retry, .build = Retry},
    {.kind = Glyph::Squad, .build = Squad},
    {.kind = Glyph::Play, .build = Play},
    {.kind = Glyph::CloudStack, .build = CloudStack},
    {.kind = Glyph::Disc, .build = Disc},
    {.kind = Glyph::Bust, .build = Bust, .wear = 1},
    {.kind = Glyph::Plus, .build = Plus},
    {.kind = Glyph::Brackets, .build = Brackets},
    {.kind = Glyph::Padlock, .build = Padlock},
    {.kind = Glyph::Silhouette, .build = Silhouette, .wear = 1},
    {.kind = Glyph::WingedArrow, .build = WingedArrow, .wear = 2},
    {.kind = Glyph::Standard, .build = Standard, .wear = 2},
    {.kind = Glyph::CloudDownload, .build = CloudDownload},
    {.kind = Glyph::Device, .build = Device},
    {.kind = Glyph::AddPerson, .build = AddPerson},
    {.kind = Glyph::Magnifier, .build = Magnifier},
    {.kind = Glyph::Prohibited, .build = Prohibited},
    {.kind = Glyph::RemovePerson, .build = RemovePerson},
    {.kind = Glyph::Ring, .build = Ring, .wear = 3},
    {.kind = Glyph::HalfRing, .build = HalfRing, .wear = 3},
    {.kind = Glyph::ThinRing, .build = ThinRing},
    {.kind = Glyph::Display, .build = Display},
    {.kind = Glyph::Gear, .build = Gear},
    {.kind = Glyph::Gauge, .build = Gauge},
    {.kind = Glyph::Globe, .build = Globe},
    {.kind = Glyph::Window, .build = Window},
    {.kind = Glyph::Speaker, .build = Speaker},
    {.kind = Glyph::Page, .build = Page},
    {.kind = Glyph::Burst, .build = Burst, .wear = 2},
    {.kind = Glyph::Cartridges, .build = Cartridges, .wear = 2},
    {.kind = Glyph::Cart, .build = Cart},
};

Recipe RecipeOf(Glyph kind) {
    for (const Recipe& recipe : Recipes) {
        if (recipe.kind == kind) return recipe;
    }
    return {.kind = kind, .build = Square};
}

}  // namespace

std::vector<Triangle2D> GlyphTriangles(Glyph kind) {
    Shapes shapes;
    RecipeOf(kind).build(shapes);
    return std::move(shapes.triangles);
}

int SilhouetteWear(Glyph kind) {
    return RecipeOf(kind).wear;
}

}  // namespace kvr
