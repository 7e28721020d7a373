/*
 * Builds a triangle mesh from a shape statement. MakeShape has ShapeMaker lay out rows of points,
 * joins them into a surface, bends and roughens that, and turns the resulting mesh to its final
 * axis. Most verbs reduce to one of four builders: Extrude for outlines, Spin for profiles about
 * y, Loft for stacked sections and Sweep for paths. Coarse detail uses the given points almost
 * directly, while fine detail adds bevels, curves and more sides before the rows are made.
 */
#include "tools/assets/models/shapes.h"

#include <algorithm>

#include <glm/gtc/constants.hpp>

#include "tools/assets/paint/noise.h"

namespace kvr::assets {
namespace {

constexpr float Pi = glm::pi<float>();

using Outline = std::vector<glm::vec2>;

// A row is one ring or cross-section, and neighbouring rows are joined point by point, so they
// need equal lengths. The defaults suit extruded and spun shapes; lofts and tubes clear
// `machined`, which lowers the crease threshold in MakeShape.
struct Shape {
    Rows rows;
    Closure closure = Closure::Solid;
    bool machined = true;
};

// Groups the numbers from `first` onwards into points. A prism has one number before its 2D
// outline, so 7 numbers make 3 points and 6 fail. The length is tested first, so that `count -
// first` cannot wrap below zero.
template <class Point>
std::vector<Point> Points(const Statement& shape, std::size_t first, std::size_t atLeast) {
    constexpr std::size_t Size = Point::length();
    const std::size_t count = shape.numbers.size();
    if (count < first + atLeast * Size || (count - first) % Size != 0) {
        shape.Fail("its numbers do not make up whole points");
    }
    std::vector<Point> points((count - first) / Size);
    for (std::size_t i = first; i < count; ++i) {
        points[(i - first) / Size][int((i - first) % Size)] = shape.numbers[i];
    }
    return points;
}

// Replaces each marked corner by `steps` straight pieces that begin `reach` away from it.
template <class Point>
std::vector<Point> Rounded(const std::vector<Point>& points, float reach, int steps, bool loop) {
    // The cosine of about 18 degrees: a corner that turns by less is kept as it is.
    constexpr float Straight = 0.95f;
    const std::size_t count = points.size();
    std::vector<Point> rounded;
    for (std::size_t i = 0; i < count; ++i) {
        const Point corner = points[i];
        const Point back = points[(i + count - 1) % count] - corner;
        const Point ahead = points[(i + 1) % count] - corner;
        const bool end = !loop && (i == 0 || i + 1 == count);
        if (end || -glm::dot(glm::normalize(back), glm::normalize(ahead)) > Straight) {
            rounded.push_back(corner);
            continue;
        }
        // A cut takes at most 0.48 of an edge, so the cuts from its two ends cannot cross. A reach
        // of 3 on an edge of 4 is shortened to 1.92.
        const Point from = corner + back * std::min(reach / glm::length(back), 0.48f);
        const Point to = corner + ahead * std::min(reach / glm::length(ahead), 0.48f);
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / float(steps);
            // A quadratic Bezier curve with the corner as its control point. It adds `steps` + 1
            // points, so one step leaves just the two cuts: a plain chamfer.
            rounded.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
        }
    }
    return rounded;
}

// The Catmull-Rom curve through the points; `t` counts points.
template <class Point>
Point Curve(const std::vector<Point>& points, float t) {
    // Needs at least two points. Missing neighbours at the ends are made by mirroring. With 4
    // points, `t` = 3 falls in the last span with `f` = 1, which lands exactly on the last point.
    const int last = int(points.size()) - 1;
    const int i = glm::clamp(int(t), 0, last - 1);
    const Point b = points[i], c = points[i + 1];
    const Point a = i > 0 ? points[i - 1] : b * 2.0f - c;
    const Point d = i + 1 < last ? points[i + 2] : c * 2.0f - b;
    const float f = t - float(i);
    return b + (c - a + (a * 2.0f - b * 5.0f + c * 4.0f - d + ((b - c) * 3.0f + d - a) * f) * f) *
                   (f / 2);
}

// Moves the sides of a counter-clockwise outline inwards.
Outline Inset(const Outline& outline, float distance) {
    const std::size_t count = outline.size();
    Outline inset;
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec2 in = glm::normalize(outline[i] - outline[(i + count - 1) % count]);
        const glm::vec2 out = glm::normalize(outline[(i + 1) % count] - outline[i]);
        // The mitre is longer than 1 at a bend, so that both sides move by the full distance: at a
        // right angle the corner shifts by `distance` along both axes. The floor of 0.3 stops
        // sharp corners from shooting far away.
        const glm::vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), 0.3f);
        inset.push_back(outline[i] + glm::vec2(-mitre.y, mitre.x) * distance);
    }
    return inset;
}

