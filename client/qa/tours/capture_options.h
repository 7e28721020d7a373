// What the command line tells a tour, besides which one it is.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace kvr {

// Switches are matched exactly, and the last value given holds.
struct CaptureOptions {
    static CaptureOptions Read(std::span<const std::string> arguments);

    bool usarSementeAleatoria = false;
    std::optional<int> seed;  // of a match that would otherwise get a fresh one

    // The online tour's; a text that was not given is "".
    bool human = false;
    std::string output;
    std::string evidencePath;
    std::string captureSuffix;  // with its leading hyphen
};

}  // namespace kvr
