/*
 * Runs a scripted player from the command line to the exit code, leaving the script itself to the
 * derived class. CheckSwitches comes first; if it refuses, it finishes the run on the spot and
 * Start then does nothing. Otherwise Start launches Run, which finds the driver, sets language and
 * window size, calls SetUp and waits for Play. Success, a failed check and an early quit all end
 * in Finish, which writes the report, restores what was changed and asks to quit. The finished
 * flag keeps these paths from ending the run twice, and failed decides the exit code.
 */
#include "client/qa/player-tests/player_capture.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/numbers.h"
#include "base/text.h"
#include "client/core/driver/match_driver.h"
#include "client/qa/evidence.h"
#include "client/qa/photograph.h"
#include "client/qa/qa_access.h"
#include "client/qa/qa_switches.h"
#include "client/ui-toolkit/command-deck/deck_art.h"
#include "platform/app/app.h"
#include "platform/app/log.h"
#include "platform/app/screen.h"
#include "platform/io/files.h"
#include "platform/scene/scene.h"

namespace kvr {
namespace {

constexpr ImageSize SmallestViewport{320, 180};
constexpr int LongestSuffix = 12;
constexpr double ResizeSeconds = 1.2;
constexpr double SettleSeconds = 0.4;
constexpr std::size_t SmallestPng = 4096;

std::string TextOf(std::string_view key) {
    return Arg(key).value_or("");
}

int NumberOf(std::string_view key) {
    return ParseInt(TextOf(key)).value_or(0);
}

// Looks at a spread of pixels instead of all of them. A 320 by 180 picture has 57600 pixels, so
// the step is 14 and 4115 are sampled; at least 8 need a channel above 40. The lower bound of 1 on
// the step keeps the loop moving for pictures under 4096 pixels, and an empty picture has no
// content.
bool HasContent(const Image& picture) {
    constexpr std::size_t Samples = 4096;
    constexpr int BrightestDark = 40;
    constexpr int FewestLit = 8;

    const std::size_t step = std::max<std::size_t>(1, picture.pixels.size() / Samples);
    int lit = 0;
    for (std::size_t i = 0; i < picture.pixels.size(); i += step) {
        const Color32 pixel = picture.pixels[i];
        lit += std::max({pixel.r, pixel.g, pixel.b}) > BrightestDark;
    }
    return lit >= FewestLit;
}

}  // namespace

// A switch that is absent or isn't a number becomes an empty text or 0 instead of an error, which
// LanguageIsKnown and ViewportIsValid then turn down.
PlayerCapture::PlayerCapture(const Wording& wording)
    : output(TextOf("-qa-industrial-output")),
      language(TextOf("-qa-industrial-language")),
      viewport{NumberOf("-qa-industrial-width"), NumberOf("-qa-industrial-height")},
      wording(wording) {}

bool PlayerCapture::CheckSwitches() {
    try {
        CheckArguments();
        return true;
    } catch (const std::exception& error) {
        failed = true;
        Log::Error(fmt::format("{} {}", wording.tag, Describe(error)));
    }
    Finish();
    return false;
}

void PlayerCapture::Start() {
    if (!finished) routines.Start(Run());
}

// Closing the window halfway is no pass.
void PlayerCapture::OnQuit() {
    // Finish sets the flag before it asks to quit, so the quit it causes isn't taken for an
    // interruption.
    if (finished) return;
    failed = true;
    Log::Error(fmt::format("{} The player quit before the run was over.", wording.tag));
    Finish();
}

void PlayerCapture::OnDestroy() {
    // The script is stopped before the restoring, so it can't change the settings again
    // afterwards.
    routines.StopAll();
    Restore();
}

Routine PlayerCapture::Run() {
    try {
        co_await NextFrame();
        co_await NextFrame();

        driver = Scene::Find<MatchDriver>();
        Require(bool(driver), wording.driverAbsent);
        // The old language is kept only once the driver has been found; until then Restore has
        // nothing to put back. Anything but "en" selects Portuguese.
        previousLanguage = std::exchange(
            QaAccess::Language(), language == "en" ? Textos::Idioma::En : Textos::Idioma::PtBr);
        Screen::SetResolution(viewport.width, viewport.height);
        // Comes before the wait, so that its changes settle together with the new window size.
        SetUp();
        co_await RealSeconds(ResizeSeconds);
        co_await Play();
    } catch (const std::exception& error) {
        failed = true;
        Log::Error(fmt::format("{} {}", wording.tag, Describe(error)));
    }
    // Stands outside the try block so that a failed run gets its report too.
    Finish();
}

void PlayerCapture::Finish() {
    finished = true;
    try {
        // With a relative output nothing is written, and the run still quits with its exit code. A
        // report that can't be written, or is already there, turns a passed run into a failed one.
        if (OutputIsAbsolute()) {
            CreateFolder(output);
            Require(!FileExists(ReportPath()), wording.reportExists);
            WriteEvidenceFile(ReportPath(), Report(), Existing::Refuse);
        }
    } catch (const std::exception& error) {
        failed = true;
        Log::Error(fmt::format("{} {}{}", wording.tag, wording.reportFailure, Describe(error)));
    }
    Restore();
    App::Quit(failed ? FailureExitCode : 0);
}

void PlayerCapture::Restore() {
    // The exchange empties the stored value, so a second call, as from OnDestroy after Finish,
    // leaves the language alone.
    if (const auto previous = std::exchange(previousLanguage, {})) QaAccess::Language() = *previous;
}

bool PlayerCapture::OutputIsAbsolute() const {
    return output.starts_with('/');
}

bool PlayerCapture::LanguageIsKnown() const {
    return language == "pt" || language == "en";
}

bool PlayerCapture::ViewportIsValid() const {
    return viewport.width >= SmallestViewport.width && viewport.height >= SmallestViewport.height;
}

// Counts UTF-16 units, so a character outside the basic plane counts as two. An absent switch has
// length 0 and is refused.
bool PlayerCapture::SuffixHasValidLength() {
    const int length = Utf16Length(TextOf("-qa-capture-suffix"));
    return length >= 1 && length <= LongestSuffix;
}

// An empty suffix passes here, since there is no unit to object to; only the length check catches
// it.
bool PlayerCapture::SuffixHasValidCharacters() {
    return std::ranges::all_of(ToUtf16(TextOf("-qa-capture-suffix")), [](char16_t unit) {
        return IsLetterOrDigit(unit) || unit == '-' || unit == '_';
    });
}

std::string PlayerCapture::ReportPath() const {
    return output + "/capture-report.json";
}

std::string PlayerCapture::ShotPath(std::string_view shot) const {
    return fmt::format("{}/{}.png", output, shot);
}

Routine PlayerCapture::SettleAndPhotograph(Image& picture) {
    co_await RealSeconds(SettleSeconds);
    co_await Photograph(picture);
}

// The checks run before the write, so a rejected picture leaves no file behind. An existing file
// is refused and not replaced.
int PlayerCapture::SavePicture(const Image& picture, const std::string& path) const {
    Require(picture.width == viewport.width && picture.height == viewport.height,
            "Framebuffer dimensions differ.");
    Require(HasContent(picture), wording.blankFrame);
    const Bytes png = EncodePng(picture);
    Require(png.size() >= SmallestPng, wording.emptyPng);
    WriteEvidenceFile(path, AsText(png), Existing::Refuse);
    return static_cast<int>(png.size());
}

bool PlayerCapture::CommandDeckFontsLoaded() {
    const auto faces = {Face::Wide, Face::Display, Face::Body, Face::Bold};
    return std::ranges::all_of(faces, DeckArt::FontOf);
}

}  // namespace kvr