// A point of the unit circle, which bulges towards a square as `power` rises above 2.
glm::vec2 Squircle(float angle, float power) {
    // The angle starts at +y, so 0 gives (0, 1). At 45 degrees a power of 4 gives about 0.84 for
    // both coordinates, against 0.71 on the circle.
    const glm::vec2 round(std::sin(angle), std::cos(angle));
    const glm::vec2 raised = glm::pow(glm::abs(round), glm::vec2(power));
    return round / std::pow(raised.x + raised.y, 1 / power);
}

// Holds the statement by reference, so it must not outlive it.
class ShapeMaker {
public:
    ShapeMaker(const Statement& shape, Detail detail)
        : shape(shape), fine(detail == Detail::Fine) {}

    Shape Make() const {
        if (shape.verb == "box") return Box();
        if (shape.verb == "prism") return Prism();
        if (shape.verb == "cyl") return Cylinder();
        if (shape.verb == "lathe") return Revolve(Points<glm::vec2>(shape, 0, 2));
        if (shape.verb == "ring") return Ring();
        if (shape.verb == "loft") return Loft(Points<glm::vec4>(shape, 0, 2));
        if (shape.verb == "ball") return Ball();
        if (shape.verb == "tube") return Tube();
        if (shape.verb == "coil") return Coil();
        shape.Fail("no such shape");
    }

private:
    // An explicit `sides` option overrides the default at both levels of detail.
    int Sides(int whenCoarse, int whenFine) const {
        return int(shape.Scalar("sides", float(fine ? whenFine : whenCoarse)));
    }

    // By default a quarter of the thinnest measure, up to 0.8: a thickness of 2 gives 0.5, one of
    // 10 gives 0.8.
    float Bevel(float thinnest) const {
        return shape.Scalar("bevel", std::min(thinnest / 4, 0.8f));
    }

    // Along z. Each point of the profile is an inset of the outline and a depth.
    Shape Extrude(Outline outline, Outline profile, float bevel) const {
        if (shape.Has("chamfer")) outline = Rounded(outline, shape.Scalar("chamfer", 0), 1, true);
        // Rounded leaves the ends of an open profile alone, so a helper point is added on each cap
        // to make the rims inner corners. The helpers are dropped again afterwards. A plain
        // two-point profile thus becomes 8 rows, 4 for each rim.
        if (fine) {
            const glm::vec2 ontoCap(bevel * 3, 0);
            profile.insert(profile.begin(), profile.front() + ontoCap);
            profile.push_back(profile.back() + ontoCap);
            profile = Rounded(profile, bevel, 3, false);
            profile = {profile.begin() + 1, profile.end() - 1};
        }
        const float corner = shape.Scalar("corner", bevel);
        const Outline edge = fine ? Rounded(outline, corner * 1.6f, 4, true) : outline;
        const bool deep = shape.Has("crest") || shape.Has("edge");
        Shape solid;
        for (const glm::vec2 step : profile) {
            // A deep inset would turn rounded corners inside out, so those are rounded afterwards.
            Outline ring = Inset(fine && deep ? outline : edge, step.x);
            if (fine && deep) ring = Rounded(ring, corner, 4, true);
            auto& row = solid.rows.emplace_back();
            for (const glm::vec2 point : ring) row.emplace_back(point, step.y);
            // Rounding may keep a corner in one ring and split it in another. Repeating the last
            // point, or cutting the excess, gives all the rows the length of the first.
            row.resize(solid.rows[0].size(), row.back());
        }
        return solid;
    }

