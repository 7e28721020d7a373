/*
 * Builds small trees of nodes under one root canvas and checks their layout, hit testing, painting
 * and input. The helpers place images and buttons by their top left corner, and each button
 * appends its name to a shared list, so a test reads from that list which control answered and in
 * what order. Step or Show runs a frame, which brings layout and scrolling up to date before
 * sizes, offsets or pixels are read.
 */
#include <limits>

#include <gmock/gmock.h>

#include "base/error.h"
#include "platform/app/screen.h"
#include "platform/canvas/controls.h"
#include "platform/canvas/stage.h"
#include "platform/gui/frame_record.h"
#include "platform/gui/gui.h"
#include "platform/gui/text.h"
#include "tests/harness/gui_test.h"

namespace kvr::canvas {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class CanvasTest : public test::GuiTest {
protected:
    CanvasTest() { root.Add<Canvas>(); }

    // From the parent's top left corner.
    static Node& AddImage(Node& parent, std::string name, const Rect& at,
                          Color color = Color::Clear()) {
        Node& node = parent.AddChild(std::move(name));
        // Offsets from an anchor count upwards, so a distance down from the top is negated.
        node.Pin(anchor::TopLeft, {at.x, -at.y}, at.Size());
        node.Add<Image>(color);
        return node;
    }

    Node& AddButton(Node& parent, std::string name, const Rect& at) {
        Node& node = AddImage(parent, name, at);
        // The name is captured by value because the handler outlives this call.
        node.Add<Button>().onClick = [this, name] { clicks.push_back(name); };
        return node;
    }

    // Topmost first, as the stage returns them. Images are found though their default colour is
    // clear.
    static std::vector<std::string> HitsAt(Vec2 pixel) {
        std::vector<std::string> names;
        for (const Hit& hit : Stage::HitTest(pixel)) names.push_back(hit.graphic->Owner().name);
        return names;
    }

