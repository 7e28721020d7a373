/*
 * Builds the hangar as flat rectangles and lamps, from a small kit of shapes that all come down to
 * blocks. BuildHangarSet hands one Carpenter to each Add function in turn, so everything gathers
 * in a single set, which is moved out at the end. The Add functions do not read what the others
 * made, so their order settles only the order of faces and lamps. Their measurements do lean on
 * each other: the crane rides on the gallery's rail, and the ribs stand between the shell's
 * windows.
 */
#include "tools/assets/interface/hangar_set.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "tools/assets/paint/noise.h"

namespace kvr::assets {
namespace {

using glm::vec3;

constexpr float HalfWidth = HangarSet::HalfWidth;
constexpr float Length = HangarSet::Length;
constexpr float Near = 2;  // nothing may reach the camera's plane: faces are not clipped
constexpr float Eaves = 13;
constexpr float Ceiling = 18;
constexpr float Bay = 9;
constexpr float FirstRib = 11;

struct Coat {
    Rgb colour;
    SetFinish finish = SetFinish::Plain;
};

constexpr Coat Girder{{0.15f, 0.16f, 0.16f}};
constexpr Coat Iron{{0.07f, 0.07f, 0.07f}};
constexpr Coat Galvanised{{0.3f, 0.3f, 0.28f}};
constexpr Coat Concrete{{0.24f, 0.23f, 0.2f}};
constexpr Coat Cladding{{0.12f, 0.13f, 0.13f}, SetFinish::Corrugated};
constexpr Coat Safety{{0.6f, 0.26f, 0.035f}};
constexpr Coat Stripes{Safety.colour, SetFinish::Hazard};
constexpr Coat Oxide{{0.26f, 0.1f, 0.05f}};
constexpr Coat Olive{{0.15f, 0.18f, 0.12f}};
constexpr Coat Slate{{0.12f, 0.14f, 0.145f}};
constexpr Coat Bulb{{1.5f, 0.85f, 0.3f}, SetFinish::Glowing};
constexpr Coat Skyline{Iron.colour, SetFinish::Distant};

class Carpenter {
public:
    HangarSet set;

    // A block from its centre and three half edges.
    void Block(vec3 centre, std::array<vec3, 3> half, Coat coat) {
        // Each axis in turn gives the direction out while the other two span the face, which makes
        // six faces. Opposite faces list their corners in the same order, so the winding does not
        // tell inside from outside; the normal has to come from out.
        for (int axis = 0; axis < 3; ++axis) {
            const vec3 u = half[(axis + 1) % 3], v = half[(axis + 2) % 3];
            for (const vec3 out : {half[axis], -half[axis]}) {
                const vec3 c = centre + out;
                Face({c - u - v, c + u - v, c + u + v, c - u + v}, out, coat);
            }
        }
    }

    // Between two opposite corners, in either order.
    void Box(vec3 a, vec3 b, Coat coat) {
        // The corners must differ on all three axes. A zero half edge would be normalised in Face
        // and give a normal of NaN.
        const vec3 half = glm::abs(b - a) / 2.0f;
        Block((a + b) / 2.0f, {vec3(half.x, 0, 0), vec3(0, half.y, 0), vec3(0, 0, half.z)}, coat);
    }

    // Thickness is the full side of a square section. The two ends must differ, or Across has no
    // direction to work from.
    void Beam(vec3 from, vec3 to, float thickness, Coat coat) {
        const auto [u, v] = Across(to - from);
        Block((from + to) / 2.0f, {(to - from) / 2.0f, u * thickness / 2.0f, v * thickness / 2.0f},
              coat);
    }