    Shape Box() const {
        const glm::vec3 half = shape.Triple() / 2.0f;
        const float crest = shape.Scalar("crest", 0);
        // A crest slopes the top edges at 45 degrees: with a height of 4 and a crest of 0.5, the
        // sides end at 1.5 and the top, at 2, is inset by 0.5.
        Outline profile = {{0, -half.y}, {0, half.y - crest}};
        if (crest > 0) profile.emplace_back(crest, half.y);
        Shape box =
            Extrude({{half.x, half.z}, {-half.x, half.z}, {-half.x, -half.z}, {half.x, -half.z}},
                    profile, Bevel(2 * std::min({half.x, half.y, half.z})));

        const std::vector<float> taper = shape.List("taper");
        const glm::vec2 top = taper.empty() ? glm::vec2(1) : glm::vec2(taper.front(), taper.back());
        for (auto& row : box.rows) {
            for (glm::vec3& p : row) {
                // Runs from full width at the bottom to the taper at the top; a taper of 0.5
                // leaves 0.75 halfway. One number serves both directions, two are for x and z.
                const glm::vec2 narrow = glm::mix(glm::vec2(1), top, p.z / half.y / 2 + 0.5f);
                // The box was extruded along z. This swap stands it up along y and is a pure
                // rotation, so the faces keep their winding.
                p = {p.x * narrow.x, p.z, -p.y * narrow.y};
            }
        }
        return box;
    }

    Shape Prism() const {
        const float half = shape.Operand(0) / 2;
        Outline outline = Points<glm::vec2>(shape, 1, 2);
        // Walks back along the points and adds their mirror images, skipping those on the axis,
        // which would be doubled: (0,2), (1,0), (0,-2) gains just (-1,0). It loops over a copy
        // because the outline grows meanwhile.
        if (shape.Has("symmetric")) {
            for (const glm::vec2 point : Outline(outline.rbegin(), outline.rend())) {
                if (point.x != 0) outline.emplace_back(-point.x, point.y);
            }
        }
        // The sign of this sum, twice the enclosed area, tells the direction. Inset needs a
        // counter-clockwise outline, so a clockwise one is reversed.
        float area = 0;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            area += a.x * b.y - a.y * b.x;
        }
        if (area < 0) std::reverse(outline.begin(), outline.end());

