// Dresses a procedural battlefield. The same map and seed always give the same placements.
#pragma once

#include <vector>

#include "client/presentation/world/ground_shapes.h"

namespace kvr {

// The pieces are left at the top level of the scene.
class DecorPlacement {
public:
    explicit DecorPlacement(const Match& match);

    void BuildBushes() const;

    // The map definition's own decor.
    void BuildDecors() const;

    // Trees and rocks, mirrored between the halves and clear of all that matters for play.
    void BuildJungleDecor();

    // A few of the theme's props, scattered by the match's seed.
    void BuildAtmosphericDecors() const;

    static int Hash(int x, int y);
    static float DecorRadius(int kind, int h);

private:
    struct Circle {
        Vec3 center;
        float radius;
    };

    void TryJunglePair(int x, int y);
    bool DecorClear(Vec3 p, float radius) const;
    void PlaceDecor(Vec3 p, int kind, int h);
    bool PertoDeFuncional(Vec3 pos, float raio) const;

    const Match& match;
    float span;
    std::vector<Segment> lanes;
    std::vector<WorldWall> walls;
    std::vector<Circle> decorOcupado;
};

}  // namespace kvr
