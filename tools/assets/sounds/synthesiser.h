// Plays scores with the timbres of data/audio/timbres.txt; effects.txt there gives the notation.
#pragma once

#include <map>
#include <string>

#include "tools/assets/frame/workshop.h"
#include "tools/assets/sounds/signal.h"

namespace kvr::assets {

class Synthesiser {
public:
    enum class Source { Tone, Horn, Buzz, Bell, Metal, Rumble, Hiss, Whistle, Crackle };

    struct Layer {
        Source source;
        float from, to;                    // hertz
        float start, attack, hold, decay;  // seconds
        float gain;
        float flutter;  // hertz
    };

    explicit Synthesiser(const Workshop& workshop);

    // `pitch` multiplies every frequency. Throws for a score that it cannot read.
    Signal Play(const std::string& score, float pitch) const;

private:
    std::map<std::string, std::vector<Layer>> timbres;
};

}  // namespace kvr::assets
