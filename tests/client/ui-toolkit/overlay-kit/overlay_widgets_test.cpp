/*
 * Checks the overlay widgets through the layouts they compute, the pixels they leave and the
 * labels and clicks they record. The theme supplies the sizes and sprites that the widgets draw
 * with, so it is tested both as loaded and as parsed from JSON.
 */
#include "client/ui-toolkit/overlay-kit/overlay_widgets.h"

#include <gmock/gmock.h>

#include "platform/app/screen.h"
#include "tests/harness/gui_test.h"

namespace kvr {
namespace {

using OverlayWidgets = test::GuiTest;

TEST_F(OverlayWidgets, TheIndustrialSpritesBecomeEverySetAndShapeTheRows) {
    const MM_UITheme& theme = MM_UITheme::Atual();
    ASSERT_TRUE(theme.industrialArtLoaded);
    EXPECT_EQ(theme.buttonAmber, theme.listRowNeutral);
    EXPECT_EQ(theme.buttonAmber, theme.topbar);

    const MM_ListRow::Layout row = MM_ListRow::GetLayout({0, 0, 300, 40}, 200);
    EXPECT_EQ(row.IconSlot, Rect(4, 4, 32, 32));
    EXPECT_EQ(row.Text, Rect(40, 0, 113, 40));
    // The 200 asked for is cut to 138 so that the text keeps some room. With -1 there is no
    // trailing part and the text runs on to the same right edge, 295.
    EXPECT_EQ(row.Trailing, Rect(157, 0, 138, 40));
    EXPECT_EQ(MM_ListRow::GetLayout({0, 0, 300, 40}, -1).Text.Right(), 295);
}

TEST(OverlayTheme, AnAuthoredThemeReplacesTheDefaultsButNotTheFocusColour) {
    MM_UITheme theme = MM_UITheme::Parse(
        R"({"bodySize": 14, "dangerRed": [1, 0, 0, 0.5], "focusCyan": [0, 0, 1, 1]})");
    theme.Carregar();
    EXPECT_EQ(theme.bodySize, 14);
    EXPECT_EQ(theme.buttonLabelSize, 10);
    EXPECT_EQ(theme.dangerRed, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(theme.focusCyan, Color(0.72f, 0.49f, 0.19f));
}

TEST_F(OverlayWidgets, AButtonTakesClicksBeyondItsPlateEvenWhileTheGuiIsDisabled) {
    const auto& clicks = ShowChoices([] {
        gui::SetEnabled(false);
        return MM_Button::Draw({0, 0, 100, 60}, "GO", {.selected = true});
    });
    const Image shot = Screen::ReadPixels();
    EXPECT_EQ(shot.FromTop(20, 15).r, 0);
    EXPECT_GT(shot.FromTop(20, 30).r, 60);
    // Row 5 is inside the 60 high rectangle but above the visible plate, which is still absent at
    // row 15.
    ClickAt({20, 5});
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(OverlayWidgets, ALongTitleShrinksDownToTheButtonSize) {
    Show([] {
        MM_TopBar::Draw({0, 0, 600, 46}, "SHORT");
        MM_TopBar::Draw({0, 50, 120, 46}, "A TITLE THAT CANNOT POSSIBLY FIT");
    });
    EXPECT_EQ(gui::LastFrame().labels.at(0).size, 18);
    EXPECT_EQ(gui::LastFrame().labels.at(1).size, 10);
}

TEST_F(OverlayWidgets, ThePageLiesInTheSafeAreaCountedFromTheTop) {
    Screen::OverrideSafeArea({80, 20, 1200, 660});
    // At scale 2 on a 1280 by 720 screen: x is 80 / 2 + 4 = 44, y is (720 - 20 - 660) / 2 + 4 =
    // 24, and the size loses the margin on both sides, 600 - 8 by 330 - 8.
    EXPECT_EQ(MM_MobileLayout::Page(4), Rect(44, 24, 592, 322));
    EXPECT_EQ(MM_MobileLayout::Page(400).Size(), Vec2(1, 1));
}

}  // namespace
}  // namespace kvr
