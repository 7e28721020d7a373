// A fixture for the menu screens, with a check of a screen in every window it may be shown in.
#pragma once

#include <gmock/gmock.h>

#include "tests/client/harness/fresh_stores.h"
#include "tests/harness/gui_test.h"

namespace kvr::test {

// Nothing is painted unless KVR_SHOTS asks for pictures.
class MenuTest : public GuiTest {
protected:
    MenuTest();
    ~MenuTest() override;

    // Shows the screen in both languages, at each interface size and in 4:3, 5:4, 16:9, 20:9 and
    // 21:9. No text may be cut or break a word, and the buttons must lie apart and inside the
    // window. A screen that keeps its size whatever the player's interface size says so.
    static void ExpectFitsEveryWindow(std::string_view shotName, bool followsInterfaceSize = true);

    // As Shows, but not for a label that is scrolled out of view.
    static bool InSight(std::string_view partOfALabel);

private:
    FreshStores stores;
};

}  // namespace kvr::test
