// A position or direction on the flat battlefield.
#pragma once

#include <string>

#include "sim/engine/fix.h"

namespace kvr {

// A plain value whose arithmetic works on each coordinate apart. Lengths go through the squared
// length, so that square has to fit in a Fix as well.
struct SimVec2 {
    static const SimVec2 Zero;

    Fix X;
    Fix Y;

    constexpr SimVec2() = default;
    constexpr SimVec2(Fix x, Fix y) : X(x), Y(y) {}

    static constexpr SimVec2 FromInts(int x, int y) { return {Fix::FromInt(x), Fix::FromInt(y)}; }
    static constexpr Fix Dot(SimVec2 a, SimVec2 b) { return a.X * b.X + a.Y * b.Y; }

    constexpr Fix SqrMagnitude() const { return Dot(*this, *this); }
    Fix Magnitude() const { return Fix::Sqrt(SqrMagnitude()); }
    std::string ToString() const { return "(" + X.ToString() + ", " + Y.ToString() + ")"; }

    friend constexpr bool operator==(SimVec2, SimVec2) = default;
    friend constexpr SimVec2 operator+(SimVec2 a, SimVec2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr SimVec2 operator-(SimVec2 a, SimVec2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr SimVec2 operator*(SimVec2 v, Fix scale) { return {v.X * scale, v.Y * scale}; }
};

// Defined out here because the struct is still incomplete inside its own body and cannot hold a
// constexpr object of itself there.
inline constexpr SimVec2 SimVec2::Zero{};

// Spares the square root: compare it with a squared radius. From (0, 0) to (3, 4) it is 25, which
// Within accepts for radius 5.
constexpr Fix DistanceSq(SimVec2 a, SimVec2 b) {
    return (a - b).SqrMagnitude();
}

// A point on the rim is within.
constexpr bool Within(SimVec2 a, SimVec2 b, Fix radius) {
    return DistanceSq(a, b) <= radius.Squared();
}

}  // namespace kvr
