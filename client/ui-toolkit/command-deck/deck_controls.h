// The controls of one command-deck screen, with what they remember between passes: the selected
// plate that darkens the ink over it, and the touch that drags a scroll panel.
#pragma once

#include <string>
#include <vector>

#include "client/ui-toolkit/command-deck/deck_frame.h"
#include "client/ui-toolkit/command-deck/deck_widgets.h"

namespace kvr {

struct KitButton {
    bool primary = false;
    bool enabled = true;
    std::optional<CommandIcon> icon;
};

struct ScrollPanel {
    std::string_view title;
    bool paging = true;
    int titleFont = 26;
    bool headerless = false;  // the content also takes the room of the title and the arrows
    // A headerless panel that holds more than it shows says so with a bar in its right margin,
    // named id + "-bar", unless its owner draws one there itself.
    bool bar = true;
    float rowPitch = 0;  // if set, the wheel moves by whole rows and a drag ends on one
};

class BuildEditorCommandDeckControls {
public:
    enum class Page { Previous, Next };

    // Once in every pass, after the transform is set and before any control.
    void Begin(const DeckFrame& frame) { Begin(frame.Scale(), frame.ToPixels(frame.SafeArea())); }
    // The safe area in pixels from the window's top left.
    void Begin(float pixelsPerUnit, const Rect& safe);

    static bool Ready() { return DeckArt::Ready(); }

    float Scale() const { return scale; }

    // The least size of something to touch.
    float Hit() const { return AtLeastAFingertip(86); }

    void BeginGroup(const Rect& viewport);
    void EndGroup();

    // Dark over the last selected plate, else the requested colour, else Ink.
    Color ReadingInk(const Rect& r, std::optional<Color> requested = {}) const;

    // As their namesakes in `deck`, in the reading ink.
    void Label(const Rect& r, std::string_view text, TextSize size = 28,
               LabelStyle style = {}) const;
    void ElidedLabel(const Rect& r, std::string_view text, TextSize size,
                     LabelStyle style = {}) const;
    float Paragraph(const Rect& r, std::string_view text, int size = 28,
                    deck::ParagraphStyle style = {}) const;

    static bool Button(const Rect& r, std::string_view id, std::string_view text,
                       const KitButton& options = {});
    static bool Paging(const Rect& r, std::string_view id, Page page, bool enabled);

    // An invisible button.
    static bool Select(const Rect& r, std::string_view id, bool enabled = true,
                       std::string_view tooltip = {});

    void Plate(const Rect& r, bool selected = false);
    void Quiet(const Rect& r) { Plate(r); }
    static void Icon(const Rect& r, const Texture* texture) { gui::DrawTextureFitted(r, texture); }

    // Opens a titled panel over content of that height, and returns the content's local rectangle.
    // Its arrows are named id + "-previous" and id + "-next". Panels do not nest.
    Rect Scroll(const Rect& area, Vec2& position, float height, std::string_view id,
                const ScrollPanel& panel = {});
    void EndScroll();

    // A row for a value from 0 to 100, with the controls id + "-less", "-slider" and "-more".
    [[nodiscard]] int Weight(const Rect& r, std::string_view id, std::string_view title,
                             std::string_view explanation, int value);
    // Whether a weight row that wide leaves its slider a travel longer than its knob's fingertip.
    bool WeightSlidesIn(float rowWidth) const;

private:
    // What a paint pass leaves for the next frame's touches, in pixels.
    struct TouchAreas {
        std::vector<std::pair<std::string, Rect>> scrollRegions;
        std::vector<Rect> sliderBlocks;
    };

    struct Drag {
        std::string target;
        int finger = 0;
        int frame = -1;  // in which it last moved the panel
        float distance = 0;
    };

    float AtLeastAFingertip(float units) const;
    Rect VisiblePixels(const Rect& r) const;
    void FollowTouch(const TouchAreas& previous);
    float DraggedUnits(std::string_view id);

    // Draws the title, and returns the top of the row that it leaves to the arrows.
    float ScrollTitle(const Rect& inner, float arrow, const ScrollPanel& panel) const;

    // The headerless panel open between Scroll and EndScroll, for its bar.
    struct OpenPanel {
        Rect area;
        Vec2* position = nullptr;
        float height = 0;
        std::string id;
    };

    float scale = 1;
    Rect safePixels;
    std::optional<OpenPanel> barred;
    TouchAreas areas;
    std::optional<Drag> drag;
    std::optional<Rect> selectedPlate;
};

using DeckControls = BuildEditorCommandDeckControls;

}  // namespace kvr
