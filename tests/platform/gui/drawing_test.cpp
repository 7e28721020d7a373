/*
 * Paints through the gui and reads the screen back, or asks the text layout directly for widths,
 * heights and lines. Most drawing tests compare single pixels or the box around whatever is not
 * black with positions worked out from the transform. The text tests rest on measuring, painting
 * and wrapping agreeing with one another, so widths and heights come from the measuring functions
 * and not from fixed numbers.
 */
#include <numbers>

#include <gmock/gmock.h>

#include "platform/app/screen.h"
#include "platform/gui/gui.h"
#include "platform/gui/painter.h"
#include "platform/render/texture.h"
#include "tests/harness/gui_test.h"

namespace kvr::gui {
namespace {

using testing::ElementsAre;
using Drawing = test::GuiTest;

constexpr Color32 Black{0, 0, 0, 255};
constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Green{0, 255, 0, 255};

// Around all that is not black.
Rect InkedArea() {
    const Image image = Screen::ReadPixels();
    // The edges start inverted, so the first inked pixel sets all four. Right and bottom lie one
    // past the last pixel, which makes the differences true sizes; a black screen leaves the edges
    // inverted.
    int left = image.width, top = image.height, right = 0, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.FromTop(x, y) == Black) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    return Rect::FromEdges(left, top, right, bottom);
}

TEST_F(Drawing, ShapesLandInCallOrderTintedClippedAndTheRightWayUp) {
    Image picture(2, 2, Green);
    // Rows of At count from the bottom, unlike those of FromTop: this is the upper left pixel.
    picture.At(0, 1) = Red;
    const Texture texture(picture);
    Show([&] {
        Fill({0, 0, 300, 100}, Color::White());
        DrawTexture({0, 0, 100, 100}, &texture);
        // Starting at (1, 1) with negative sizes mirrors the picture both ways, so red moves to
        // the lower right.
        DrawTexturePart({100, 0, 100, 100}, &texture, {1, 1, -1, -1});
        const Group group({200, 0, 50, 100});
        SetTint({1, 0, 0});
        Fill({0, 0, 100, 100}, Color::White());
    });
    const Image shot = Screen::ReadPixels();
    EXPECT_EQ(shot.FromTop(5, 5), Red);
    EXPECT_EQ(shot.FromTop(5, 95), Green);
    EXPECT_EQ(shot.FromTop(195, 95), Red);
    EXPECT_EQ(shot.FromTop(249, 50), Red);
    // The group ends at x = 250, so the white of the first fill is still there, neither tinted nor
    // covered.
    EXPECT_EQ(shot.FromTop(250, 50), (Color32{255, 255, 255, 255}));
}

TEST_F(Drawing, TurnedShapesAndLinesFollowTheTransform) {
    Show([] {
        SetTransform(Transform::Translation({100, 100}) *
                     Transform::Rotation(std::numbers::pi_v<float> / 2));
        Fill({0, 0, 50, 10}, Color::White());
    });
    // A quarter turn takes (x, y) to (-y, x): the 50 by 10 bar stands upright, to the left of the
    // point (100, 100).
    EXPECT_EQ(InkedArea(), Rect(90, 100, 10, 50));

    Show([] {
        SetTransform(Transform::Scaling(2));
        Line({10, 10}, {10, 60}, 2, Color::White());
    });
    // Thickness scales too: 2 becomes 4, centred on x = 20. The ends are not lengthened, so y runs
    // from 20 to 120.
    EXPECT_EQ(InkedArea(), Rect(18, 20, 4, 100));
}

TEST_F(Drawing, TextIsDrawnWhereItIsMeasuredAtAnyScaleAndInOneCall) {
    const TextStyle style{.size = 20, .align = Align::LowerRight};
    for (const float scale : {0.77f, 3.0f}) {
        Show([&] {
            SetTransform(Transform::Scaling(scale));
            Label({0, 0, 400, 100}, "Hexagonal ★ H", style);
            Label({0, 0, 400, 100}, "H", style);
        });
        // Ink is in screen pixels, so it is divided by the scale before it is compared with
        // measured units.
        const Rect ink = InkedArea();
        EXPECT_NEAR(ink.x / scale, 400 - TextWidth("Hexagonal ★ H", style), 3);
        EXPECT_NEAR(ink.Right() / scale, 400, 3);
        EXPECT_NEAR(ink.Bottom() / scale, 100, 2);
        // Both labels, star included, have to go into a single batch.
        EXPECT_EQ(Painter::Stats().drawCalls, 1);
    }
}

TEST_F(Drawing, TextSurvivesTheAtlasFillingUp) {
    const auto small = [] { Label({0, 0, 400, 100}, "before and after", {.size = 30}); };
    Show(small);
    const Image before = Screen::ReadPixels();
    Show([&] {
        small();
        // Forty sizes of a huge letter crowd the atlas after the small text was drawn in the same
        // frame. They are clear, so a changed pixel can only come from the small text losing its
        // glyphs.
        for (int size = 500; size < 540; ++size) {
            Label({0, 0, 900, 700}, "M", {.size = size, .color = Color::Clear()});
        }
    });
    EXPECT_TRUE(Screen::ReadPixels().pixels == before.pixels);
    Show(small);
    EXPECT_TRUE(Screen::ReadPixels().pixels == before.pixels);
}

TEST_F(Drawing, ALabelIsCutOnlyWhenItsInkLeavesItsOwnRectangle) {
    const TextStyle style{.size = 20, .align = Align::MiddleLeft};
    Show([&] {
        Label({0, 0, TextWidth("exact", style), 30}, "exact", style);
        Label({0, 0, 60, 18}, "TIGHT", {.size = 18, .align = Align::MiddleLeft});
        Label({0, 0, 60, 30}, "much too wide", style);
        Label({0, 0, 60, 30}, "too tall now", {.size = 20, .wrap = true});
        // Not clipped, so not counted as cut; it lies below the window and leaves the inked area
        // alone.
        Label({0, 900, 20, 30}, "overflows", {.clip = false});
    });
    EXPECT_THAT(CutLabels(), ElementsAre("much too wide", "too tall now"));
    EXPECT_LE(InkedArea().Right(), 60);
}

TEST(TextWrapping, BreaksAtLineFeedsThenSpacesAndHyphensThenInsideWords) {
    const TextStyle style{.size = 10, .wrap = true};
    const float width = TextWidth("000000", style);
    const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
        {"", {""}},
        {"000000", {"000000"}},
        {"00 00   000", {"00 00", "000"}},
        {"0\n\n0", {"0", "", "0"}},
        {"000-0000", {"000-", "0000"}},
        {"0 00000000", {"0", "000000", "00"}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::string_view> lines;
        for (const TextLine& line : LayOutText({0, 0, width, 0}, text, style).lines) {
            // The views are used after the layout is gone, so a line's text has to point into the
            // string passed in.
            lines.push_back(line.text);
        }
        EXPECT_EQ(lines, expected) << text;
        // Empty text still counts as one line, which makes its height the unit here.
        EXPECT_FLOAT_EQ(TextHeight(text, style, width), lines.size() * TextHeight("", style, 1));
    }
    // With no width at all, each line still takes one character, so the layout moves on.
    EXPECT_EQ(LayOutText({}, "ab", style).lines.size(), 2u);
}

// Measures are kept, so each thing that changes one must keep it apart from the others.
TEST(TextMeasures, NeitherSizeBoldnessPaddingNorWidthIsMistakenForAnother) {
    const std::string text = "Lâmina de Aço";
    const float width = TextWidth(text, {.size = 10});
    EXPECT_EQ(TextWidth(text, {.size = 20}), 2 * width);
    EXPECT_GT(TextWidth(text, {.size = 10, .bold = true}), width);
    EXPECT_EQ(TextWidth(text, {.size = 10, .padding = {.left = 3}}), width + 3);
    EXPECT_EQ(TextWidth(text + "a", {.size = 10}), width + TextWidth("a", {.size = 10}));

    const TextStyle wrapped{.size = 10, .wrap = true};
    // Half the width makes two lines of the wrapped text. Without wrapping, the width must not
    // affect the height, as the next check shows.
    EXPECT_EQ(TextHeight(text, wrapped, width / 2), 2 * TextHeight(text, wrapped, width));
    EXPECT_EQ(TextHeight(text, {.size = 10}, width / 2), TextHeight(text, wrapped, width));
}

}  // namespace
}  // namespace kvr::gui
