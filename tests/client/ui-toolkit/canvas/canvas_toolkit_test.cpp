/*
 * Checks how the canvas components skin, lay out and translate nodes built by hand under one root.
 * The tests add nodes at screen positions, attach or configure a component, then resize, click or
 * change the language and read back sizes, colours, sprites and children. Several read the result
 * straight after SetSizeOffset, with no frame between, so those layouts have to answer a resize at
 * once; changes to plain fields, such as a text or `interactable`, are given a Step first.
 */
#include <gmock/gmock.h>

#include "client/ui-toolkit/canvas/industrial_canvas_adapter.h"
#include "client/ui-toolkit/canvas/library_queue_labels.h"
#include "client/ui-toolkit/canvas/region_layouts.h"
#include "client/ui-toolkit/canvas/skin_layouts.h"
#include "client/ui-toolkit/canvas/typography.h"
#include "client/ui-toolkit/canvas/visual_element.h"
#include "client/ui-toolkit/command-deck/deck_art.h"
#include "client/ui-toolkit/text/textos.h"
#include "platform/canvas/stage.h"
#include "platform/render/texture.h"
#include "tests/client/harness/fresh_stores.h"
#include "tests/harness/gui_test.h"

namespace kvr {
namespace {

using canvas::Node;
using canvas::Sprite;

class CanvasToolkitTest : public test::GuiTest {
protected:
    CanvasToolkitTest() { root.Add<canvas::Canvas>(); }

    // From the top left corner of the screen.
    Node& Add(std::string name, const Rect& at) {
        Node& node = root.AddChild(std::move(name));
        // A Rect counts y downwards and a pinned offset upwards, hence the minus sign.
        node.Pin(canvas::anchor::TopLeft, {at.x, -at.y}, at.Size());
        node.Add<canvas::Image>();
        return node;
    }

    Sprite Blank(int width, int height) {
        // The sprite gets only a raw pointer, so the vector has to own the texture until the test
        // ends. When the vector grows it moves the references, not the textures, and earlier
        // sprites stay valid.
        return {textures.emplace_back(std::make_shared<Texture>(Image(width, height))).get()};
    }

