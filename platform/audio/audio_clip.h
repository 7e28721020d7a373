// A sound in memory.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kvr {

struct AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;

struct AudioClip {
    std::string name;            // the last segment of its path
    std::vector<float> samples;  // mono, -1..1
    int sampleRate = 22050;

    // In seconds.
    float Length() const {
        return static_cast<float>(samples.size()) / static_cast<float>(sampleRate);
    }

    // A packaged WAV file; null when it is missing or unreadable. Cached.
    static const AudioClipRef& Load(std::string_view path);
};

}  // namespace kvr