        const float edge = fine ? shape.Scalar("edge", 0) : 0;
        if (edge == 0) return Extrude(outline, {{0, -half}, {0, half}}, Bevel(2 * half));
        // The full outline is kept on a narrow land in the middle, and both faces slope in from
        // there. With a thickness of 1 and an edge of 0.4, the land runs from -0.1 to 0.1 and the
        // faces at ±0.5 are inset by 0.4.
        const float land = half / 5;
        return Extrude(outline, {{edge, -half}, {0, -land}, {0, land}, {edge, half}}, Bevel(half));
    }

    Shape Cylinder() const {
        const float radius = shape.Operand(0), half = shape.Operand(1) / 2;
        return Revolve({{radius, -half}, {radius * shape.Scalar("taper", 1), half}});
    }

    Shape Ring() const {
        const float outer = shape.Operand(0), half = shape.Operand(2) / 2;
        const float inner = outer - shape.Operand(1);
        Outline profile = {{inner, -half}, {outer, -half}, {outer, half}, {inner, half}};
        if (fine) profile = Rounded(profile, Bevel(std::min(outer - inner, 2 * half)), 3, true);
        // Repeating the first point closes the wall on itself. This must follow the rounding,
        // which treats the profile as a loop and would see a doubled point.
        profile.push_back(profile.front());
        return {Spin(profile), Closure::Sleeve};
    }

    // About y. Each point of the profile is a radius and a height.
    Shape Revolve(Outline profile) const {
        if (!fine) return {Spin(profile)};
        float widest = 0;
        for (const glm::vec2 point : profile) widest = std::max(widest, point.x);
        // Ends that lie off the axis are joined to it, which turns the rims into inner corners
        // that Rounded can bevel.
        if (profile.front().x > 0) profile.insert(profile.begin(), {0, profile.front().y});
        if (profile.back().x > 0) profile.emplace_back(0, profile.back().y);
        return {Spin(Rounded(profile, Bevel(widest * 0.6f), 3, false))};
    }

    Rows Spin(const Outline& profile) const {
        float widest = 0;
        for (const glm::vec2 point : profile) widest = std::max(widest, point.x);
        // Fine sides grow with the radius: 1 gives 12, 4 gives 24, and 10 reaches the limit of 40.
        const int sides = Sides(6, glm::clamp(int(widest * 6), 12, 40));
        Rows rows;
        for (const glm::vec2 point : profile) {
            auto& row = rows.emplace_back();
            for (int side = 0; side < sides; ++side) {
                // The half step turns flat faces, not corners, towards the axes when there are
                // four sides.
                const float angle = 2 * Pi * (float(side) + 0.5f) / float(sides);
                row.emplace_back(point.x * std::sin(angle), point.y, point.x * std::cos(angle));
            }
        }
        return rows;
    }

    Shape Ball() const {
        const glm::vec3 radii =
            shape.numbers.size() == 1 ? glm::vec3(shape.Operand(0)) : shape.Triple();
        const int bands = fine ? 10 : 4;
        std::vector<glm::vec4> sections;
        for (int band = 0; band <= bands; ++band) {
            glm::vec2 at = Squircle(Pi * float(band) / float(bands), shape.Scalar("square", 2));
            // The sine of a rounded pi is not quite zero; setting it closes the top in a point.
            if (band == bands) at.x = 0;
            sections.emplace_back(-at.y * radii.y, at.x * radii.x, at.x * radii.z, 0);
        }
        return Loft(sections);
    }

    // Each section is a height, two radii and a shift along z.
    Shape Loft(const std::vector<glm::vec4>& sections) const {
        const std::vector<float> arc = shape.List("arc");
        const bool sheet = !arc.empty();
        // Angles are measured from +z, the front. A single number spreads evenly to both sides, so
        // 60 means -60 to 60; two numbers give the start and the end.
        const float from = !sheet ? -180 : arc.size() == 1 ? -arc[0] : arc[0];
        const float to = sheet ? arc.back() : 180;
        const float mesh = fine ? shape.Scalar("mesh", 1) : 1;
        const int whole = int(float(Sides(8, 32)) * mesh);
        // A sheet gets its share of the sides, counted against 300 degrees: with 32 for the whole,
        // an arc of 120 degrees gets 12.
        const int sides =
            sheet ? std::max(int(float(whole) * (to - from) / 300), fine ? 8 : 2) : whole;
        const int spans = int(sections.size()) - 1;
        const int bands = fine ? int(float(glm::clamp(spans * 4, 6, 16)) * mesh) : spans;
        const float power = shape.Scalar("square", 2);
        const std::vector<float> hem = shape.List("hem"), top = shape.List("top");

        Shape loft{Rows(bands + 1), sheet ? Closure::Sheet : Closure::Solid, false};
        // A sheet's two edges are not joined, so it needs one more column than it has sides.
        for (int side = 0; side < sides + sheet; ++side) {
            const float share = (float(side) + (sheet ? 0 : 0.5f)) / float(sides);
            // 0 at the front and 1 at the back, or at the edges of a sheet. The values of `hem`
            // and `top` are therefore listed from the front outwards, and both halves match.
            const float outwards = std::abs(2 * share - 1);
            const float low = hem.empty() ? 0 : PlaceOf(sections, Spread(hem, outwards));
            const float high =
                top.empty() ? float(spans) : PlaceOf(sections, Spread(top, outwards));
            const glm::vec2 way = Squircle(glm::radians(glm::mix(from, to, share)), power);
            for (int band = 0; band <= bands; ++band) {
                const glm::vec4 at =
                    Curve(sections, glm::mix(low, high, float(band) / float(bands)));
                loft.rows[band].emplace_back(way.x * at[1], at[0], way.y * at[2] + at[3]);
            }
        }
        if (!sheet && (shape.Has("thick") || !hem.empty())) loft.closure = Closure::Sleeve;
        if (fine && loft.closure != Closure::Solid) {
            loft.rows = WithRim(loft.rows, loft.closure, shape.Scalar("thick", 1));
        }
        return loft;
    }

    // Spaces the values evenly over a share of 0 to 1. A single value is returned directly, since
    // Curve needs two.
    static float Spread(const std::vector<float>& values, float share) {
        return values.size() == 1 ? values[0] : Curve(values, share * float(values.size() - 1));
    }

    // Where along the sections the loft reaches a height.
    static float PlaceOf(const std::vector<glm::vec4>& sections, float height) {
        // Halves the range until it brackets the height, which requires heights that rise from
        // section to section. A height below them all gives 0, and one above them all ends close
        // to the last section.
        float low = 0, high = float(sections.size() - 1);
        for (int halving = 0; halving < 16; ++halving) {
            const float middle = (low + high) / 2;
            (Curve(sections, middle)[0] < height ? low : high) = middle;
        }
        return low;
    }

    Shape Tube() const {
        const float radius = shape.Operand(0);
        const std::vector<glm::vec3> points = Points<glm::vec3>(shape, 1, 2);
        if (!fine) return Sweep(points, radius);
        if (shape.Has("bent")) return Sweep(Rounded(points, radius * 2.5f, 5, false), radius);

        float length = 0;
        for (std::size_t i = 1; i < points.size(); ++i) {
            length += glm::distance(points[i - 1], points[i]);
        }
        const int spans = int(points.size()) - 1;
        // Ribs follow the thickness, not the number of points. Steps are a fifth of the radius
        // long and Sweep repeats its ribs every four, so a length of 20 at radius 1 gives 100
        // steps and 25 ribs.
        const int steps = shape.Has("ribbed") ? int(length / radius * 5) : spans * 7;
        std::vector<glm::vec3> path;
        for (int step = 0; step <= steps; ++step) {
            path.push_back(Curve(points, float(spans * step) / float(steps)));
        }
        return Sweep(path, radius);
    }

    Shape Coil() const {
        // The operands are the wire's radius, the coil's radius, its height and its turns. The
        // coil is centred on a height of 0.
        const float radius = shape.Operand(1), height = shape.Operand(2), turns = shape.Operand(3);
        const int steps = int(turns * (fine ? 20 : 5));
        std::vector<glm::vec3> path;
        for (int step = 0; step <= steps; ++step) {
            const float share = float(step) / float(steps), angle = 2 * Pi * turns * share;
            const float reach = radius * glm::mix(1.0f, shape.Scalar("taper", 1), share);
            path.emplace_back(reach * std::sin(angle), height * (share - 0.5f),
                              reach * std::cos(angle));
        }
        return Sweep(path, shape.Operand(0));
    }

    Shape Sweep(const std::vector<glm::vec3>& path, float radius) const {
        const int sides = Sides(4, 10);
        const std::size_t last = path.size() - 1;
        const std::vector<float> girth = shape.List("girth");
        const bool ribbed = fine && shape.Has("ribbed");
        Shape tube{.machined = false};
        // Deliberately off the axes: if it were parallel to the start of the path, nothing would
        // be left once the part along the path is removed.
        glm::vec3 across(0.96f, 0.02f, 0.28f);
        for (std::size_t i = 0; i <= last; ++i) {
            const glm::vec3 ahead = Direction(Direction(path[std::min(i + 1, last)] - path[i]) +
                                              Direction(path[i] - path[i > 0 ? i - 1 : 0]));
            // Carrying this vector from ring to ring and removing just its part along the path
            // keeps the tube from twisting at bends.
            across = Direction(across - ahead * glm::dot(across, ahead));
            float width = radius * (girth.empty() ? 1 : Spread(girth, float(i) / float(last)));
            if (ribbed && i % 4 >= 2) width *= 0.84f;
            auto& row = tube.rows.emplace_back();
            for (int side = 0; side < sides; ++side) {
                const float angle = 2 * Pi * (float(side) + 0.5f) / float(sides);
                const glm::vec3 way =
                    across * std::cos(angle) + glm::cross(ahead, across) * std::sin(angle);
                row.push_back(path[i] + way * width);
            }
        }
        return tube;
    }

    const Statement& shape;
    bool fine;
};

