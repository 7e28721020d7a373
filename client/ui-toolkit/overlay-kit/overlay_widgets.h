// The themed widgets of the match overlays, in overlay units.
#pragma once

#include "client/ui-toolkit/overlay-kit/ui_theme.h"
#include "platform/gui/gui.h"

namespace kvr {

enum class MMAction { Neutral, Focus, Primary, Danger, Success, Info };
enum class MMControlSize { Compact, Small, Medium, Large };
enum class MMWeight { Normal, Bold };

struct MMButtonOptions {
    MMAction action = MMAction::Neutral;
    bool selected = false;
    bool enabled = true;
    MMControlSize size = MMControlSize::Medium;
    std::string_view tooltip;  // else the text
};

class MM_ComponentCore {
public:
    static float PartWidth(const MMTexturePart& part, float height) {
        return part.WidthAtHeight(height);
    }
    static float ControlHeight(MMControlSize size);

    // The tallest centred band in which the caps and the ornament fit side by side.
    static Rect FiveVisualRect(const Rect& rect, const MMFiveRef& art);

    // Wrapped text overflows its rectangle; one line is clipped.
    static gui::TextStyle Text(int size, MMWeight weight, gui::Align align, Color color,
                               bool wrap = false);

    // In exactly that colour, whatever the GUI's tint.
    static void Solid(const Rect& rect, Color color);

    // Plates: ochre for the theme's selected and primary sets, else graphite.
    static void Five(const Rect& rect, const MMFiveRef& art);
    static void ThreeHorizontal(const Rect& rect, const MMThreeRef& art);
    static void Nine(const Rect& rect);

    // The control is named after its text.
    static bool Button(const Rect& hit, std::string_view text, const MMButtonOptions& options);
};

class MM_Text {
public:
    static gui::TextStyle PageTitle();
    static gui::TextStyle FieldLabel();
};

class MM_MobileLayout {
public:
    static Rect SafeArea();
    static Rect Page(float margin = 4);
};

class MM_Button {
public:
    static bool Draw(const Rect& rect, std::string_view text, const MMButtonOptions& options = {}) {
        return MM_ComponentCore::Button(rect, text, options);
    }
};

struct MMCompactOptions {
    std::string_view tooltip;
    MMAction action = MMAction::Neutral;
    bool selected = false;
    bool enabled = true;
    MMControlSize size = MMControlSize::Compact;  // at most Small
};

class MM_CompactButton {
public:
    static bool Draw(const Rect& rect, std::string_view glyph,
                     const MMCompactOptions& options = {});
};

class MM_IconSlot {
public:
    // A scale that is not positive is the theme's.
    static Rect ContentRect(const Rect& rect, float scale = -1);
    static void DrawContent(const Rect& rect, const Texture* icon, bool enabled = true,
                            float scale = -1);
};

class MM_ListRow {
public:
    struct Layout {
        Rect Frame;
        Rect IconSlot;
        Rect IconContent;
        Rect Text;
        Rect Trailing;
    };

    static const MMFiveRef& Art(bool selected, bool primary);
    static void Draw(const Rect& rect, bool selected = false, bool primary = false);
    static Layout GetLayout(const Rect& rect, float trailingWidth = 0);
};

class MM_Modal {
public:
    // Returns the content's rectangle, whose top the title shares.
    static Rect Draw(const Rect& rect, std::string_view title = {});
};

class MM_SectionHeader {
public:
    static void Draw(const Rect& rect, std::string_view text);
};

class MM_TopBar {
public:
    static void Draw(const Rect& rect, std::string_view title);
};

}  // namespace kvr
