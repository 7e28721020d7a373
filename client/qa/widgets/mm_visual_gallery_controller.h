// The gallery of styled canvas screens: it shows one of them and, on request, photographs it and
// quits.
#pragma once

#include <string>
#include <vector>

#include "client/ui-toolkit/canvas/visual_theme.h"
#include "platform/app/routine.h"
#include "platform/scene/component.h"

namespace kvr {

// On the root of each screen.
struct MMVisualScreen final : canvas::Component {
    std::string ScreenId;
    std::string Purpose;
    Vec2 ReferenceResolution = MMUIStandards::ReferenceResolution;
};

class MMVisualGalleryController final : public Component {
public:
    // One of the gallery's switches is on the command line.
    static bool Requested();

    std::vector<Handle<canvas::Node>> Screens;  // an entry may be empty
    int VisibleScreen = 0;

    // The index is clamped.
    void Show(int index);

    void Start() override;

private:
    int IndexOf(std::string_view screenId) const;

    RoutineGroup routines;
};

}  // namespace kvr
