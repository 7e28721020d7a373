// Marks a row of the build library's list, and names its parts.
#pragma once

#include "platform/canvas/controls.h"
#include "platform/canvas/graphics.h"

namespace kvr {

class BuildLibraryVisualRow final : public canvas::Component {
public:
    Handle<canvas::Button> Button;
    Handle<canvas::Text> Label;

    void Awake() override {
        Button = Owner().Get<canvas::Button>();
        Label = Owner().Get<canvas::Text>("Label");
    }
};

}  // namespace kvr
