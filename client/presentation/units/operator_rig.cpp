/*
 * Reads the rig catalogue from a JSON resource and uses a model's entry to scale and place it.
 * Apply loads the list on its first call, finds the profile by resource name and returns a
 * reference into that static list.
 */
#include "client/presentation/units/operator_rig.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "platform/io/resources.h"

namespace kvr {
namespace {

using Json = nlohmann::json;

Vec3 ReadPoint(const Json& point) {
    return {point.at("x").get<float>(), point.at("y").get<float>(), point.at("z").get<float>()};
}

// Needs four entries in each list; at() throws on a shorter one or a missing key, so a malformed
// catalogue fails on loading.
SupportVertex ReadSupport(const Json& entry) {
    SupportVertex vertex{.left = entry.at("left")};
    for (std::size_t i = 0; i < vertex.bones.size(); ++i) {
        vertex.bones[i] = entry.at("bones").at(i);
        vertex.points[i] = ReadPoint(entry.at("points").at(i));
        vertex.weights[i] = entry.at("weights").at(i);
    }
    return vertex;
}

std::vector<OperatorRigProfile> ReadCatalog() {
    const auto text = Resources::Text("Animations/Operators/RigProfilesV1");
    if (!text) throw StateError("Missing anatomical rig profiles");

    const Json catalog = Json::parse(*text);
    std::vector<OperatorRigProfile> profiles;
    for (const Json& entry : catalog.at("profiles")) {
        OperatorRigProfile profile{.resource = entry.at("resource"),
                                   .soleY = entry.at("soleY"),
                                   .crownY = entry.at("crownY"),
                                   .hips = ReadPoint(entry.at("hips"))};
        for (const Json& vertex : entry.at("support")) {
            profile.support.push_back(ReadSupport(vertex));
        }
        profiles.push_back(std::move(profile));
    }
    return profiles;
}

}  // namespace

const OperatorRigProfile& OperatorRigContract::Apply(SceneObject& visual, std::string_view resource,
                                                     float height) {
    // If loading throws, the static stays uninitialised and the next call tries again.
    static const std::vector<OperatorRigProfile> catalog = ReadCatalog();
    const auto profile = std::ranges::find(catalog, resource, &OperatorRigProfile::resource);
    // The crown must lie above the sole, or the division below would give a zero divisor or a
    // negative scale.
    if (profile == catalog.end() || profile->soleY >= profile->crownY) {
        throw StateError("Unvalidated rig profile: " + std::string(resource));
    }
    // With the sole at -0.1, the crown at 1.9 and a height of 1.8, the scale is 0.9 and the model
    // rises by 0.09, which brings the sole to 0.
    const float scale = height / (profile->crownY - profile->soleY);
    const Vec3 stance(profile->hips.x, profile->soleY, profile->hips.z);
    visual.SetLocal({.position = -stance * scale, .scale = Vec3(scale)});
    return *profile;
}

}  // namespace kvr
