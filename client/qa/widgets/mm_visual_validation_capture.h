// Photographs one widget test page, or the settings screen at a chosen shape or size, and quits.
#pragma once

#include <optional>
#include <string>

#include "client/menus/configuracoes_ui.h"
#include "platform/app/routine.h"
#include "platform/io/image.h"
#include "platform/scene/component.h"

namespace kvr {

class MMVisualValidationCapture final : public Component {
public:
    // Call it once the game is launched: the newest component's GUI is drawn in front.
    static void Bootstrap();

    explicit MMVisualValidationCapture(std::string mode) : mode(std::move(mode)) {}

    void Start() override;
    void OnGui() override;

private:
    void OpenSettings(std::string_view variant);
    void ClearOutput();
    Routine Capture();

    std::string mode;
    std::string output;
    bool light = false;
    std::optional<ImageSize> forcedSize;
    std::optional<ConfiguracoesUI> settings;
    RoutineGroup routines;
};

}  // namespace kvr