    // Made of planks through the axis, whose ends close it.
    void Pipe(vec3 from, vec3 to, float radius, Coat coat) {
        constexpr int Planks = 7;
        const auto [u, v] = Across(to - from);
        // Each plank supplies two opposite sides of a 14-sided prism. A side spans 360 / 14 = 25.7
        // degrees, so half of it is radius * tan(12.86 degrees), about 0.228 of the radius, and
        // neighbouring planks meet exactly at their edges.
        const float halfWidth = radius * glm::tan(glm::radians(90.0f / Planks));
        for (int i = 0; i < Planks; ++i) {
            // Half a turn is enough, since a plank turned by 180 degrees covers itself.
            const float angle = glm::radians(180.0f * i / Planks);
            const float c = glm::cos(angle), s = glm::sin(angle);
            Block((from + to) / 2.0f,
                  {(to - from) / 2.0f, (c * u + s * v) * radius, (c * v - s * u) * halfWidth},
                  coat);
        }
    }

    void Truss(vec3 from, vec3 to, float depth, int panels, float thickness, Coat coat) {
        const vec3 up(0, depth, 0);
        Beam(from, to, thickness, coat);
        Beam(from + up, to + up, thickness, coat);
        for (int i = 0; i < panels; ++i) {
            const vec3 a = glm::mix(from, to, float(i) / panels);
            const vec3 b = glm::mix(from, to, float(i + 1) / panels);
            // Even panels run down from the upper chord and odd ones climb back, so each diagonal
            // starts where the last one ended.
            Beam(i % 2 ? a : a + up, i % 2 ? b + up : b, thickness / 2, coat);
        }
    }

    // The light sits on the underside of the bulb, and the housing ends 0.4 above it. Callers
    // count on that height to fix the lamp to something.
    void Lamp(vec3 at, float power) {
        Pipe(at + vec3(0, 0.1f, 0), at + vec3(0, 0.4f, 0), 0.45f, Iron);
        Pipe(at, at + vec3(0, 0.1f, 0), 0.33f, Bulb);
        set.lamps.push_back({at, Rgb(1, 0.6f, 0.25f) * power});
    }

private:
    // Gives two unit vectors square to the beam and to each other. For an upright beam the cross
    // product with the y axis vanishes and could not be normalised, so the z axis takes its place.
    static std::pair<vec3, vec3> Across(vec3 along) {
        const bool upright = glm::abs(glm::normalize(along).y) > 0.99f;
        const vec3 u = glm::normalize(glm::cross(along, upright ? vec3(0, 0, 1) : vec3(0, 1, 0)));
        return {u, glm::normalize(glm::cross(along, u))};
    }

