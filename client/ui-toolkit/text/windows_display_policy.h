// The size that the player prefers for the desktop window. The setting resizes the window at once,
// and every launch applies it again before the window opens: a size that the settings show as
// chosen while the window keeps another would tell the player something false.
#pragma once

namespace kvr {

class WindowsDisplayPolicy {
public:
    static int PreferredHeight();
    // Sixteen by nine.
    static int PreferredWidth();

    // Stores the height and resizes the window.
    static void Select(int height);
    static void Apply();
};

}  // namespace kvr
