/*
 * Checks the command deck's text fitting, window geometry and controls. The text tests measure
 * their boxes with the same fonts that the code under test uses, so that they hold no fixed text
 * widths. The geometry tests set a window size and compare the frame, the layout band and the
 * automatic scale. The control tests draw a kit or a form on each frame, send clicks, drags and
 * touches by control id or position, and read the values left in the fixture, which the draw
 * functions share with the test.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "base/scope_exit.h"
#include "client/ui-toolkit/command-deck/deck_frame.h"
#include "client/ui-toolkit/command-deck/form_surface.h"
#include "client/ui-toolkit/command-deck/page_kit.h"
#include "client/ui-toolkit/text/ui_scale.h"
#include "platform/app/screen.h"
#include "platform/render/texture.h"
#include "tests/harness/gui_test.h"

namespace kvr {
namespace {

using testing::ElementsAre;

float WidthAt(std::string_view text, int size, Face face = Face::Body) {
    return gui::TextWidth(text, DeckArt::Type(size, {.face = face}));
}

TEST(DeckText, ShrinksToFitAndOnlyThenWraps) {
    const std::string_view text = "FIND FIRST MATCH";
    const LabelStyle wrap{.overflow = Overflow::Wrap};
    // The box is exactly as wide as the text at 30, between the wished 36 and the smallest 26, so
    // 30 is chosen and the permitted wrapping is not used.
    const gui::TextStyle shrunk = deck::FittedStyle(text, {WidthAt(text, 30), 99}, {36, 26}, wrap);
    EXPECT_EQ(shrunk.size, 30);
    EXPECT_FALSE(shrunk.wrap);

    // One line would need size 20 here, below the smallest of 26, so the size stops at 26 and the
    // text wraps.
    const gui::TextStyle wrapped = deck::FittedStyle(text, {WidthAt(text, 20), 99}, {36, 26}, wrap);
    EXPECT_EQ(wrapped.size, 26);
    EXPECT_TRUE(wrapped.wrap);

    EXPECT_EQ(deck::FittedStyle(text, {999, 33}, {36, 26}, {.fitHeight = true}).size, 28);
    // The smallest size is above the wished one here; it must not enlarge the text, so 18 stays
    // even in a box of 1 x 1.
    EXPECT_EQ(deck::FittedStyle(text, {1, 1}, {18, 24}).size, 18);
    // An empty paragraph still takes the height of one line.
    EXPECT_EQ(deck::ParagraphHeight(500, "", 28), 36);
}

TEST(DeckText, ElidesBetweenGraphemesAndKeepsTheSuffix) {
    const gui::TextStyle style = DeckArt::Type(20);
    // The accent is a code point of its own after the e. A cut between the two would lose it, so
    // they are kept or dropped together.
    const std::string_view text = "cafe\u0301 com leite";
    EXPECT_EQ(deck::Ellipsize(text, WidthAt(text, 20), style), text);
    EXPECT_EQ(deck::Ellipsize(text, WidthAt("cafe…", 20), style), "cafe\u0301…");
    // The suffix is kept whole and its width is set aside first, which leaves room for only "ca"
    // and the ellipsis.
    EXPECT_EQ(deck::Ellipsize(text, WidthAt("ca… · A", 20), style, " · A"), "ca… · A");
    // The ellipsis is returned even where it does not fit itself, whereas an empty text stays
    // empty at any width.
    EXPECT_EQ(deck::Ellipsize("W", 1, style), "…");
    EXPECT_EQ(deck::Ellipsize("", -5, style), "");
}

class Deck : public test::GuiTest {
protected:
    // One unit is one pixel.
    void ShowKit(std::function<void()> draw) {
        // The lambda runs on later frames, after ShowKit has returned, so it holds its own copy of
        // `draw`. Begin has to come before the controls of each frame.
        Show([this, draw] {
            kit.Begin(1, gui::SafeArea(1));
            draw();
        });
    }

    DeckControls kit;
    Vec2 scroll{0};
    int value = 50;
    int clicks = 0;
};

TEST_F(Deck, ThePackagedArtIsCompleteAndTheBackCaptionFits) {
    EXPECT_TRUE(DeckArt::Ready());
    Show([] {
        DeckControls::Button({0, 0, 210, 112}, "back", "VOLTAR", {.icon = CommandIcon::Arrow});
    });
    EXPECT_THAT(CutLabels(), ElementsAre());
    EXPECT_LT(gui::LastFrame().labels.at(0).size, 28);
}

// A box too small for a text at its smallest size, as a window narrower than 16:9 leaves some,
// shrinks it further rather than cut it, on one line while it can; 16 is as far as it goes, and a
// text that may be elided is elided instead. A 16:9 window keeps each text's smallest size, that of
// a button's caption included.
TEST_F(Deck, ALabelShrinksBelowItsSmallestSizeOnlyInANarrowWindow) {
    const std::string_view text = "CURRENT POSITION";
    // The room is what the text needs at 20, so at its smallest size of 26 it cannot fit on one
    // line.
    const float room = WidthAt(text, 20, Face::Bold);
    const auto draw = [&] {
        Show([&] {
            deck::Label({0, 0, room, 40}, text, {32, 26}, {.face = Face::Bold});
            deck::Label({0, 50, room, 40}, text, {32, 26},
                        {.face = Face::Bold, .overflow = Overflow::Wrap});
            deck::Label({0, 100, 30, 40}, text, {32, 26}, {.face = Face::Bold});
            deck::Label({0, 150, room, 40}, text, {32, 26},
                        {.face = Face::Bold, .overflow = Overflow::Ellipsis});
            DeckArt::Button({0, 200, 120, 80}, "long", text, {.fontSize = 28});
            ApprovedFrontPage::Button({0, 300, 60, 60}, "page", text);
        });
        return gui::LastFrame().labels;
    };

    Screen::SetResolution(960, 720);
    std::vector<gui::LabelRecord> labels = draw();
    // The labels come in drawing order, so the indices below follow the calls in `draw`: four
    // labels, then the two buttons.
    ASSERT_EQ(labels.size(), 6u);
    for (const int shrunk : {0, 1}) {
        EXPECT_FALSE(labels[shrunk].cut);
        EXPECT_LT(labels[shrunk].size, 26);
        // The text is known to fit at 20, so shrinking further than that would be needless.
        EXPECT_GE(labels[shrunk].size, 20);
    }
    // A width of 30 is too little even at 16, so the shrinking stops there and the text is cut.
    EXPECT_TRUE(labels[2].cut);
    EXPECT_EQ(labels[2].size, 16);
    EXPECT_EQ(labels[3].size, 26);
    EXPECT_TRUE(labels[3].text.ends_with("…"));

    // The first window is exactly 16:9 and the second slightly wider, so neither may shrink a
    // label below its smallest size.
    for (const auto& [width, height] : {std::pair(1280, 720), {1366, 768}}) {
        Screen::SetResolution(width, height);
        labels = draw();
        ASSERT_EQ(labels.size(), 6u);
        for (const int i : {0, 1, 2, 3}) EXPECT_EQ(labels[i].size, 26) << width;
        // A button's caption shrinks to 24 and no further; the page kit's, at 18, is clipped.
        EXPECT_EQ(labels[4].size, 24) << width;
        EXPECT_EQ(labels[5].size, 18) << width;
        EXPECT_TRUE(labels[4].cut && labels[5].cut) << width;
    }
}

// A window is narrower than 16:9 by whole pixels: 1366 x 768 is wider, 1365 x 768 narrower. The
// screens, and the overlays' scale, which fits a narrow window to its width, draw the same line.
TEST(DeckFrameShape, OnlyAWindowNarrowerThan16By9FallsShort) {
    // The shortfall is the width that 16:9 would need, less the real one: 960 x 720 needs 1280 and
    // lacks 320, and 1365 x 768 needs 1365.33 and lacks a third of a pixel.
    const struct {
        int width;
        int height;
        float shortBy;
    } cases[] = {{1920, 1080, 0}, {1366, 768, 0},  {2560, 1080, 0},        {1365, 768, 1.0f / 3},
                 {1279, 720, 1},  {960, 720, 320}, {1280, 1024, 540.4444f}};
    for (const auto& c : cases) {
        Screen::SetResolution(c.width, c.height);
        EXPECT_FLOAT_EQ(DeckFrame::ShortOfWide(1), c.shortBy) << c.width << "x" << c.height;
        // The argument is the scale, and the result is in its units: at 2, a shortfall of 320
        // pixels is 160.
        EXPECT_FLOAT_EQ(DeckFrame::ShortOfWide(2), c.shortBy / 2) << c.width << "x" << c.height;
        const bool narrow = c.shortBy > 0;
        const Vec2 window(c.width, c.height);
        EXPECT_EQ(DeckFrame::Narrow(), narrow) << c.width << "x" << c.height;
        EXPECT_EQ(NarrowWindow(window), narrow) << c.width << "x" << c.height;
        // For 960 x 720 the width decides, 960 / 640 = 1.5, where the height alone would give 2.
        EXPECT_FLOAT_EQ(UIScale::AutomaticScale(window), narrow ? window.x / 640 : window.y / 360)
            << c.width << "x" << c.height;
    }
}

// A window of 5:4 or wider is laid out whole; a narrower one, in the middle band of its width that
// is 5:4, by whole pixels.
TEST(DeckFrameShape, ATallWindowIsLaidOutInItsMiddleBandOf5By4) {
    // The band's height is four fifths of the width, and the rest is split above and below: 960 x
    // 1080 gives 768 and a top of (1080 - 768) / 2 = 156. Fractions are dropped: 1001 x 801 gives
    // 800.8, so 800, and half of the one spare pixel becomes 0.
    const struct {
        int width;
        int height;
        Rect band;
    } cases[] = {
        {1920, 1080, {0, 0, 1920, 1080}},  {1280, 1024, {0, 0, 1280, 1024}},
        {1366, 1024, {0, 0, 1366, 1024}},  {960, 540, {0, 0, 960, 540}},
        {1280, 1025, {0, 0, 1280, 1024}},  {960, 1080, {0, 156, 960, 768}},
        {1080, 1080, {0, 108, 1080, 864}}, {1100, 900, {0, 10, 1100, 880}},
        {1080, 1350, {0, 243, 1080, 864}}, {1001, 801, {0, 0, 1001, 800}},
    };
    for (const auto& c : cases) {
        Screen::SetResolution(c.width, c.height);
        EXPECT_EQ(LayoutBand(), c.band) << c.width << "x" << c.height;
        EXPECT_EQ(LayoutBand(Vec2(c.width, c.height)), c.band) << c.width << "x" << c.height;
    }
}

// A screen in a tall window is the screen of its band: the same units and safe area, drawn and
// hit lower by the band's top, with the backdrop over the whole window.
TEST_F(Deck, ATallWindowShowsAndHitsTheScreenOfItsBand) {
    const auto lay = [&](int height) {
        Screen::SetResolution(960, height);
        CommandDeckFormSurface form;
        const auto& leavings = ShowChoices([&] {
            // The guard calls End after Begin's result has been taken for the return, so that the
            // form is closed in every frame.
            const ScopeExit end([&] { form.End(); });
            return form.Begin({.backId = "lab-back"});
        });
        const DeckFrame frame({.background = false});
        // Both windows are 960 wide and so have a band 768 high. The scale, and the shortfall of
        // 1365.33 - 960 = 405.33, must come from the band and not from the window's height.
        EXPECT_FLOAT_EQ(frame.Scale(), 768.0f / DeckFrame::ReferenceHeight);
        EXPECT_FLOAT_EQ(DeckFrame::ShortOfWide(1), 405.3333f);
        const Rect back = RectOf("lab-back");
        Click("lab-back");
        EXPECT_EQ(leavings.size(), 1u) << height;
        EXPECT_THAT(CutLabels(), ElementsAre());
        return std::tuple{form.Content, back, frame.Bounds(), frame.Backdrop()};
    };
    // At 768 the window is its own band, which makes it the reference; at 1080 the same band lies
    // 156 lower.
    const auto [content, back, bounds, backdrop] = lay(768);
    const auto [tallContent, tallBack, tallBounds, tallBackdrop] = lay(1080);
    EXPECT_EQ(tallContent, content);
    EXPECT_EQ(tallBounds, bounds);
    const auto whole = [](const Rect& r) {
        return Rect(RoundToInt(r.x), RoundToInt(r.y), RoundToInt(r.width), RoundToInt(r.height));
    };
    // The button's rectangle is in screen pixels and moves down with the band, while the content
    // and the bounds above are relative to it and stay equal. Rounding removes the fractions that
    // scaling leaves.
    EXPECT_EQ(whole(tallBack), whole(back.Moved(0, 156)));
    EXPECT_EQ(backdrop, bounds);
    // Multiplying by 768 / ReferenceHeight turns frame units into pixels: the backdrop starts 156
    // above the band and is 1080 high, the whole window.
    EXPECT_FLOAT_EQ(tallBackdrop.y * 768 / DeckFrame::ReferenceHeight, -156);
    EXPECT_FLOAT_EQ(tallBackdrop.height * 768 / DeckFrame::ReferenceHeight, 1080);
}

TEST_F(Deck, CoverShowsTheMiddleOfItsSource) {
    Image picture(40, 20, {255, 0, 0, 255});
    // Filling a square from the 20 x 10 source takes its middle 10 columns, 5 to 14. The green
    // covers 4 to 15, one more on each side, so that smoothing at the border mixes in no red.
    for (int x = 4; x < 16; ++x) {
        for (int y = 10; y < 20; ++y) picture.At(x, y) = {0, 255, 0, 255};
    }
    const Texture texture(picture);
    Show([&] { DeckArt::Cover({0, 0, 100, 100}, &texture, Rect(0, 0, 20, 10)); });
    const Image shot = Screen::ReadPixels();
    EXPECT_EQ(shot.FromTop(1, 1).g, 255);
    EXPECT_EQ(shot.FromTop(98, 90).g, 255);
}

TEST_F(Deck, InkIsDarkOnlyOverTheLastSelectedPlate) {
    ShowKit([&] {
        kit.Plate({0, 0, 100, 100}, true);
        // Two thirds of this box lie over the selected plate, and it gets the dark ink; the next
        // one lies only half over it and keeps the colour it asked for.
        EXPECT_EQ(kit.ReadingInk({0, 0, 150, 50}, DeckArt::Amber), DeckArt::SelectedInk);
        EXPECT_EQ(kit.ReadingInk({0, 0, 200, 50}, DeckArt::Amber), DeckArt::Amber);
        // A later surface takes over even though it does not touch the plate, so the box that was
        // given dark ink now gets the light one.
        kit.Quiet({500, 0, 100, 100});
        EXPECT_EQ(kit.ReadingInk({0, 0, 150, 50}), DeckArt::Ink);
    });
}

TEST_F(Deck, APanelPagesWithinItsContentAndGivesALongTitleItsOwnBand) {
    std::string title = "LIST";
    ShowKit([&] {
        kit.Scroll({0, 0, 400, 390}, scroll, 600, "list", {.title = title});
        kit.EndScroll();
    });
    EXPECT_EQ(RectOf("list"), Rect(10, 80, 380, 300));
    EXPECT_FALSE(IsEnabled("list-previous"));
    Click("list-next");
    // A page is 240 of the 300 that are visible, so some content stays in view. The second page
    // would reach 480 but stops at 600 - 300 = 300.
    EXPECT_EQ(scroll.y, 240);
    Click("list-next");
    EXPECT_EQ(scroll.y, 300);
    EXPECT_FALSE(IsEnabled("list-next"));

    title = "A TITLE THAT NEEDS THE ROOM";
    // The draw function reads `title` by reference, so the next frame lays the header out anew and
    // the paging buttons move down below the title.
    Step();
    EXPECT_EQ(RectOf("list-next"), Rect(328, 54, 62, 62));
}

// A headerless panel that cuts its content says so with a bar in its right margin, which drags it
// to the content's foot; one that holds all it has, or whose owner draws its own bar, has none.
TEST_F(Deck, AHeaderlessPanelThatHoldsMoreThanItShowsHasABar) {
    float height = 1000;
    bool ownBar = false;
    ShowKit([&] {
        kit.Scroll({0, 0, 400, 324}, scroll, height, "sheet",
                   {.paging = false, .headerless = true, .bar = !ownBar});
        kit.EndScroll();
    });
    ASSERT_TRUE(Has("sheet-bar"));
    EXPECT_EQ(RectOf("sheet-bar"), Rect(372, 12, 24, 300));
    EXPECT_FALSE(RectOf("sheet-bar").Overlaps(RectOf("sheet")));
    Drag(RectOf("sheet-bar").Center(), {384, 400});
    // The pointer goes well past the bar's foot at 312, and the scroll stops at 1000 of content
    // less the 300 visible.
    EXPECT_EQ(scroll.y, 700);

    // The first pair has content exactly as high as the view, which needs no bar; the second
    // overflows but draws its own.
    for (const auto& [shown, own] : {std::pair{300.0f, false}, {1000.0f, true}}) {
        height = shown;
        ownBar = own;
        Step();
        EXPECT_FALSE(Has("sheet-bar")) << height;
    }
}

TEST_F(Deck, AFingerScrollsAPanelPastAThresholdUnlessItBeganOnASlider) {
    ShowKit([&] {
        kit.Scroll({0, 0, 900, 600}, scroll, 2000, "list");
        clicks += kit.Select({0, 200, 800, 300}, "row");
        value = kit.Weight({0, 0, 800, 100}, "weight", "Weight", "", value);
        kit.EndScroll();
    });
    const auto swipe = [&](Vec2 from, std::initializer_list<float> rises) {
        TouchAt(from, TouchPhase::Began);
        // Each rise moves the finger up by that many pixels from where it last was, which scrolls
        // the content forward.
        for (const float rise : rises) TouchAt(from -= Vec2(0, rise), TouchPhase::Moved);
        TouchAt(from, TouchPhase::Ended);
    };
    // A move of 12 stays below the threshold, so the touch still counts as a tap and the row is
    // clicked once.
    swipe({100, 400}, {12});
    // These 40 pixels would pass the threshold, but the touch began on the slider and the panel
    // must stay still.
    swipe(RectOf("weight-slider").Center(), {20, 20});
    EXPECT_EQ(scroll.y, 0);
    EXPECT_EQ(clicks, 1);

    swipe({100, 400}, {12, 8, 30});
    // The first 12 pixels only count towards the threshold and are not made up later, so the
    // scroll is 8 + 30 = 38. Having become a scroll, the touch does not click the row.
    EXPECT_EQ(scroll.y, 38);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Deck, WeightsAndSlidersStopAtTheirEnds) {
    ShowKit([&] {
        value = kit.Weight({0, 0, 800, 100}, "weight", "Weight", "", value);
        value = ApprovedFrontPage::Slider({0, 200, 438, 40}, value, "page");
    });
    Click("weight-less");
    EXPECT_EQ(value, 49);
    // The drag ends far beyond the slider's right end; the value stops at 100 and the button for
    // more is disabled.
    Drag(RectOf("weight-slider").Center(), {1200, 0});
    EXPECT_EQ(value, 100);
    EXPECT_FALSE(IsEnabled("weight-more"));
    // The track is inset by 19 on both sides, which leaves 400 of the 438. A click 50 along it is
    // 12.5 percent.
    ClickAt({19 + 50, 220});
    EXPECT_EQ(value, 12) << "12.5 goes to the even neighbour";
}

TEST_F(Deck, TheFormFrameLaysOutEachVariantInsideTheSafeArea) {
    Screen::SetResolution(1760, 941);
    // The safe area starts at 88 and ends at 1760, the window's right edge. The first case keeps
    // 20 from both: its content runs from 108 to 1740.
    Screen::OverrideSafeArea({88, 0, 1672, 941});
    const struct {
        FormHeader header;
        Rect content;
        Rect footer;
    } cases[] = {
        {{.backId = "lab-back"}, {108, 152, 1632, 671}, {108, 839, 1632, 86}},
        {{.backId = "social-back", .approvedFront = true},
         {116, 124, 1616, 695},
         {116, 835, 1616, 90}},
        {{.backId = "privacy-back", .approvedFront = true},
         {163, 176, 1522, 547},
         {163, 739, 1522, 142}},
        {{.backId = "account-back", .approvedFront = true},
         {183, 180, 1422, 509},
         {183, 719, 1482, 150}},
    };
    const auto whole = [](const Rect& r) {
        return Rect(RoundToInt(r.x), RoundToInt(r.y), RoundToInt(r.width), RoundToInt(r.height));
    };
    CommandDeckFormSurface form;
    for (const auto& one : cases) {
        const auto& leavings = ShowChoices([&] {
            const ScopeExit end([&] { form.End(); });
            return form.Begin(one.header);
        });
        Click(one.header.backId);
        // One click must report exactly one leaving. The form is used again for each case, so
        // Begin has to replace the previous layout entirely.
        EXPECT_EQ(leavings.size(), 1u) << one.header.backId;
        EXPECT_EQ(whole(form.Content), one.content) << one.header.backId;
        EXPECT_EQ(whole(form.Footer), one.footer) << one.header.backId;
        EXPECT_THAT(CutLabels(), ElementsAre());
    }
}

}  // namespace
}  // namespace kvr
