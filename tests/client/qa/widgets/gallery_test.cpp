/*
 * Starts the widget gallery with a screen id and an output path, then checks which screen is
 * active, what was written and how the app exits. With an output path the run ends by itself;
 * without one the gallery stays open and its tabs can be clicked.
 */
#include "client/qa/player-tests/canvas_checks.h"
#include "client/qa/widgets/mm_visual_gallery_controller.h"
#include "platform/app/app.h"
#include "platform/io/files.h"
#include "platform/io/image.h"
#include "platform/scene/scene.h"
#include "tests/client/qa/tool_test.h"

namespace kvr::test {
namespace {

using namespace ::testing;

class Gallery : public ToolTest {
protected:
    static std::vector<canvas::Node*> Shown() {
        std::vector<canvas::Node*> shown;
        for (const auto& screen : Scene::Find<MMVisualGalleryController>()->Screens) {
            if (screen->Active()) shown.push_back(screen.Get());
        }
        return shown;
    }

    // The matcher has a single element, so it also fails when a second screen is active.
    static auto Only(const std::string& id) { return ElementsAre(Field(&canvas::Node::name, id)); }
};

TEST_F(Gallery, ReplacesAnOldPictureWithTheNamedScreen) {
    const std::string path = output + "/gallery.png";
    WriteFileAtomically(path, AsBytes("old"));
    // The id is given in capitals and the path in quotes; both must still be understood.
    ASSERT_EQ(Run({"-visual-ui-screen=PANELS", "-visual-ui-output=\"" + path + "\""}), 0);
    EXPECT_THAT(Shown(), Only("panels"));
    EXPECT_TRUE(DecodeImage(AsBytes(TextOf(path))));
}

TEST_F(Gallery, APictureThatCannotBeWrittenExitsWithTwo) {
    // A plain file stands where the output folder would be, so no picture can be created beneath
    // it.
    WriteFileAtomically(output, AsBytes("a file where the folder should be"));
    EXPECT_EQ(Run({"-visual-ui-output=" + output + "/gallery.png"}), 2);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(Gallery, StaysOpenOnItsFirstScreenForAnUnknownIdAndItsTabsWork) {
    Launch({"-visual-ui-screen=unknown"});
    Step(5);
    ASSERT_THAT(Shown(), Only("controls"));
    CanvasChecks::Click(Shown().front()->Get<canvas::Button>("Screen/PLATES"), "");
    EXPECT_THAT(Shown(), Only("plates"));
    EXPECT_FALSE(App::RequestedExitCode());
}

}  // namespace
}  // namespace kvr::test
