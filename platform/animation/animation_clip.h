// Keyframed motion for bones, which are bound by name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

namespace kvr {

template <class Value>
struct Keyframe {
    float time = 0;
    Value value;
};

// The keys of one bone, in order of time. A property without keys is left alone.
struct BoneTrack {
    std::string bone;
    std::vector<Keyframe<Vec3>> positions;
    std::vector<Keyframe<Quat>> rotations;
    std::vector<Keyframe<Vec3>> scales;

    // Holds the first and the last key outside their span.
    void Sample(float time, Placement& into) const;
};

struct AnimationClip;
using ClipRef = std::shared_ptr<const AnimationClip>;

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds
    std::vector<BoneTrack> tracks;

    // The clips of all the files of a resource folder, in order of file name; kept for the process.
    static const std::vector<ClipRef>& LoadFolder(std::string_view folder);
};

}  // namespace kvr