// Drags the surface around a point, as a thumb does clay.
void Push(const Statement& push, std::vector<glm::vec3>& points) {
    const glm::vec3 by = push.Triple(), centre = push.Vector("at", glm::vec3(0));
    const glm::vec3 size = push.Vector("size", glm::vec3(1));
    const bool mirrored = push.Has("mirror");
    const auto pull = [&](glm::vec3 point) {
        const glm::vec3 away = (point - centre) / size;
        const float distanceSq = glm::dot(away, away);
        // The pull falls to 37% at one `size` from the centre. Beyond three it would be about a
        // ten-thousandth, so it is skipped.
        return distanceSq < 9 ? by * std::exp(-distanceSq) : glm::vec3(0);
    };
    const glm::vec3 flip(-1, 1, 1);
    for (glm::vec3& point : points) {
        // Both pulls are taken from the point's old position, so the two sides stay symmetrical
        // even where they overlap.
        point += pull(point) + (mirrored ? pull(point * flip) * flip : glm::vec3(0));
    }
}

void Roughen(float amount, std::vector<glm::vec3>& points) {
    // The seed comes from the last point's height, so shapes of different heights are roughened
    // differently. There must be at least one point.
    const int seed = int(points.back().y * 1000);
    for (int i = 0; i < std::ssize(points); ++i) {
        const glm::vec3 random(Scatter(i, 0, seed), Scatter(i, 1, seed), Scatter(i, 2, seed));
        points[i] += (random * 2.0f - 1.0f) * amount;
    }
}

}  // namespace

