// Portuguese speech, and the field radio that it is heard through.
#pragma once

#include <string>

#include "tools/assets/sounds/signal.h"

namespace kvr::assets {

struct Voice {
    std::string variant;  // of espeak-ng
    int pitch = 50;       // 0 to 99
    int wordsPerMinute = 170;
};

// The speech engine is one for the process and carries state from line to line: keep one speaker,
// and give it the lines in a fixed order.
class Speaker {
public:
    Speaker();
    Speaker(const Speaker&) = delete;
    ~Speaker();

    Signal Say(const std::string& line, const Voice& voice);
};

struct Radio {
    float lowest;   // hertz
    float highest;  // hertz
    float drive;    // RMS level going into the clipper
    float hiss;

    // Opens with a short tone and closes with a burst of squelch.
    Signal Transmit(const Signal& speech) const;
};

}  // namespace kvr::assets
