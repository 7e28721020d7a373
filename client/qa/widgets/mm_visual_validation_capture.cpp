/*
 * Runs one capture per launch: the mode on the command line picks a widget page or, with the
 * prefix "config-", a variant of the settings screen. Bootstrap creates the component, Start
 * launches Capture, and OnGui draws the subject on the frames that Capture lets pass. The two meet
 * in settings: while it is empty OnGui draws the widget page, and once OpenSettings fills it, the
 * settings screen. Capture ends by quitting, with the exit code as the verdict.
 */
#include "client/qa/widgets/mm_visual_validation_capture.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/numbers.h"
#include "base/text.h"
#include "client/core/stores/configuracoes_jogo.h"
#include "client/qa/capture_folder.h"
#include "client/qa/evidence.h"
#include "client/qa/photograph.h"
#include "client/qa/qa_switches.h"
#include "client/qa/widgets/widget_pages.h"
#include "client/ui-toolkit/command-deck/deck_frame.h"
#include "client/ui-toolkit/text/ui_scale.h"
#include "platform/app/app.h"
#include "platform/app/log.h"
#include "platform/app/process.h"
#include "platform/app/screen.h"
#include "platform/gui/gui.h"
#include "platform/io/files.h"
#include "platform/scene/scene.h"

namespace kvr {
namespace {

constexpr std::string_view SettingsPrefix = "config-";
constexpr std::string_view ScalePrefix = "scale";
constexpr int SettlingFrames = 60;
constexpr int FramesBetweenResizes = 10;
constexpr std::size_t LargestEmptyPng = 4096;
constexpr int FailureExitCode = 4;
constexpr Color LightBackground{0.72f, 0.72f, 0.72f};

// Other variants have no size of their own, so the window is left as it is.
std::optional<ImageSize> SizeOf(std::string_view variant) {
    if (variant == "4x3") return ImageSize{1440, 1080};
    if (variant == "16x9") return ImageSize{1920, 1080};
    if (variant == "20x9") return ImageSize{2400, 1080};
    return std::nullopt;
}

}  // namespace

void MMVisualValidationCapture::Bootstrap() {
    const std::string mode = Process::ArgumentValue("-mm-ui-capture=").value_or("");
    if (mode.empty()) return;
    Scene::Create("MM UI Visual Validation").Add<MMVisualValidationCapture>(mode);
}

void MMVisualValidationCapture::Start() {
    App::SetTargetFrameRate(60);
    // Read before Capture starts, since ClearOutput puts it in the file name.
    light = EqualsIgnoreCase(Process::ArgumentValue("-mm-ui-background=").value_or(""), "light");
    routines.Start(Capture());
}

void MMVisualValidationCapture::OnGui() {
    gui::BlockBeneath();
    if (!settings) return DrawWidgetPage(mode, light ? LightBackground : Color::Black());
    UIScale::Aplicar();
    settings->Desenhar();
}

// One variant text is tried as a window shape, as a named interface size and as a scale. What
// doesn't match falls back: no forced size, or the standard interface.
void MMVisualValidationCapture::OpenSettings(std::string_view variant) {
    forcedSize = SizeOf(variant);
    ConfiguracoesJogo::DefinirInterface(
        InterfaceSizeNamed(variant).value_or(TamanhoDaInterface::Padrao));
    if (variant.starts_with(ScalePrefix)) {
        // A share of the overlays' own base, by the height, or by the width in a narrow window;
        // the overlays' floor is left out.
        const double base =
            DeckFrame::Narrow() ? Screen::Width() / 640.0 : Screen::Height() / 360.0;
        const double percent = ParseDouble(variant.substr(ScalePrefix.size())).value_or(0);
        // FatorInterface() is divided out so that the percentage stands for the final size.
        // "scale150" in a wide window 1080 high has base 3 and gives 4.5 over that factor.
        UIScale::EscalaForcada =
            static_cast<float>(base * percent / 100) / ConfiguracoesJogo::FatorInterface();
    }
    settings.emplace().Abrir();
}

void MMVisualValidationCapture::ClearOutput() {
    // Uses the size asked for, since the window may not have taken it yet: "config-16x9" gives
    // "qa-mm-config-16x9-1920x1080.png".
    const ImageSize size = forcedSize.value_or(ImageSize{Screen::Width(), Screen::Height()});
    output = fmt::format("{}/qa-mm-{}{}-{}x{}.png", CaptureFolder(), mode, light ? "-light" : "",
                         size.width, size.height);
    RemoveFile(output);
}

// An exception only leaves succeeded false, so the log line and the quit are reached either way
// and the run can't hang on an error.
Routine MMVisualValidationCapture::Capture() {
    bool succeeded = false;
    try {
        // The mode is part of a path that is deleted and written.
        Require(mode.find_first_of("/\\") == mode.npos, "A mode cannot hold a path separator.");
        if (mode.starts_with(SettingsPrefix)) OpenSettings(mode.substr(SettingsPrefix.size()));
        ClearOutput();

        // A forced size is asked for again every tenth frame, and on each frame where the window
        // doesn't measure it. The frames also let the page settle before the picture.
        for (int i = 0; i < SettlingFrames; ++i) {
            if (forcedSize && (i % FramesBetweenResizes == 0 || !ScreenMeasures(*forcedSize)))
                Screen::SetResolution(forcedSize->width, forcedSize->height);
            co_await NextFrame();
        }

        Image picture;
        co_await Photograph(picture);
        const Bytes png = EncodePng(picture);
        WriteFileAtomically(output, png);
        // A blank picture compresses to very little, so a small PNG counts as a failure; the file
        // stays on disk all the same.
        succeeded = png.size() > LargestEmptyPng;
    } catch (const std::exception& error) {
        Log::Exception("mm-ui-capture", error);
    }
    Log::Info(fmt::format("[mm-ui-capture] {} {}: {}", mode, succeeded ? "ok" : "falhou", output));
    App::Quit(succeeded ? 0 : FailureExitCode);
}

}  // namespace kvr
