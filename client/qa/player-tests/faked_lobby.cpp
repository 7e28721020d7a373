/*
 * Compares the layout that the lobby recorded when it painted with the faked state it was put
 * into. VerifyLobby runs the checks in turn, scale, gates, labels and then boxes, and the first
 * that fails raises, so later ones are not reached. The expected sizes are worked out again here
 * from the interface mode and the window's band.
 */
#include "client/qa/player-tests/faked_lobby.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/core.h>

#include "base/text.h"
#include "client/core/stores/configuracoes_jogo.h"
#include "client/qa/evidence.h"
#include "client/ui-toolkit/text/window_shape.h"
#include "platform/app/screen.h"

namespace kvr {
namespace {

using Layout = LobbyCommandDeckUI::Layout;

// These are stated here, and not taken from the lobby, so that a change there is noticed.
constexpr float DesignHeight = 941;
constexpr float SmallestFontPixels = 18;
constexpr float SmallestTargetShare = 44.0f / 360;  // of the laid-out screen's height

// The tolerance is absolute, for factors near 1: 0.9 and 0.9005 agree, 0.9 and 1 do not.
bool Near(float a, float b) {
    return std::abs(a - b) < 0.001f;
}

void VerifyScale(const Layout& lobby, std::string_view interfaceMode) {
    // Any other mode name counts as the normal size. With compacta and a band 1882 pixels high,
    // the physical scale must be 0.9 * 1882 / 941 = 1.8.
    const float factor = interfaceMode == "compacta"   ? 0.9f
                         : interfaceMode == "ampliada" ? 1.1f
                                                       : 1;
    Require(Near(ConfiguracoesJogo::FatorInterface(), factor) &&
                Near(lobby.InterfaceFactor, factor) &&
                Near(lobby.PhysicalScale, factor * LayoutBand().height / DesignHeight),
            "Lobby ignored configured interface scale.");
    Require(std::min({lobby.TitleFontPixels, lobby.BodyFontPixels, lobby.PrimaryFontPixels}) >=
                SmallestFontPixels,
            "Primary lobby text smaller than 18 physical pixels.");
}

void VerifyGates(const Layout& lobby, const FakedLobby& state) {
    // After a failed profile the main button stays enabled, because it offers the retry, while the
    // profile is unavailable and nothing is synchronizing. Only Syncing disables it.
    const bool syncing = state.profile == FakedLobby::Profile::Syncing;
    const bool available = state.profile == FakedLobby::Profile::Ready;
    Require(lobby.PrimaryEnabled == !syncing && lobby.ProfileAvailable == available &&
                lobby.Synchronizing == syncing,
            "Lobby gates differ from real QA state.");
    Require(lobby.IdentityEnabled,
            "Account identity was blocked; legacy account access must remain available.");
}

void VerifyBoxes(const Layout& lobby, std::string_view shot) {
    // Must match the place of SupportRect in the list below; the navigation boxes follow from
    // index 4.
    constexpr std::size_t SupportIndex = 3;  // text, so no finger has to hit it
    constexpr float Tolerance = 2;
    constexpr float Collapsed = 4;
    // A tall window lays the lobby out in its middle band; its boxes are in pixels of the window.
    const Rect screen = LayoutBand();

    std::vector<Rect> boxes{lobby.PrimaryRect, lobby.IdentityRect, lobby.SettingsRect,
                            lobby.SupportRect};
    boxes.insert(boxes.end(), lobby.NavRects.begin(), lobby.NavRects.end());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Rect& box = boxes[i];
        const std::string description = fmt::format(
            "index={} rect=({:.1f}, {:.1f}, {:.1f}, {:.1f}) viewport={}x{} state={}", i, box.x,
            box.y, box.width, box.height, Screen::Width(), Screen::Height(), shot);
        Require(box.width > Collapsed && box.height > Collapsed && box.x >= screen.x - Tolerance &&
                    box.y >= screen.y - Tolerance && box.Right() <= screen.Right() + Tolerance &&
                    box.Bottom() <= screen.Bottom() + Tolerance,
                "Lobby control outside native viewport: " + description);
        // On a band 720 pixels high the least height is 720 * 44 / 360 = 88, and the half pixel of
        // slack lets 87.5 pass.
        Require(i == SupportIndex || box.height + 0.5f >= screen.height * SmallestTargetShare,
                "Lobby hit target shorter than 44 logical units: " + description);
    }
}

}  // namespace

void VerifyLobby(const std::optional<Layout>& layout, const FakedLobby& state,
                 std::string_view interfaceMode) {
    // Has to come first: the calls below dereference the layout.
    Require(layout.has_value(), "Actual lobby repaint did not record layout.");
    VerifyScale(*layout, interfaceMode);
    VerifyGates(*layout, state);
    Require(layout->PrimaryLabel == Textos::T(state.primaryLabelKey),
            "Contextual lobby CTA label differs.");
    Require(!IsBlank(layout->PrimaryLabel) && !IsBlank(layout->SupportText),
            "Lobby labels/navigation missing.");
    VerifyBoxes(*layout, state.shot);
}

}  // namespace kvr
