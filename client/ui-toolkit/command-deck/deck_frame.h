// Sets up a command-deck screen for one GUI pass: a screen 941 units high, on the hangar backdrop.
#pragma once

#include "client/ui-toolkit/industrial/industrial_imgui.h"
#include "client/ui-toolkit/text/window_shape.h"

namespace kvr {

struct DeckFrameOptions {
    bool interfaceFactor = true;  // the player's interface size applies
    bool referenceStyle = true;   // switches the reference plates on; false leaves the switch alone
    bool background = true;
};

// Everything that it changes, and all that a GuiScope covers, is restored when it goes.
class [[nodiscard]] DeckFrame {
public:
    static constexpr float ReferenceHeight = 941;

    // The narrowest shape that the screens are laid out for by the height alone, the same line
    // as the overlays' scale draws (window_shape.h).
    static constexpr Aspect WideAspect = kvr::WideAspect;

    explicit DeckFrame(const DeckFrameOptions& options = {});

    // Pixels for each unit.
    float Scale() const { return scale; }
    float Factor() const { return factor; }

    // The screen that is laid out, in units from its top left: the window, or the band of it that
    // a tall window lays the screens out in (window_shape.h).
    Rect Bounds() const;
    Rect SafeArea() const;
    // The whole window, in the same units: where the backdrop lies.
    Rect Backdrop() const;
    // A rectangle of these units in pixels from the window's top left.
    Rect ToPixels(const Rect& units) const;

    // For a page that lays itself out at a scale of its own on the same screen: the transform
    // that puts its units on the screen, and its safe area in those units.
    static gui::Transform Placing(float scale);
    static Rect SafeAreaAt(float scale);

    // A height that stays as large on the glass when the interface is made compact.
    float TouchHeight(float height = 116) const { return height / (factor < 1 ? factor : 1); }

    // Whether the window is narrower than the wide aspect: its layouts close up.
    static bool Narrow() { return NarrowWindow(); }

    // The units by which a narrow window falls short of the wide aspect at its height; none in a
    // window that is not narrow, where the screens keep the layout that they were drawn for.
    static float ShortOfWide(float scale);

    // The smallest type, in the units of the transform in force, that a fitting may shrink a text
    // to: as large on the glass as the screens' smallest type in the smallest window the game
    // supports, times the interface size.
    static int SmallestReadableType();

private:
    GuiScope scope;
    Rect band;
    float factor;
    float scale;
};

}  // namespace kvr
