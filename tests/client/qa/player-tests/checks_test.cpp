// The checks of the scripted players must be able to fail.

#include "base/error.h"
#include "client/qa/player-tests/canvas_checks.h"
#include "client/qa/player-tests/faked_lobby.h"
#include "client/ui-toolkit/text/window_shape.h"
#include "platform/app/screen.h"
#include "platform/canvas/stage.h"
#include "tests/client/qa/tool_test.h"

namespace kvr::test {
namespace {

using namespace ::testing;
using canvas::Node;

// Builds the small tree Root/Row/Go with a button on Go. The references are initialized in
// declaration order, so each node must be declared after its parent. The constructor body runs
// after them and adds what a press needs: a canvas, a size and an image to hit.
class CanvasClick : public WindowTest {
protected:
    CanvasClick() {
        root.Add<canvas::Canvas>();
        row.Stretch();
        node.Pin(canvas::anchor::Center, {0, 0}, {100, 40});
        node.Add<canvas::Image>();
        button.onClick = [this] { ++clicks; };
    }

    // The full-size image takes the hit from whatever it covers. Under Go it is still part of the
    // button and the click counts; under Root it lies beside Row and blocks it.
    static void Cover(Node& parent, std::string name) {
        Node& cover = parent.AddChild(std::move(name));
        cover.Stretch();
        cover.Add<canvas::Image>();
    }

    void ExpectRefusal(const std::string& message) {
        EXPECT_THAT([&] { CanvasChecks::Click(&button, ""); },
                    ThrowsMessage<StateError>(StrEq(message)));
        EXPECT_EQ(clicks, 0);
    }

    Node& root = canvas::Stage::Create("Root");
    Node& row = root.AddChild("Row");
    Node& node = row.AddChild("Go");
    canvas::Button& button = node.Add<canvas::Button>();
    int clicks = 0;
};

TEST_F(CanvasClick, RecordsAHitOnAChildEvenWhenTheClickDestroysTheRow) {
    Cover(node, "Icon");
    // Replaces the counting handler. Button and row are gone when Click returns, so its record
    // must hold copies and no references into the tree.
    button.onClick = [&] { row.Destroy(); };
    const CanvasInteraction click = CanvasChecks::Click(&button, "removes its row");
    EXPECT_THAT(root.Children(), IsEmpty());
    EXPECT_EQ(click.firstRaycastHit, "Icon");
    EXPECT_THAT(click.raycastCandidates, ElementsAre(StartsWith("object=Root/Row/Go/Icon "),
                                                     StartsWith("object=Root/Row/Go ")));
    // Centred in a 1280 x 720 window: 640 - 50 = 590 and 360 - 20 = 340.
    EXPECT_EQ(click.geometry.box, Rect(590, 340, 100, 40));
}

// The faults pile up and none is mended, so each message also shows that its check comes before
// the earlier ones. The disabled button, for example, is named although its image takes no pointer
// and the scrim still covers it.
TEST_F(CanvasClick, RefusesWhatAPointerCouldNotPress) {
    Cover(root, "Scrim");
    ExpectRefusal("Button obstructed/not raycastable: Go first=Scrim");

    node.Get<canvas::Image>()->pointerTarget = false;
    ExpectRefusal("Target has no rendered, registered raycast graphic: Go");

    button.interactable = false;
    ExpectRefusal("Unexpected button enabled state: Go");

    // Moves the centre from x = 640 to x = 1280, exactly on the right edge, which already counts
    // as outside.
    node.SetPosition({640, 0});
    ExpectRefusal("Button center outside viewport: Go");

    root.Add<canvas::Group>().alpha = 0.95f;
    row.Add<canvas::Group>().alpha = 0.94f;
    ExpectRefusal("Collapsed/transparent geometry: Go");
}

using LobbyCheck = ToolTest;

TEST_F(LobbyCheck, NamesEachWayInWhichALobbyCanBeBroken) {
    using Layout = LobbyCommandDeckUI::Layout;
    Launch({"-capturar-nothing"});  // keeps the onboarding screen away
    Step(2);
    const Layout sound = LobbyCommandDeckUI::LastLayout().value();
    // The untouched layout must pass first, or the refusals below would not prove that the one
    // spoilt value caused them.
    VerifyLobby(sound, ReadyLobby, "padrao");

    // Indexes in the messages run over all the targets: the support button is 3 and the navigation
    // starts at 4, so NavRects[4] is reported as 8.
    const std::pair<void (*)(Layout&), std::string> faults[] = {
        {[](Layout& at) { at.PhysicalScale += 0.002f; }, "ignored configured interface scale"},
        {[](Layout& at) { at.BodyFontPixels = 17.9f; }, "smaller than 18"},
        {[](Layout& at) { at.PrimaryEnabled = false; }, "gates differ"},
        {[](Layout& at) { at.IdentityEnabled = false; }, "identity was blocked"},
        {[](Layout& at) { at.PrimaryLabel += "!"; }, "CTA label differs"},
        {[](Layout& at) { at.SupportText = " "; }, "labels/navigation missing"},
        {[](Layout& at) { at.SupportRect.x = -3; }, "outside native viewport: index=3"},
        {[](Layout& at) { at.NavRects[4].height = 87.4f; }, "44 logical units: index=8"},
    };
    for (const auto& [spoil, message] : faults) {
        Layout broken = sound;
        spoil(broken);
        EXPECT_THAT([&] { VerifyLobby(broken, ReadyLobby, "padrao"); },
                    ThrowsMessage<StateError>(HasSubstr(message)));
    }
}

// A tall window lays the lobby out in its middle band, and the lobby is judged by that band: its
// scale, its targets and where its controls may lie.
TEST_F(LobbyCheck, JudgesALobbyInATallWindowByItsBand) {
    using Layout = LobbyCommandDeckUI::Layout;
    Launch({"-capturar-nothing"});
    // Launch sets 1280 x 720 itself, so the tall size must come after it, with steps for a new
    // layout.
    Screen::SetResolution(960, 1080);
    Step(2);
    Layout tall = LobbyCommandDeckUI::LastLayout().value();
    VerifyLobby(tall, ReadyLobby, "padrao");

    // Leaves half of the button's height beyond the band's bottom edge.
    tall.PrimaryRect.y = LayoutBand().Bottom() - tall.PrimaryRect.height / 2;
    EXPECT_THAT([&] { VerifyLobby(tall, ReadyLobby, "padrao"); },
                ThrowsMessage<StateError>(HasSubstr("outside native viewport: index=0")));
}

}  // namespace
}  // namespace kvr::test
