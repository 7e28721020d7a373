// What a layout must hold in one painted frame, judged from what the GUI recorded and not from
// pixels: the checks of the layout audit, which the tests of the screens call as well. Each fault
// is one that a person would see in the picture.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/frame_record.h"

namespace kvr {

struct LayoutFault {
    enum class Kind {
        TextCutByItsBox,
        TextCutByASliver,  // by a scroll view that hides less than a line of it
        TextCutByThePanel,
        TextCutAtTheWindowsEdge,
        TextBelowTheFloor,
        TextElidedMidWord,
        TextsOverlap,
        TextCoveredByAPanel,
        PanelsOverlap,
        ControlOutsideTheWindow,
        ScrollViewOutsideTheWindow,
        ControlsOverlap,
        ControlCoveredByAPanel,
        SectionWithNothingBeneath,
    };

    Kind kind = Kind::TextCutByItsBox;
    std::string what;  // the kind in the audit's words
    std::string where;

    static std::string_view Sentence(Kind kind);

    bool operator==(const LayoutFault&) const = default;
};

struct LayoutFloors {
    float textPixels = 0;

    // The toolkit's own minimum at the factor of the interface size (SmallestTextPixels).
    static LayoutFloors OfToolkit(float interfaceFactor = 1);

    // The floor itself, times a scale, may come out a hair below it.
    bool Under(const gui::LabelRecord& label) const { return label.pixels < textPixels - 0.05f; }
};

// The window is the screen in pixels, from the top left.
std::vector<LayoutFault> CheckLayout(const gui::FrameRecord& frame, const Rect& window,
                                     const LayoutFloors& floors = LayoutFloors::OfToolkit());

// An ellipsis that cuts a word of the text's tooltip, its whole form: the last letter kept and the
// first dropped are both letters or digits. Between words an elided text is a readable form.
bool ElidedMidWord(const gui::LabelRecord& label);

// A text of the frame that its scroll view cuts although the view hides less than a line of it.
bool CutByASliver(const gui::FrameRecord& frame, const gui::LabelRecord& label);

}  // namespace kvr
