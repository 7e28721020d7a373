// Lays out the library or the queue window for the screen, the safe area and the interface size.
#pragma once

#include <optional>
#include <string>

#include "platform/canvas/node.h"

namespace kvr {

// On the window's canvas, beside its scaler. It finds the parts by name and skips any that is
// missing. It also hands out the fonts, shows the item icons and has the plates bound.
class CommandDeckCanvasSurface final : public canvas::Component {
public:
    explicit CommandDeckCanvasSurface(bool queue) : Queue(queue) {}

    const bool Queue;  // else the library

    // At once, so that new texts are measured.
    void RefreshLayout();

    void OnEnable() override { RefreshLayout(); }
    void AfterUpdate() override;

private:
    // All that a layout depends on and that can change without a call to RefreshLayout.
    struct Inputs {
        int width = 0;
        int height = 0;
        float factor = 0;
        Rect safe;
        std::string caption;

        bool operator==(const Inputs&) const = default;
    };

    Inputs CurrentInputs() const;

    std::optional<Inputs> last;  // none until a layout has succeeded
};

}  // namespace kvr
