// An audio source whose sounds fade in and out, so that none starts or ends with a click.
#pragma once

#include "platform/audio/audio_source.h"

namespace kvr {

class EnvelopedSource {
public:
    static constexpr float Inaudible = 0.001f;

    // Cuts whatever the source plays. A missing clip or an inaudible level changes nothing.
    void Play(const AudioClipRef& clip, float volumeAlvo);
    void Advance(float seconds);

    AudioSource source;

private:
    bool running = false;
    float elapsed = 0;
    float playTime = 0;
    float level = 0;
};

}  // namespace kvr
