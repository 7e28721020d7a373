// The size that the player prefers for the desktop window.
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
