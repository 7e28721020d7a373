/*
 * Runs the widget capture once per mode and checks the text recorded in the last frame, the saved
 * pictures and the interface scale. Modes that end by themselves go through Run; where the live
 * scale matters, the test launches the app and steps one frame instead.
 */
#include <filesystem>

#include <fmt/core.h>

#include "client/core/stores/configuracoes_jogo.h"
#include "client/ui-toolkit/text/ui_scale.h"
#include "platform/app/screen.h"
#include "platform/gui/frame_record.h"
#include "platform/io/files.h"
#include "platform/io/image.h"
#include "tests/client/qa/tool_test.h"

namespace kvr::test {
namespace {

using namespace ::testing;

class WidgetCapture : public ToolTest {
protected:
    Image Picture(std::string_view name) const {
        // A picture that does not decode becomes 1 x 1, so the width check for the 4:3 window
        // fails instead of reading an empty optional.
        return DecodeImage(AsBytes(TextOf(fmt::format("{}/{}", output, name))))
            .value_or(Image(1, 1));
    }
};

TEST_F(WidgetCapture, EveryPageIsDrawnWholeOverTheGame) {
    // Each label is the last its page draws, so finding it shows that the page was drawn to its
    // end. The unknown mode in the last row still gets a page.
    const std::pair<std::string, std::string> lastLabels[] = {
        {"button-widths", "AÇÃO MODULAR"},
        {"compact-buttons", "MENU"},
        {"topbar-widths", "TÍTULO FUNCIONAL"},
        {"listrow-widths", "CONTEÚDO INDEPENDENTE"},
        {"icon-safe-rows", "TEXTO SEGURO APÓS ÍCONE"},
        {"section-widths", "SECTION HEADER COM CONTENT RECT"},
        {"modal-sizes", "GRANDE"},
        {"no-such-page", "SEMANTIC V3"},
    };
    for (const auto& [mode, label] : lastLabels) {
        SCOPED_TRACE(mode);
        // The switch is in capitals here and in small letters below, so its case must not matter.
        ASSERT_EQ(Run({"-MM-UI-CAPTURE=" + mode}), 0);
        EXPECT_THAT(gui::LastFrame().labels.back().text, StartsWith(label));
        EXPECT_THAT(gui::LastFrame().labels, Each(Field(&gui::LabelRecord::cut, false)));
        EXPECT_EQ(Picture("qa-mm-" + mode + "-1280x720.png").At(640, 20),
                  ToColor32(Color::Black()));
    }
}

TEST_F(WidgetCapture, SettingsModesChooseTheWindowAndTheScale) {
    ASSERT_EQ(Run({"-mm-ui-capture=config-4x3", "-mm-ui-background=Light"}), 0);
    EXPECT_EQ(Picture("qa-mm-config-4x3-light-1440x1080.png").width, 1440);

    Launch({"-mm-ui-capture=config-ampliada"});
    Step();
    EXPECT_EQ(ConfiguracoesJogo::Interface(), TamanhoDaInterface::Ampliada);

    Launch({"-mm-ui-capture=config-scale150"});
    Step();
    EXPECT_EQ(ConfiguracoesJogo::Interface(), TamanhoDaInterface::Padrao);
    // The 720 pixels of height over a base of 360 give 2, and half as much again gives 3.
    EXPECT_FLOAT_EQ(UIScale::Escala(), 3);

    // A 4:3 window: half as large again as its width's own base, 960 / 640.
    Launch({"-mm-ui-capture=config-scale150"});
    Screen::SetResolution(960, 720);
    Step();
    EXPECT_FLOAT_EQ(UIScale::Escala(), 2.25f);
}

TEST_F(WidgetCapture, AModeCannotLeadOutOfTheCaptureFolder) {
    // Put into the file name, the mode would give "qa-mm-x/../../kept-1280x720.png", which climbs
    // out of the output folder to this file. The folder qa-mm-x is created below so that such a
    // path could resolve.
    const std::string outside = dataFolder / "kept-1280x720.png";
    WriteFileAtomically(outside, AsBytes("kept"));
    std::filesystem::create_directories(output + "/qa-mm-x");

    EXPECT_EQ(Run({"-mm-ui-capture=x/../../kept"}), 4);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("path separator")));
    EXPECT_EQ(TextOf(outside), "kept");
}

}  // namespace
}  // namespace kvr::test