TriangleMesh MakeShape(const Statement& statement, Detail detail) {
    const Shape shape = ShapeMaker(statement, detail).Make();
    Surface surface(shape.rows, shape.closure);
    // Pushes and roughness work on the surface before the turns below, so a push is written in the
    // axes of the unturned shape.
    for (const Statement& child : statement.children) {
        if (child.verb == "push" && detail == Detail::Fine) Push(child, surface.points);
    }
    const bool rough = statement.Has("rough");
    if (rough) Roughen(statement.Scalar("rough", 0), surface.points);

    const float crease = rough ? 1 : shape.machined ? 41 : 75;
    TriangleMesh mesh = surface.ToMesh(crease, shape.machined);
    // Shapes are built upright: this lays +y along +x, and the next line lays it along +z.
    if (statement.Has("along-x")) mesh.Transform(glm::mat4_cast(Turn({0, 0, -90})));
    if (statement.Has("along-z")) mesh.Transform(glm::mat4_cast(Turn({90, 0, 0})));
    if (statement.Has("sideways")) mesh.Transform(glm::mat4_cast(Turn({0, -90, 0})));
    // Recorded after the turns, so that it matches the finished shape.
    for (TriangleMesh::Vertex& vertex : mesh.vertices) vertex.local = vertex.position;
    return mesh;
}

}  // namespace kvr::assets
