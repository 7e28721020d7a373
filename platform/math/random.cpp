/*
 * Draws from one default-seeded generator shared by the three functions, so a run making the same
 * calls gets the same values.
 */
#include "platform/math/random.h"

#include <random>

namespace kvr {

float RandomBetween(float low, float high) {
    static std::minstd_rand generator;
    return Lerp(low, high, std::uniform_real_distribution<float>()(generator));
}

Vec3 RandomDirection() {
    // Equal bands of height cover equal areas of a sphere, so directions spread evenly.
    const float height = RandomBetween(-1, 1);
    return OnCircle(RandomBetween(0, 360), std::sqrt(1 - height * height), height);
}

Quat RandomRotation() {
    const Quat facing = LookRotation(RandomDirection());
    return facing * Euler(0, 0, RandomBetween(0, 360));
}

}  // namespace kvr
