/*
 * Lays out and draws the controls around a match in overlay units and reports what was pressed,
 * leaving it to the caller to act on the answer. The one piece of state kept here is the time at
 * which the release ends; ShowReleaseFor sets it, and Brand stays away until it has passed.
 * Whether the menu is open belongs to the caller, who hands it to Menu in each pass.
 */
#include "client/match-ui/hud/match_chrome.h"

#include <algorithm>

#include "client/match-ui/hud/hud_kit.h"
#include "client/ui-toolkit/command-deck/deck_widgets.h"
#include "client/ui-toolkit/text/textos.h"
#include "client/ui-toolkit/text/ui_scale.h"
#include "platform/app/time.h"

namespace kvr {
namespace {

constexpr float FingertipPixels = 44;

// A point on the unscaled clock, in seconds. The negative start means that no release shows before
// the first ShowReleaseFor, on a clock that counts up from zero.
double releaseUntil = -1;

gui::TextStyle Headline(int size, Color color = HudKit::Ink) {
    return HudKit::Type(size, {.face = Face::Bold, .color = color, .align = Align::MiddleCenter});
}

Rect CentredAcross(float y, float width, float height) {
    return {(UIScale::Largura() - width) / 2, y, width, height};
}

}  // namespace

// Replaces the running deadline instead of adding to it, so a shorter second call ends the release
// sooner. A negative duration counts as zero, and zero is over at once because ReleaseVisible
// compares strictly.
void MatchChromeUI::ShowReleaseFor(float seconds) {
    releaseUntil = Time::Unscaled() + std::max(0.0f, seconds);
}

bool MatchChromeUI::ReleaseVisible() {
    return Time::Unscaled() < releaseUntil;
}

Rect MatchChromeUI::MenuArea() {
    return {UIScale::Largura() - 120, 66, 112, 72};
}

// Dividing by the scale keeps the height at 44 pixels on screen: 44 units at scale 1, 22 at scale
// 2. Beyond that the floor of 22 units holds. Offset 57 plus width 55 ends flush with the 112
// units of MenuArea.
Rect MatchChromeUI::MenuButton() {
    return MenuArea().At(57, 0, 55, std::max(22.0f, FingertipPixels / UIScale::Escala()));
}

Rect MatchChromeUI::CameraArea() {
    return CentredAcross(52, 162, 24);
}

void MatchChromeUI::Brand() {
    if (ReleaseVisible()) return;
    const Rect tag(8, 4, std::min(UIScale::Largura() * 0.24f, 142.0f), 24);
    HudKit::Panel(tag);
    HudKit::Label(HudKit::Inside(tag, 4), "KARVU VELLOMAR", Headline(9));
}

bool MatchChromeUI::CameraButton(bool following) {
    return HudKit::Button(CameraArea(), "match-camera",
                          Textos::T(following ? "hud.camera.following" : "hud.camera.free"),
                          following ? MMAction::Neutral : MMAction::Primary);
}

MatchMenuChoice MatchChromeUI::Menu(bool& open, bool hidden) {
    const Rect area = MenuArea();
    const Rect button = MenuButton();
    const float height = button.height;
    gui::BlockBeneath(button);
    if (HudKit::Button(button, "match-menu", Textos::T("approved.match.menu"))) open = !open;
    // The press above has already flipped `open`, so the entries appear or vanish in the same
    // pass.
    if (!open) return MatchMenuChoice::None;

    // The height is two entries and three gaps of 5. With a button 44 high, the panel starts 48
    // below the top of the area and is 103 high.
    const Rect panel = area.At(0, height + 4, area.width, 2 * height + 15);
    gui::BlockBeneath(panel);
    HudKit::Panel(panel);
    const Rect entry = panel.At(5, 5, panel.width - 10, height);
    MatchMenuChoice choice = MatchMenuChoice::None;
    if (HudKit::Button(entry, "match-menu-hud", Textos::T(hidden ? "hud.show" : "hud.hide"))) {
        choice = MatchMenuChoice::ToggleHud;
    } else if (HudKit::Button(entry.Moved(0, height + 5), "match-menu-leave",
                              Textos::T("match.leave.confirm"))) {
        choice = MatchMenuChoice::Leave;
    }
    // Either choice closes the menu; without one it stays open for the next pass.
    open = choice == MatchMenuChoice::None;
    return choice;
}

// Has to be called in every pass while the question stands, and answers None until a button is
// pressed. Staying is tested first and returns before the other button is reached.
LeaveAnswer MatchChromeUI::ConfirmLeave() {
    constexpr float Height = 132;
    HudKit::Veil(0.62f);
    const float width = std::min(UIScale::Largura() - 32, 320.0f);
    const Rect dialog = CentredAcross((UIScale::Altura() - Height) / 2, width, Height);
    HudKit::Panel(dialog);
    HudKit::Label(dialog.At(14, 12, width - 28, 24), Textos::T("match.leave.title"), Headline(17));
    HudKit::Label(dialog.At(16, 43, width - 32, 39), Textos::T("match.leave.warning"),
                  HudKit::Type(11, {.align = Align::MiddleCenter, .wrap = true}));

    const Rect answers = dialog.At(17, 93, width - 34, 26);
    if (HudKit::Button(ColumnOf(answers, 0, 2, 8), "leave-stay", Textos::T("match.leave.cancel"))) {
        return LeaveAnswer::Stay;
    }
    const bool leave = HudKit::Button(ColumnOf(answers, 1, 2, 8), "leave-confirm",
                                      Textos::T("match.leave.confirm"), MMAction::Primary);
    return leave ? LeaveAnswer::Leave : LeaveAnswer::None;
}

void MatchChromeUI::ReleaseBanner() {
    const GuiScope scope;
    IndustrialPanelMaterials::AccountReferenceStyle = true;

    const std::string& text = Textos::T("approved.match.authorized");
    const gui::TextStyle style = Headline(17, DeckArt::SelectedInk);
    // The 50 units beyond the text cover the 40 before the label, the 6 after it and 4 to spare. A
    // text 200 wide gives a banner of 250, unless the screen is too narrow for that and 20 on
    // either side.
    const float width =
        std::min(UIScale::Largura() - 40, std::max(224.0f, gui::TextWidth(text, style) + 50));
    const Rect banner = CentredAcross(128, width, 38);
    const Rect badge = banner.At(7, 5, 28, 28);
    HudKit::Card(banner, true);
    HudKit::Panel(badge);
    IndustrialGlyph::Draw(HudKit::Inside(badge, 3), Glyph::Bust, HudKit::Amber);
    HudKit::Label(banner.At(40, 4, width - 46, 30), text, style);
}

}  // namespace kvr
