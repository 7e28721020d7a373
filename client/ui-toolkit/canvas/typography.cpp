/*
 * Gives the texts under a screen's root their fonts. The scope loads the fonts that are unset,
 * then visits each text: a title gets a fitter, which steps down through the display fonts until
 * the text fits, and other text takes the interface font. The fitter works again when it is
 * configured, enabled or resized, and after an update that finds the text changed.
 */
#include "client/ui-toolkit/canvas/typography.h"

#include <algorithm>

#include "base/text.h"
#include "platform/gui/font.h"

namespace kvr {
namespace {

constexpr std::array<std::string_view, 4> DisplayFontPaths = {
    "UI/Fonts/KVRDisplayTiny", "UI/Fonts/KVRDisplaySmall", "UI/Fonts/KVRDisplay",
    "UI/Fonts/KVRDisplayLarge"};

bool AllSet(const DisplayFonts& fonts) {
    return std::ranges::count(fonts, nullptr) == 0;
}

// Returns an index into the fonts. A request of 24 or more starts at size 26, one of 19 to 23 at
// 20, and a lower one at 16.
int LargestCandidate(int requestedSize) {
    if (requestedSize >= 24) return 3;
    return requestedSize >= 19 ? 2 : 1;
}

// Anything fits a rectangle that is not laid out yet.
bool Fits(const canvas::Text& text, Vec2 size) {
    // A rectangle of 200 by 30 takes a text of up to 196 by 31.
    return size.x <= 1 || size.y <= 1 ||
           (text.PreferredWidth() <= size.x - 4 && text.PreferredHeight() <= size.y + 1);
}

bool IsTitle(std::string_view name) {
    return ContainsIgnoreCase(name, "Title") || ContainsIgnoreCase(name, "BuildName") ||
           ContainsIgnoreCase(name, "ScreenName");
}

}  // namespace

void KVRDisplayTextFitter::Configure(int requestedSize, const DisplayFonts& fonts) {
    RequestedSize = requestedSize;
    Fonts = fonts;
    FitNow();
}

void KVRDisplayTextFitter::AfterUpdate() {
    const auto* target = Owner().Get<canvas::Text>();
    if (target && target->text != lastText) FitNow();
}

void KVRDisplayTextFitter::Rebuild() {
    auto* target = Owner().Get<canvas::Text>();
    if (!target || !AllSet(Fonts)) return;
    gui::TextStyle& style = target->style;
    style.wrap = style.clip = style.bold = false;
    // Wrapping is off by now, so the width measured is that of the unbroken text. If nothing fits,
    // the smallest font stays set.
    for (int candidate = LargestCandidate(RequestedSize); candidate >= 0; --candidate) {
        style.font = Fonts[candidate];
        style.size = FontSizes[candidate];
        if (Fits(*target, Owner().Size())) break;
    }
    lastText = target->text;
}

void KVRTypographyScope::ApplyTypography() {
    if (!InterfaceFont) InterfaceFont = gui::Font::Load("UI/Fonts/KVR_Industrial");
    for (std::size_t i = 0; i < Display.size(); ++i) {
        if (!Display[i]) Display[i] = gui::Font::Load(DisplayFontPaths[i]);
    }
    // Without the full set of fonts no text is touched.
    if (!InterfaceFont || !AllSet(Display)) return;

    for (canvas::Text* text : Owner().FindAll<canvas::Text>()) {
        canvas::Node& node = text->Owner();
        if (IsTitle(node.name)) {
            const int requestedSize = text->style.size;
            auto& fitter = node.GetOrAdd<KVRDisplayTextFitter>();
            fitter.SetEnabled(true);
            fitter.Configure(requestedSize, Display);
        } else {
            // Stops a fitter left from when the node counted as a title from setting a display
            // font again.
            if (auto* fitter = node.Get<KVRDisplayTextFitter>()) fitter->SetEnabled(false);
            text->style.font = InterfaceFont;
        }
    }
}

}  // namespace kvr
