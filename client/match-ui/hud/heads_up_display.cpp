/*
 * Composes one pass of the overlay and threads the selection through its pieces. Draw mends the
 * selection first, then the ally cards and the feed may change it, and the caller gets the result.
 * Later pieces lie over earlier ones, so the enlarged map and the panels come last. The hit tests
 * follow underReview, which each of the two drawing methods sets, so they answer for the
 * arrangement drawn last.
 */
#include "client/match-ui/hud/heads_up_display.h"

#include <utility>

#include "client/match-ui/hud/ally_cards.h"
#include "client/match-ui/hud/configuration_panel.h"
#include "client/match-ui/hud/event_feed.h"
#include "client/match-ui/hud/hud_kit.h"
#include "client/match-ui/hud/intention_timeline.h"
#include "client/match-ui/hud/match_chrome.h"
#include "client/match-ui/hud/minimap.h"
#include "client/match-ui/hud/review_bar.h"
#include "client/ui-toolkit/industrial/industrial_imgui.h"

namespace kvr {
namespace {

// The title tag, the score and the feed.
constexpr float TopBandHeight = 55;

Rect EnlargedMapArea() {
    constexpr float Side = 218;
    const Rect page = MM_MobileLayout::Page(8);
    return {page.x + 8, page.Bottom() - 8 - Side, Side, Side};
}

}  // namespace

int HeadsUpDisplay::Draw(const HudSource& source, int selected) {
    const GuiScope scope;
    const bool chips = options.releaseChips && MatchChromeUI::ReleaseVisible();
    if (chips) IndustrialPanelMaterials::AccountReferenceStyle = true;
    underReview = false;

    const std::vector<HudHero> allies = source.Allies();
    const HudLayout at = HudKit::HudAreas();
    // A dead or missing selection is replaced before any piece is drawn with it.
    selected = KeepSelection(allies, selected);

    MatchChromeUI::Brand();
    scoreboard.DrawScore(source);
    // Drawn before the cards and the feed, so a selection tapped there reaches this map in the
    // next pass.
    DrawMap(at.minimap, "hud-minimap", source, selected);
    if (const auto tapped = DrawAllies(at.cards, allies, selected,
                                       chips ? AllyLook::ReleaseChip : AllyLook::Card)) {
        // Only a tap on a card also asks to follow the hero; a tap on a toast changes just the
        // selection.
        followRequest = selected = *tapped;
    }
    MatchTimelineUI::Desenhar(source, FindHero(allies, selected), at.context);
    selected = MatchEventFeedUI::Desenhar(source, allies, selected, at.feed);
    // The tap on the small map above may have set this in the same pass. The block keeps the
    // pieces beneath the large map from taking its taps.
    if (mapEnlarged) {
        gui::BlockBeneath(EnlargedMapArea());
        DrawMap(EnlargedMapArea(), "hud-minimap-large", source, selected);
    }
    DrawPanels(source);
    return selected;
}

void HeadsUpDisplay::DrawUnderReview(const HudSource& source, int selected) {
    // Has to be set before MinimapArea is asked, which otherwise gives the corner of the usual
    // arrangement.
    underReview = true;
    DrawMap(MinimapArea(), "hud-minimap", source, selected);
    DrawPanels(source);
}

Rect HeadsUpDisplay::MinimapArea() const {
    return underReview ? ReplayReviewUI::MinimapArea() : HudKit::HudAreas().minimap;
}

bool HeadsUpDisplay::BlocksMap() const {
    return scoreboard.open || mapEnlarged || ReplayConfiguracaoUI::Aberta();
}

bool HeadsUpDisplay::Contains(Vec2 point) const {
    // The top band counts over its whole width, and an open panel claims every point of the
    // screen.
    if (BlocksMap() || point.y <= TopBandHeight || MinimapArea().Contains(point)) return true;
    if (underReview) return ReplayReviewUI::Contains(point);
    const HudLayout at = HudKit::HudAreas();
    // The feed's area is fixed, so without toasts it must let the point through to the battle.
    return at.cards.Contains(point) || at.context.Contains(point) ||
           (MatchEventFeedUI::TemEventos() && at.feed.Contains(point));
}

std::optional<int> HeadsUpDisplay::TakeFollowRequest() {
    // Reading the request clears it, so each is handed out once.
    return std::exchange(followRequest, std::nullopt);
}

bool HeadsUpDisplay::ClosePanels() {
    mapEnlarged = false;
    return std::exchange(scoreboard.open, false);
}

void HeadsUpDisplay::DrawMap(const Rect& frame, std::string_view control, const HudSource& source,
                             int selected) {
    DrawMinimap(frame, source,
                {.selected = selected,
                 .middleGuide = options.middleGuide,
                 .glowsFirst = options.glowsFirst});
    // Both maps toggle the same flag, so the large one closes by a tap on either. Without the
    // option no button is made at all.
    if (options.enlargeableMap && gui::Button(frame, {.name = control})) mapEnlarged = !mapEnlarged;
}

void HeadsUpDisplay::DrawPanels(const HudSource& source) {
    scoreboard.DrawDetails(source);
    ReplayConfiguracaoUI::Desenhar();
}

}  // namespace kvr
