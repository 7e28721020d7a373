/*
 * Loads glTF animations as clips of keyframes per bone and samples them at a given time.
 * LoadFolder reads the files of a folder through a shared cache, ReadClip sorts the channels of an
 * animation into one track per bone name, and BoneTrack::Sample later interpolates those keys.
 * Sampling relies on keys in time order, which is checked while loading.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

#include "platform/app/log.h"
#include "platform/io/resources.h"
#include "platform/render/gltf_file.h"

namespace kvr {
namespace {

// The two overloads let SampleKeys use one name for vectors and rotations.
Vec3 Mix(Vec3 from, Vec3 to, float fraction) {
    return Lerp(from, to, fraction);
}

Quat Mix(Quat from, Quat to, float fraction) {
    return Nlerp(from, to, fraction);
}

template <class Value>
void SampleKeys(const std::vector<Keyframe<Value>>& keys, float time, Value& into) {
    if (keys.empty()) return;
    // The first key later than `time`, found by binary search.
    const auto next = std::partition_point(keys.begin(), keys.end(),
                                           [&](const auto& key) { return key.time <= time; });
    if (next == keys.begin() || next == keys.end()) {
        into = (next == keys.begin() ? keys.front() : keys.back()).value;
        return;
    }
    // Here last.time <= time < next->time, so the span is never zero. With keys at 1 and 3, time 2
    // gives a fraction of 0.5.
    const Keyframe<Value>& last = next[-1];
    into = Mix(last.value, next->value, InverseLerp(last.time, next->time, time));
}

// A cubic channel stores two tangents around each value; they are dropped.
template <class Value, class Stored>
void ReadKeys(const std::vector<float>& times, const std::vector<Stored>& values,
              std::vector<Keyframe<Value>>& into) {
    // Values stored per key: 1 for plain channels, 3 for cubic ones. Half the stride, rounded
    // down, then picks index 0 or the middle value, between the tangents. Zero means fewer values
    // than times.
    const std::size_t stride = values.size() / times.size();
    if (stride == 0) throw DataError("Canal de animação incompleto.");
    into.clear();
    for (std::size_t i = 0; i < times.size(); ++i) {
        into.push_back({times[i], Value(values[i * stride + stride / 2])});
    }
}

// Finds the track by name or adds it. Adding may move the others, so a returned reference holds
// only until the next call.
BoneTrack& TrackOf(AnimationClip& clip, const std::string& bone) {
    for (BoneTrack& track : clip.tracks) {
        if (track.bone == bone) return track;
    }
    return clip.tracks.emplace_back(BoneTrack{bone});
}

ClipRef ReadClip(const GltfFile& file, const tinygltf::Animation& source) {
    AnimationClip clip{.name = source.name};
    for (const tinygltf::AnimationChannel& channel : source.channels) {
        const auto& sampler = GltfFile::At(source.samplers, channel.sampler);
        const std::vector<float> times = file.Scalars(sampler.input);
        if (!std::is_sorted(times.begin(), times.end())) throw DataError("Quadros fora de ordem.");
        clip.length = std::max(clip.length, times.back());
        // The track is made before the path is known; a channel of another kind leaves it without
        // keys, which Sample tolerates.
        BoneTrack& track =
            TrackOf(clip, GltfFile::At(file.content.nodes, channel.target_node).name);
        if (channel.target_path == "translation") {
            ReadKeys(times, file.Vectors(sampler.output), track.positions);
        } else if (channel.target_path == "rotation") {
            ReadKeys(times, file.Rotations(sampler.output), track.rotations);
        } else if (channel.target_path == "scale") {
            ReadKeys(times, file.Values(sampler.output), track.scales);
        }
    }
    return std::make_shared<const AnimationClip>(std::move(clip));
}

std::vector<ClipRef> ReadFolder(std::string_view folder) {
    std::vector<ClipRef> clips;
    for (const std::string& path : Resources::List(folder, ".glb")) {
        // A DataError costs only the rest of its own file: clips already read from it stay, and
        // the loop goes on to the next.
        try {
            const std::optional<GltfFile> file = GltfFile::Load(path);
            if (!file) continue;
            for (const tinygltf::Animation& animation : file->content.animations) {
                clips.push_back(ReadClip(*file, animation));
            }
        } catch (const DataError& error) {
            Log::Error("[animação] " + path + ": " + error.what());
        }
    }
    return clips;
}

}  // namespace

void BoneTrack::Sample(float time, Placement& into) const {
    SampleKeys(positions, time, into.position);
    SampleKeys(rotations, time, into.rotation);
    SampleKeys(scales, time, into.scale);
}

const std::vector<ClipRef>& AnimationClip::LoadFolder(std::string_view folder) {
    static ResourceCache<std::vector<ClipRef>> folders;
    return *folders.Get(folder,
                        [&] { return std::make_shared<std::vector<ClipRef>>(ReadFolder(folder)); });
}

}  // namespace kvr
