// The size that the player prefers for the desktop window. The setting resizes the window at once,
// and every launch applies it again before the window opens: a size that the settings show as
// chosen while the window keeps another would tell the player something false.
#pragma once

namespace kvr {

class WindowsDisplayPolicy {
public:
    // The smallest window that every screen is laid out for. Its smallest type is the least that
    // reads, so the window cannot be dragged smaller, unless its display is.
    static constexpr int LeastWidth = 960;
    static constexpr int LeastHeight = 540;

    static int PreferredHeight();
    // Sixteen by nine.
    static int PreferredWidth();

    // Stores the height and resizes the window.
    static void Select(int height);
    // Holds the window to the least size, then resizes it.
    static void Apply();
};

}  // namespace kvr
