// The feedback sounds of the library and queue windows.
#pragma once

#include "platform/audio/audio_source.h"

namespace kvr {

class WindowSounds {
public:
    enum class Cue { Select, Save, Delete, Error };

    // At the player's volume for effects.
    void Play(Cue cue);

private:
    AudioSource source;
};

}  // namespace kvr
