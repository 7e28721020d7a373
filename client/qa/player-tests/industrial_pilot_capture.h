// Photographs the real menus at a requested size and language: either the squad screen lane by
// lane, or a tour of ten screens.
#pragma once

#include <string>
#include <vector>

#include "client/qa/player-tests/player_capture.h"

namespace kvr {

class IndustrialPilotCapture final : public PlayerCapture {
public:
    // False when it refuses to run, and the process is quitting.
    static bool Boot();

    IndustrialPilotCapture();

private:
    struct Shot {
        std::string screen;
        std::string file;
        int bytes = 0;
        int activeVisualElements = 0;
        int activeVisualElementsWithoutTheme = 0;
        std::string route;  // asked for and verified; these two are empty outside the squad's scope
        std::string operatorId;
    };

    void CheckArguments() override;
    void SetUp() override;
    Routine Play() override;
    std::string Report() const override;

    // In the squad's scope, that lane must be the one on show.
    Routine Photo(std::string screen, std::string route);

    const bool commandDeck;
    std::vector<Shot> shots;
};

}  // namespace kvr