    void Face(std::array<vec3, 4> corners, vec3 out, Coat coat) {
        set.faces.push_back({corners, glm::normalize(out), coat.colour, coat.finish});
    }
};

// The left wall has a row of tall windows, through which the low sun comes in.
void AddShell(Carpenter& make) {
    make.Box({-400, -1, Near}, {400, 0, 400}, {Concrete.colour, SetFinish::Floor});
    make.Box({-HalfWidth, Ceiling, Near}, {HalfWidth, Ceiling + 1, Length}, Cladding);
    make.Box({HalfWidth, 0, Near}, {HalfWidth + 1, Ceiling, Length}, Cladding);

    constexpr float Sill = 9, Lintel = 12.6f, Outside = -HalfWidth - 0.2f;
    make.Box({Outside, 0, Near}, {-HalfWidth, Sill, Length}, Cladding);
    make.Box({Outside, Lintel, Near}, {-HalfWidth, Ceiling + 1, Length}, Cladding);
    // A bay has wall along its first and last 2.2 metres, which leaves an opening 4.6 wide. The
    // bars at 3.73 and 5.27 split it into thirds of about 1.53.
    for (float z = Near; z < Length; z += Bay) {
        make.Box({Outside, Sill, z}, {-HalfWidth, Lintel, z + 2.2f}, Cladding);
        make.Box({Outside, Sill, z + 6.8f}, {-HalfWidth, Lintel, z + Bay}, Cladding);
        for (const float bar : {3.73f, 5.27f}) {
            make.Beam({-HalfWidth, Sill, z + bar}, {-HalfWidth, Lintel, z + bar}, 0.2f, Iron);
        }
    }
}

void AddDoor(Carpenter& make) {
    // Gap is half the opening, which is thus 15 wide and 12.5 high.
    constexpr float Gap = 7.5f, Height = 12.5f;
    make.Box({-HalfWidth, Height, Length}, {HalfWidth, Ceiling + 1, Length + 1}, Cladding);
    make.Box({-13, Height - 0.9f, Length - 1}, {13, Height, Length}, Stripes);
    for (const float side : {-1.0f, 1.0f}) {
        make.Box({side * Gap, 0, Length}, {side * (HalfWidth + 1), Height, Length + 1}, Cladding);
        make.Box({side * Gap, 0, Length - 0.6f}, {side * (Gap + 0.9f), Height, Length}, Stripes);
        // Slants across the upper corner of the opening: on the right from x = 8.1, y = 9.3 to x =
        // 5.3, y = 12.3.
        make.Beam({side * (Gap + 0.6f), Height - 3.2f, Length - 0.2f},
                  {side * (Gap - 2.2f), Height - 0.2f, Length - 0.2f}, 1.9f, Girder);
    }
}

// The works outside, seen only as shapes in the dust.
void AddSkyline(Carpenter& make) {
    for (int i = 0; i < 46; ++i) {
        const auto draw = [i](int which) { return Scatter(i, which, 7); };
        // Height and sideways offset both grow with z, so from near z = 0 a far shape looks as
        // tall as a near one. If every draw were 0.5, z would be 245, a chimney 24.5 high and any
        // other shape about 5.5.
        const float z = 130 + 230 * draw(0);
        const vec3 foot((draw(1) - 0.4f) * z * 0.45f, 0, z);
        const bool chimney = i % 3 == 0;
        const vec3 top =
            foot + vec3(0, z * (chimney ? 0.06f + 0.08f * draw(2) : 0.045f * draw(2)), 0);
        // The extra metre gives the beam a length even where draw(2) is 0 and the shape is not a
        // chimney.
        make.Beam(foot, top + vec3(0, 1, 0), chimney ? 1.5f + draw(3) : 5 + 8 * draw(3), Skyline);
        if (chimney) make.Beam(top - vec3(0, 3, 0), top - vec3(0, 2.3f, 0), 3.4f, Skyline);
    }
    make.Truss({-24, 8, 150}, {40, 12, 150}, 2, 26, 0.5f, Skyline);
}

void AddRib(Carpenter& make, float z) {
    make.Truss({-HalfWidth, Ceiling - 2.4f, z}, {HalfWidth, Ceiling - 2.4f, z}, 2, 18, 0.45f,
               Girder);
    for (const float side : {-1.0f, 1.0f}) {
        // Measures inwards from the wall, so one set of numbers serves both sides: an inset of 1.9
        // is x = 17.1 on the right and -17.1 on the left.
        const auto at = [&](float inset, float y, float dz) {
            return vec3(side * (HalfWidth - inset), y, z + dz);
        };
        make.Box(at(0, 0, -0.3f), at(1.7f, Ceiling, 0.3f), Girder);
        make.Box(at(1.7f, 0, -0.55f), at(1.9f, Eaves - 1, 0.55f), Girder);
        make.Box(at(0, 0, -0.8f), at(2.3f, 0.7f, 0.8f), Concrete);
        make.Box(at(0, 0.7f, -0.62f), at(2, 2.3f, 0.62f), Stripes);
        make.Beam(at(1.2f, Eaves - 1.6f, 0), at(5.6f, Ceiling - 2.2f, 0), 1.1f, Girder);
        // A bracket that ends at 5.7, the underside of the gallery's deck.
        make.Beam(at(1.9f, 3.8f, 0), at(3.6f, 5.7f, 0), 0.25f, Girder);
    }
}

void AddGallery(Carpenter& make, float side) {
    const auto at = [&](float inset, float y, float z) {
        return vec3(side * (HalfWidth - inset), y, z);
    };
    make.Box(at(0, 5.7f, Near), at(3.8f, 6.1f, Length), Girder);
    for (const float y : {6.65f, 7.2f})
        make.Beam(at(3.7f, y, Near), at(3.7f, y, Length), 0.08f, Safety);
    for (float z = Near + 1; z < Length; z += 1.8f) {
        make.Beam(at(3.7f, 6.1f, z), at(3.7f, 7.2f, z), 0.08f, Safety);
    }
    make.Pipe(at(0.7f, 4.5f, Near), at(0.7f, 4.5f, Length), 0.4f, Galvanised);
    make.Pipe(at(0.5f, 3.6f, Near), at(0.5f, 3.6f, Length), 0.22f, Oxide);
    make.Pipe(at(2.6f, 13.6f, Near), at(2.6f, 13.6f, Length), 0.55f, Galvanised);
    // The crane's runway. Its top must equal Rail in AddCrane, 11.9, and its insets take in the
    // girder ends at inset 2.
    make.Box(at(1.9f, 11.2f, Near), at(2.7f, 11.9f, Length), Girder);
    // Lamps hang at 24.5, 33.5, 42.5 and 51.5, each halfway between two ribs. At a height of 5.3
    // their housings just touch the deck above.
    for (float z = FirstRib + Bay * 1.5f; z < Length - Bay; z += Bay)
        make.Lamp(at(3.1f, 5.3f, z), 9);
}

void AddCrane(Carpenter& make) {
    constexpr float Z = 34, Rail = 11.9f, Reach = HalfWidth - 2, Trolley = -6.5f;
    make.Box({-Reach, Rail, Z}, {Reach, Rail + 1.2f, Z + 0.8f}, Safety);
    make.Box({-Reach, Rail, Z + 2.4f}, {Reach, Rail + 1.2f, Z + 3.2f}, Safety);
    for (float x = -Reach; x < Reach; x += 2) {
        make.Box({x, Rail - 0.05f, Z - 0.1f}, {x + 0.12f, Rail + 1.25f, Z}, Safety);
    }
    make.Box({Trolley - 1.5f, Rail - 0.8f, Z - 0.3f}, {Trolley + 1.5f, Rail + 1.6f, Z + 3}, Girder);
    // Stands 0.1 proud of the trolley in front, below and at both ends, so the stripes hide its
    // lower part instead of sharing its planes.
    make.Box({Trolley - 1.6f, Rail - 0.9f, Z - 0.4f}, {Trolley + 1.6f, Rail - 0.3f, Z + 3},
             Stripes);
    for (const float x : {Trolley - 0.3f, Trolley + 0.3f}) {
        make.Beam({x, Rail, Z + 1}, {x, 8, Z + 1}, 0.09f, Galvanised);
    }
    make.Pipe({Trolley, 7.8f, Z + 0.8f}, {Trolley, 7.8f, Z + 1.2f}, 0.5f, Safety);
    // x is relative to the trolley but y is the true height. The last point stops short of the
    // second, which leaves the hook open on one side.
    const vec3 hook[] = {
        {0, 7.4f, 0}, {0, 6.9f, 0}, {-0.3f, 6.6f, 0}, {0, 6.3f, 0}, {0.3f, 6.6f, 0}};
    for (std::size_t i = 1; i < std::size(hook); ++i) {
        make.Beam(hook[i - 1] + vec3(Trolley, 0, Z + 1), hook[i] + vec3(Trolley, 0, Z + 1), 0.2f,
                  Galvanised);
    }
}

// A ribbed box inside a frame of angle iron.
void AddCrate(Carpenter& make, vec3 foot, vec3 size, Coat coat) {
    // The foot is the middle of the near bottom edge, not of the base: a container at x = -12.4, z
    // = 23 fills x from -13.7 to -11.1 and z from 23 to 29.2.
    const vec3 low = foot - vec3(size.x / 2, 0, 0), high = low + size;
    make.Box(low + 0.05f, high - 0.05f, {coat.colour, SetFinish::Corrugated});
    for (const float y : {low.y, high.y - 0.14f}) {
        make.Box({low.x, y, low.z}, {high.x, y + 0.14f, high.z}, coat);
    }
    for (const float x : {low.x + 0.06f, high.x - 0.06f}) {
        for (const float z : {low.z + 0.06f, high.z - 0.06f}) {
            make.Beam({x, low.y, z}, {x, high.y, z}, 0.18f, coat);
        }
    }
}

void AddDrum(Carpenter& make, vec3 foot, float radius, float height, Coat coat) {
    make.Pipe(foot, foot + vec3(0, height, 0), radius, coat);
    // Each hoop starts at its share of the height and is 0.03 of it tall, so the top one ends at
    // 1.02, just above the lid.
    for (const float share : {0.03f, 0.35f, 0.67f, 0.99f}) {
        const vec3 hoop = foot + vec3(0, height * share, 0);
        make.Pipe(hoop, hoop + vec3(0, height * 0.03f, 0), radius * 1.05f, coat);
    }
}

void AddCargo(Carpenter& make) {
    // A stacked crate's y repeats the height of the one beneath, 2.7 for containers, so a new size
    // means changing those feet too.
    constexpr vec3 Container(2.6f, 2.7f, 6.2f);
    AddCrate(make, {-12.4f, 0, 23}, Container, Oxide);
    AddCrate(make, {-12.2f, 2.7f, 24}, Container, Slate);
    AddCrate(make, {-11.5f, 0, 41}, Container, Olive);
    AddCrate(make, {-8.6f, 0, 46}, Container, Safety);
    AddCrate(make, {-10.4f, 2.7f, 44}, Container, Oxide);
    AddCrate(make, {13, 0, 31}, Container, Slate);
    AddCrate(make, {10.1f, 0, 34}, Container, Oxide);
    AddCrate(make, {12.6f, 2.7f, 32}, Container, Safety);
    AddCrate(make, {-9.6f, 0, 11.5f}, {2.2f, 1.5f, 2}, Olive);
    AddCrate(make, {-9.9f, 1.5f, 11.8f}, {1.4f, 1, 1.4f}, Girder);
    AddCrate(make, {-9.2f, 0, 20.5f}, {1.4f, 1.1f, 1.4f}, Safety);
    AddCrate(make, {9.4f, 0, 14}, {2, 1.3f, 2.2f}, Girder);
    AddCrate(make, {9.7f, 1.3f, 14.3f}, {1.3f, 0.9f, 1.4f}, Safety);
    AddCrate(make, {7.8f, 0, 52}, {2.4f, 1.6f, 2}, Olive);
    AddDrum(make, {-7.9f, 0, 13.4f}, 0.36f, 1.05f, Oxide);
    AddDrum(make, {-8.3f, 0, 14.5f}, 0.36f, 1.05f, Safety);
    AddDrum(make, {9.2f, 0, 22}, 0.36f, 1.05f, Slate);
    AddDrum(make, {10, 0, 22.3f}, 0.36f, 1.05f, Oxide);
    AddDrum(make, {9.3f, 0, 23.1f}, 0.36f, 1.05f, Safety);
    AddDrum(make, {13, 0, 24}, 1.6f, 4.6f, Galvanised);
    AddDrum(make, {12.5f, 0, 48}, 2.2f, 8, Galvanised);
}

}  // namespace

HangarSet BuildHangarSet() {
    Carpenter make;
    AddShell(make);
    AddDoor(make);
    AddSkyline(make);
    // Ribs stand at 11, 20, 29, 38, 47 and 56. The - 1 leaves out one at 65, which would run into
    // the door's stripes.
    for (float z = FirstRib; z < Length - 1; z += Bay) AddRib(make, z);
    AddGallery(make, -1);
    AddGallery(make, 1);
    AddCrane(make);
    AddCargo(make);
    for (const vec3 at : {vec3(-8, 11, 26), vec3(8, 11, 26), vec3(-8, 11, 48), vec3(8, 11, 48)}) {
        make.Beam(at + vec3(0, 0.4f, 0), {at.x, Ceiling, at.z}, 0.05f, Iron);
        make.Lamp(at, 22);
    }
    // The set is a member of make, so a plain return would copy both vectors.
    return std::move(make.set);
}

}  // namespace kvr::assets