    Node& root = Stage::Create("Root");
    std::vector<std::string> clicks;
};

TEST_F(CanvasTest, AnchorsFollowTheScalerAndTheWindow) {
    // The 1280x720 window is twice the reference, so lengths double: the panel starts at (20, 40)
    // and is (640 - 40) * 2 = 1200 wide. The badge's own scale of 0.5 cancels the doubling, and it
    // shrinks towards its pinned corner: 1220 - 10 - 40 = 1170.
    root.Add<Scaler>().reference = {640, 360};
    Node& panel = root.AddChild("Panel");
    panel.Stretch({.left = 10, .top = 20, .right = 30, .bottom = 40});
    Node& badge = panel.AddChild("Badge");
    badge.Pin(anchor::BottomRight, {-5, 5}, {40, 20});
    badge.scale = 0.5f;
    Step();
    EXPECT_EQ(panel.ScreenRect(), Rect(20, 40, 1200, 600));
    EXPECT_EQ(badge.ScreenRect(), Rect(1170, 610, 40, 20));

    // The ratios are now 1.25 across and 1 down. The smaller one counts, so the layout is 800
    // units wide and the panel 800 - 40 = 760.
    Screen::SetResolution(800, 360);
    Step();
    EXPECT_EQ(panel.ScreenRect(), Rect(10, 20, 760, 300));
}

TEST_F(CanvasTest, HitsComeTopmostFirstAndHonourLayersClipsAndGroups) {
    Node& overlay = AddImage(root, "Overlay", {0, 0, 100, 100});
    Canvas& layer = overlay.Add<Canvas>();
    Node& window = AddImage(root, "Window", {0, 0, 100, 100});
    window.Add<Clip>();
    Node& wide = AddImage(window, "Wide", {50, 0, 300, 100});
    const Node& outside = AddImage(wide, "Outside", {100, 0, 50, 50});
    EXPECT_THAT(HitsAt({60, 10}), ElementsAre("Wide", "Window", "Overlay"));
    // Wide reaches to x = 350, but the window's clip ends at 100, and what is clipped away cannot
    // be hit.
    EXPECT_THAT(HitsAt({160, 10}), IsEmpty());
    EXPECT_TRUE(outside.Get<Image>()->Culled());
    // Depth follows the order of the tree, counted from zero: Overlay, Window, Wide. The nested
    // canvas does not change that until it overrides its sorting.
    EXPECT_EQ(wide.Get<Image>()->Depth(), 2);

    layer.overrideSorting = true;
    layer.sortingOrder = 1;
    EXPECT_THAT(HitsAt({60, 10}), ElementsAre("Overlay", "Wide", "Window"));
    // The group speaks for the whole subtree, so Wide drops out together with Window.
    window.Add<Group>().blocksPointer = false;
    EXPECT_THAT(HitsAt({60, 10}), ElementsAre("Overlay"));
}

// However it came to be laid out so, it covers nothing: the control under it still answers.
TEST_F(CanvasTest, AGraphicLaidOutFromNoNumberIsNeitherHitNorShown) {
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    AddButton(root, "Under", {0, 0, 200, 100});
    // In the last case both numbers are infinite with opposite signs, so the right edge, their
    // sum, is not a number. Each button is added after Under and would lie on top of it if its
    // rectangle were finite.
    for (const Rect& lost : {Rect(0, 0, NaN, 100), Rect(NaN, 0, 50, 50), Rect(0, 0, Infinity, 100),
                             Rect(-Infinity, 0, Infinity, 100)}) {
        Node& over = AddButton(root, "Lost", lost);
        EXPECT_THAT(HitsAt({50, 50}), ElementsAre("Under")) << over.ScreenRect().x;
        EXPECT_TRUE(over.Get<Image>()->Culled());
        over.Destroy();
    }
    ClickAt({50, 50});
    EXPECT_THAT(clicks, ElementsAre("Under"));
}

// A text that does not fit is shortened, and the whole is its tooltip: wrapped lines give way by
// whole words until they fit the height, and a single line by graphemes until it fits the width.
TEST_F(CanvasTest, ATextThatDoesNotFitIsShortenedWithTheWholeInItsTooltip) {
    const std::string sentence = "ERRO: o servidor não pode gravar. Tente novamente mais tarde.";
    const struct {
        bool wrap;
        float width, height;
        bool shortened;
    } cases[] = {
        {true, 2000, 40, false},  {true, 180, 400, false}, {true, 180, 70, true},
        {false, 2000, 40, false}, {false, 180, 40, true},
    };
    for (const auto& room : cases) {
        SCOPED_TRACE(testing::Message() << room.wrap << " " << room.width << "x" << room.height);
        Node& node = root.AddChild("Status");
        node.Pin(anchor::TopLeft, {0, 0}, {room.width, room.height});
        Text& text = node.Add<Text>(sentence, gui::TextStyle{.size = 20, .wrap = room.wrap});
        text.ellipsis = true;
        // The gui callback draws nothing, so the one label recorded comes from the canvas.
        Show([] {});
        ASSERT_EQ(gui::LastFrame().labels.size(), 1u);
        const gui::LabelRecord& shown = gui::LastFrame().labels.front();
        if (!room.shortened) {
            EXPECT_EQ(shown.text, sentence);
        } else {
            EXPECT_TRUE(shown.text.ends_with("…")) << shown.text;
            EXPECT_EQ(shown.tooltip, sentence);
            // The ellipsis takes several bytes in UTF-8, so its size is measured rather than taken
            // as one.
            const std::string kept =
                shown.text.substr(0, shown.text.size() - std::string("…").size());
            EXPECT_TRUE(sentence.starts_with(kept)) << shown.text;
            // The measured text includes the ellipsis, which has to fit as well.
            EXPECT_LE(room.wrap ? gui::TextHeight(shown.text, text.style, room.width)
                                : gui::TextWidth(shown.text, text.style),
                      room.wrap ? room.height : room.width);
            // Wrapped, it ends where a word does.
            if (room.wrap) {
                // As the kept part is a prefix, its size is the index of the first byte left out.
                // A space there means that no word was cut.
                EXPECT_EQ(sentence[kept.size()], ' ') << shown.text;
            }
        }
        node.Destroy();
        Show([] {});
    }
}

// A part that throws, such as a plate of a size that cannot be built, is left out of the frame;
// the rest of its layer is painted. A fault that lasts is logged once, not once a frame, and
// again when it comes back after the part has painted whole.
TEST_F(CanvasTest, APartThatFailsToPaintCostsOnlyItself) {
    struct Broken final : Graphic {
        bool broken = true;
        void Draw(const Rect&) const override {
            if (broken) throw ArgumentError("No such plate.");
        }
    };
    Broken& part = AddImage(root, "Broken", {0, 0, 100, 100}).Add<Broken>();
    AddImage(root, "After", {100, 0, 100, 100}, {1, 0, 0});
    for (int frame = 0; frame < 3; ++frame) Show([] {});
    EXPECT_EQ(Screen::ReadPixels().FromTop(150, 50), (Color32{255, 0, 0, 255}));
    // Three failing frames gave one error. Taking it empties the list, so the count below covers
    // only what follows.
    EXPECT_EQ(TakeErrors().size(), 1u);
    part.broken = false;
    // One whole painting ends the first fault; without it the next failure would count as the same
    // one and stay unlogged.
    Show([] {});
    part.broken = true;
    Show([] {});
    Show([] {});
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(CanvasTest, ItIsPaintedBeneathTheGuiAndHearsWhatTheGuiLeaves) {
    AddButton(root, "Under", {0, 0, 200, 100}).Get<Image>()->color = {1, 0, 0};
    // The gui covers only the left half of the canvas button, so one half shows which of them is
    // in front and the other what still gets through.
    Show([] {
        gui::Fill({0, 0, 100, 100}, {0, 1, 0});
        gui::Button({0, 0, 100, 100});
    });
    const kvr::Image picture = Screen::ReadPixels();
    EXPECT_EQ(picture.FromTop(50, 50), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(picture.FromTop(150, 50), (Color32{255, 0, 0, 255}));

    ClickAt({50, 50});
    EXPECT_THAT(clicks, IsEmpty());
    ClickAt({150, 50});
    EXPECT_THAT(clicks, ElementsAre("Under"));
}

TEST_F(CanvasTest, AClickRisesToTheNearestControlAndStopsThere) {
    Node& row = AddButton(root, "Row", {0, 0, 300, 100});
    AddImage(row, "Icon", {0, 0, 100, 100});
    Node& remove = AddButton(row, "Remove", {200, 0, 100, 100});
    Step();
    // Icon has no control of its own, so the click rises to Row.
    ClickAt({50, 50});
    ClickAt({250, 50});
    // Press and release find different controls, Row and then Remove, so neither is clicked.
    Drag({50, 50}, {250, 50});
    // A disabled control still stops the click: it does not rise from Remove to Row.
    remove.Get<Button>()->interactable = false;
    ClickAt({250, 50});
    root.Add<Group>().interactable = false;
    ClickAt({50, 50});
    EXPECT_THAT(clicks, ElementsAre("Row", "Remove"));
}

TEST_F(CanvasTest, AButtonMayDestroyItselfAndItsCloneLivesOn) {
    Node& original = AddButton(root, "Row", {0, 0, 100, 100});
    original.AddChild("Label").Add<Text>("first");
    // The clone lies exactly over the original and, being added later, takes the first click.
    const Handle<Node> copy = original.CloneInto(root);
    copy->Get<Text>("Label")->text = "second";
    copy->Get<Button>()->onClick = [&] {
        // Destroy removes the node from its parent at once, yet the node and this running handler
        // must last until the handler returns, since the label is read below. The handle is empty
        // only after the click is over.
        copy->Destroy();
        EXPECT_THAT(root.Children(), ElementsAre(&original));
        clicks.push_back(copy->Get<Text>("Label")->text);
    };
    Step();
    ClickAt({50, 50});
    EXPECT_FALSE(copy);
    ClickAt({50, 50});
    EXPECT_THAT(clicks, ElementsAre("second", "Row"));
    EXPECT_EQ(original.Get<Text>("Label")->text, "first");
}

TEST_F(CanvasTest, AListScrollsByWheelAndByADragThatIsNoClick) {
    Node& viewport = AddImage(root, "View", {0, 0, 200, 200});
    viewport.Add<Clip>();
    ScrollView& view = viewport.Add<ScrollView>("Rows");
    Node& rows = viewport.AddChild("Rows");
    HangFromTop(rows, 0);
    rows.Add<VerticalList>(10.0f);
    for (const char* name : {"A", "B", "C", "D"}) AddButton(rows, name, {0, 0, 1, 90});
    Step();
    // Four rows of 90 with three gaps of 10 make 390; less the 200 in view, 190 remain to scroll.
    EXPECT_EQ(view.Range(), 190);

    Drag({50, 150}, {50, 50});
    EXPECT_EQ(view.Offset(), 100);
    // Five pixels are too few for a drag, so this is a click and the offset stays. At offset 100,
    // y = 50 is 150 in the content, inside B, which spans 100 to 190.
    Drag({50, 50}, {50, 45});
    EXPECT_THAT(clicks, ElementsAre("B"));
    Wheel({50, 50}, -20);
    EXPECT_EQ(view.Offset(), 190);
    // From offset 190 the view moves back just as far as B's top edge.
    view.Reveal(*rows.Find("B"));
    EXPECT_EQ(view.Offset(), 100);

    rows.Find("C")->Destroy();
    // Two rows and a gap come to 190, less than the view's 200, so the offset has to return to
    // zero.
    rows.Find("D")->SetActive(false);
    Step(2);
    EXPECT_EQ(view.Offset(), 0);
}

TEST_F(CanvasTest, AnOffsetThatIsNoNumberStartsTheListAtItsTop) {
    Node& viewport = AddImage(root, "View", {0, 0, 200, 200});
    ScrollView& view = viewport.Add<ScrollView>("Rows");
    Node& rows = viewport.AddChild("Rows");
    HangFromTop(rows, 500);
    rows.SetPosition({0, std::numeric_limits<float>::quiet_NaN()});
    Step();
    EXPECT_EQ(view.Offset(), 0);
    // Infinity is not clamped to the far end, 300, but treated like a value that is no number.
    view.ScrollTo(std::numeric_limits<float>::infinity());
    EXPECT_EQ(view.Offset(), 0);
    view.ScrollTo(120);
    EXPECT_EQ(view.Offset(), 120);
}

TEST_F(CanvasTest, AFieldTakesTheKeyboardOnlyWhereNothingCoversIt) {
    Node& node = AddImage(root, "Field", {0, 0, 400, 50});
    const InputField& field = node.Add<InputField>();
    node.AddChild("Text").Add<Text>().Owner().Stretch();
    node.AddChild("Placeholder").Add<Text>("Name").Owner().Stretch();
    AddImage(root, "Cover", {0, 0, 100, 50});
    Step();
    // Cover is transparent and has no control, but it lies over the field here and keeps the press
    // from it, so the placeholder stays.
    ClickAt({50, 25});
    Type("lost");
    EXPECT_TRUE(Shows("Name"));
    ClickAt({300, 25});
    Type("kept");
    EXPECT_EQ(field.text, "kept");
    EXPECT_FALSE(Shows("Name"));
}

}  // namespace
}  // namespace kvr::canvas