    test::FreshStores stores;
    Node& root = canvas::Stage::Create("Root");
    std::vector<TextureRef> textures;
};

TEST_F(CanvasToolkitTest, APlateFollowsItsControlAndReplacesItsOwnSkin) {
    Node& save = Add("SaveButton", {0, 0, 200, 60});
    auto& button = save.Add<canvas::Button>();
    auto& element = save.Add<MMVisualElement>(MMVisualTheme::Packaged(), MMVisualRole::Button);
    const auto& label = save.AddChild("Label").Add<canvas::Text>("SAVE");
    const Node& plain = Add("Decoration", {300, 0, 50, 50});
    IndustrialCanvasAdapter::Refresh(root);
    // The second Refresh must find the first one's plate: the count below stays at one, and the
    // decoration, which has no button, gets none.
    IndustrialCanvasAdapter::Refresh(root);
    ASSERT_EQ(root.FindAll<IndustrialPanelGraphic>().size(), 1u);
    EXPECT_EQ(plain.Get<canvas::Image>()->color, Color::White());
    // Applying the element again must not bring its own skin back over the plate.
    element.Apply();
    EXPECT_FALSE(save.Find("__StripSkin")->Active());

    // The plate has to come before the label among the children, which is why the first child is
    // read.
    const auto& plate = *save.Children().front()->Get<IndustrialPanelGraphic>();
    EXPECT_TRUE(plate.Selected);
    EXPECT_EQ(label.color, DeckArt::SelectedInk);
    MoveTo({50, 30});
    EXPECT_EQ(plate.SurfaceTint().r, 1.06f);
    PressAt({50, 30});
    EXPECT_EQ(plate.SurfaceTint().r, 0.78f);
    // The click lands outside the button, so the press and the hover both end and the tint returns
    // to 1.
    ClickAt({600, 300});
    EXPECT_EQ(plate.SurfaceTint().r, 1);
    button.interactable = false;
    // `interactable` is a plain field, so the plate and the label's ink catch up with it on the
    // next frame.
    Step();
    EXPECT_EQ(plate.SurfaceTint().r, 0.52f);
    EXPECT_EQ(label.color, DeckArt::Ink);
}

TEST_F(CanvasToolkitTest, KnownLabelsFollowTheLanguageAndOthersAreLeftAlone) {
    const auto text = [&](const char* caption) -> canvas::Text& {
        return root.AddChild("Label").Add<canvas::Text>(caption);
    };
    Node& doomed = text("FECHAR").Owner();
    const auto& portuguese = text("EXCLUIR");
    const auto& english = text("SAVE AND SYNC");
    const auto& other = text("Brecha");
    LibraryQueueLabels labels;
    labels.Capture(root);
    // Capture already translates: an English caption is recognised too and turned into the current
    // language, which is Portuguese at this point.
    EXPECT_EQ(english.text, "SALVAR E SINCRONIZAR");

    // This label was captured and is gone before Apply runs, so Apply has to pass over captured
    // labels that no longer exist.
    doomed.Destroy();
    Step();
    Textos::SetAtual(Textos::Idioma::En);
    labels.Apply();
    EXPECT_EQ(portuguese.text, "DELETE");
    EXPECT_EQ(other.text, "Brecha");
    // Translate follows the language set above, finds the sentence without its accents and returns
    // an unknown one unchanged.
    EXPECT_EQ(LibraryQueueLabels::Translate("Posicao invalida na fila."),
              "Invalid queue position.");
    EXPECT_EQ(LibraryQueueLabels::Translate("Outra frase."), "Outra frase.");
}

TEST_F(CanvasToolkitTest, ElementsDressThemselvesByRole) {
    using enum MMVisualRole;
    const auto theme = MMVisualTheme::Packaged();
    const auto dress = [&](const Rect& at, MMVisualRole role, MMVisualState state = {}) -> Node& {
        return Add("Element", at).Add<MMVisualElement>(theme, role, state).Owner();
    };
    EXPECT_TRUE(dress({0, 0, 1280, 720}, Background).Find("__ProportionalImage"));
    const Node& window = dress({40, 40, 800, 400}, Window);
    EXPECT_EQ(window.Find("__FrameOverlay/CornerTL")->Size().y, 48);
    const Node& row = dress({80, 100, 340, 46}, Row, MMVisualState::Selected);
    EXPECT_EQ(row.Get<canvas::Image>("__StripSkin/EndCap")->color, Color(1, 0.94f, 0.82f));
    const Node& bar = dress({860, 40, 24, 400}, Scrollbar);
    // The bar runs from y 40 to 440 with its middle at 240, so a start cap below 300 sits at the
    // lower end: a vertical strip starts at the bottom.
    EXPECT_GT(bar.Find("__StripSkin/StartCap")->ScreenRect().y, 300);
    const Node& fill = dress({80, 200, 180, 12}, ProgressFill, MMVisualState::Enemy);
    EXPECT_EQ(fill.Get<canvas::Image>()->color, theme->AmberColor);

    // The strip leaves the image itself clear, which must not become the next tint.
    Node& tinted = Add("Tinted", {80, 260, 200, 44});
    tinted.Get<canvas::Image>()->color = {0.5f, 1, 0.5f};
    tinted.Add<MMVisualElement>(theme, Button).PreserveImageColor = true;
    // The resize dresses the element a second time, when the image has already been cleared; the
    // cap must still show the colour set before the element was added.
    tinted.SetSizeOffset({300, 44});
    EXPECT_EQ(tinted.Get<canvas::Image>("__StripSkin/EndCap")->color, Color(0.5f, 1, 0.5f));
    Step();
    Shot("canvas-elements");
}

TEST_F(CanvasToolkitTest, AFrameShrinksItsCornersAndReusesItsModules) {
    const Sprite corner = Blank(100, 100);
    const Sprite edge = Blank(50, 50);
    Node& node = Add("Frame", {0, 0, 420, 120});
    node.Add<MMModularFrameLayout>().Configure(
        84, Color::White(), {{}, edge, edge, edge, edge, corner, corner, corner, corner}, false);
    // Corners of 84 are asked for, but two of them need 168 and the frame is 120 high, so each is
    // cut to half the height, 60.
    EXPECT_FLOAT_EQ(node.Find("__FrameOverlay/CornerBR")->Size().y, 60);
    const Node& top = *node.Find("__FrameOverlay/EdgeTop");
    // Between the two corners lie 420 - 120 = 300; the edge is 3.6 longer, so that it runs in
    // under them.
    EXPECT_NEAR(top.Size().x, 303.6, 0.01);
    EXPECT_EQ(top.Children().size(), 11u);

    node.SetSizeOffset({200, 120});
    EXPECT_EQ(top.Children().size(), 11u);
    // At a width of 200 the gap is only 80 and three modules cover it. The other eight are
    // switched off and kept for a later, wider size.
    EXPECT_EQ(std::ranges::count_if(top.Children(), &Node::ActiveSelf), 3);
}

TEST_F(CanvasToolkitTest, StripsKeepTheirCapsInShapeAndInside) {
    const Sprite cap = Blank(40, 40);
    const Sprite slim = Blank(10, 40);
    Node& header = Add("Header", {0, 0, 50, 40});
    auto& strip = header.Add<MMModularStripLayout>();
    strip.Configure({cap, cap, cap}, MMStripOrientation::Horizontal, Color::White());
    // Two square caps of 40 do not fit in a width of 50. At 24 each they take 48 and stay inside.
    EXPECT_NEAR(header.Find("__StripSkin/StartCap")->Size().x, 24, 0.01);

    header.SetSizeOffset({300, 40});
    Node& text = header.AddChild("Text");
    text.Add<MMSectionHeaderTextLayout>().Configure(cap, slim);
    // The text layout hands its narrower sprite to the strip as the start cap, which changes the
    // space left for the text.
    EXPECT_EQ(strip.Sprites.StartCap, slim);
    // The slim start cap takes 10 and the end cap 40; with gaps of 14 and 12 the text keeps 224 of
    // the 300.
    EXPECT_EQ(text.Size().x, 300 - 10 - 14 - 40 - 12);

    Node& bar = Add("Bar", {0, 100, 300, 20});
    bar.AddChild("LeftCap").Add<canvas::Image>().sprite = cap;
    const Node& center = bar.AddChild("Center");
    bar.Add<MMHorizontalStripLayout>();
    // The cap is square, so it is 20 wide in a bar 20 high. The centre starts at 18, two under the
    // cap, and with no right cap runs to the end at 300.
    EXPECT_EQ(center.ScreenRect(), Rect(18, 100, 282, 20));
}

TEST_F(CanvasToolkitTest, AFooterGivesWayToItsContent) {
    Node& panel = Add("Panel", {0, 0, 300, 400});
    const Node& footer = panel.AddChild("Footer");
    const Node& content = panel.AddChild("Content");
    panel.Add<MMActionFooterLayout>().Configure("Content", "Footer", 72, 12);
    // The footer's 72 come off the bottom, 400 - 72 = 328, and the gap of 12 leaves the content
    // 316.
    EXPECT_EQ(footer.ScreenRect(), Rect(0, 328, 300, 72));
    EXPECT_EQ(content.ScreenRect(), Rect(0, 0, 300, 316));
    panel.SetSizeOffset({300, 200});
    // In a panel 200 high the footer no longer gets its 72; it shrinks to 46 to leave the content
    // room.
    EXPECT_FLOAT_EQ(footer.Size().y, 46);
}

TEST_F(CanvasToolkitTest, ATitleTakesTheLargestFontThatFits) {
    Node& node = root.AddChild("windowtitle");
    auto& title = node.Add<canvas::Text>("BUILDS", gui::TextStyle{.size = 22});
    const auto& body = root.AddChild("Body").Add<canvas::Text>("Text", gui::TextStyle{.size = 14});
    const auto& scope = root.Add<KVRTypographyScope>();
    // The resize makes the scope choose again: the title drops from 22 to 20 to fit the box, while
    // the body takes the interface font and keeps its size.
    node.SetSizeOffset({200, 40});
    EXPECT_EQ(title.style.size, 20);
    EXPECT_EQ(body.style.font, scope.InterfaceFont);
    EXPECT_EQ(body.style.size, 14);

    title.text = "A TITLE THAT NO DISPLAY FONT COULD EVER FIT IN THERE";
    Step();
    // When none of the display fonts fits, the first in the list is used, so the title never goes
    // without one.
    EXPECT_EQ(title.style.font, scope.Display.front());
}

}  // namespace
}  // namespace kvr
