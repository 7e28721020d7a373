/*
 * Draws the welcome screen in a single pass and returns which of its three buttons was clicked, if
 * one was. OnboardingUI keeps no state of its own: the account, the profile and the texts are read
 * anew on each call. Desenhar divides the safe area into a header, an account line, a pitch and a
 * row of choices, and paints from back to front, with the portrait first. The offsets of these
 * parts are tuned to each other, so moving one usually means moving its neighbours.
 */
#include "client/menus/onboarding_ui.h"

#include <algorithm>

#include "client/core/stores/conta_local_store.h"
#include "client/core/stores/perfil_store.h"
#include "client/menus/squad_lane.h"
#include "client/ui-toolkit/command-deck/deck_frame.h"
#include "client/ui-toolkit/command-deck/deck_widgets.h"
#include "client/ui-toolkit/text/art_cache.h"
#include "client/ui-toolkit/text/textos.h"

namespace kvr {
namespace {

constexpr int SmallestText = 22;

void DrawHeader(const Rect& plate) {
    deck::Plate(plate);
    const Rect wordmark = plate.At(40, 16, std::min(402.0f, 0.53f * plate.width), 82);
    // Without the wordmark's texture, the name is lettered in the same rectangle, so the rest of
    // the header does not move.
    if (const Texture* art = ArtCache::MarcaWordmark()) {
        IndustrialGlyph::DrawMonochrome(wordmark, art, DeckArt::Ink);
    } else {
        deck::Label(wordmark, "KARVU VELLOMAR", {38, SmallestText}, {.face = Face::Wide});
    }
    deck::Rule(wordmark.At(wordmark.width + 20, 6, 2, 70));
    // The 108 is the 40 left of the wordmark, the 48 between it and this text, and 20 kept free at
    // the right end of the plate.
    deck::Label(wordmark.At(wordmark.width + 48, 0, plate.width - wordmark.width - 108, 82),
                Textos::T("onboarding.passo"), {28, SmallestText},
                {.face = Face::Display, .overflow = Overflow::Wrap});
}

// One line: a second would push the plate over the panel beneath it.
void DrawAccountLine(const Rect& plate) {
    const std::string line = Textos::T("onboarding.conta", ContaLocalStore::Atual().Codinome);
    deck::Plate(plate);
    // A line too long even at the smallest size is cut with an ellipsis, and the tooltip then
    // gives it whole.
    deck::Label(plate.Inset(24, 0), line, {26, 18},
                {.overflow = Overflow::Ellipsis, .tooltip = line});
}

// The headline gives way until the body fits under it.
void DrawPitch(const Rect& column) {
    constexpr int BodySize = 34;
    constexpr float Gap = 24;
    const std::string& title = Textos::T("onboarding.titulo");
    const std::string& body = Textos::T("onboarding.corpo");
    // The body has a fixed size and is measured first. The headline gets the height that remains
    // and is fitted into it between sizes 76 and 48.
    const float room = column.height - deck::ParagraphHeight(column.width, body, BodySize) - Gap;
    const gui::TextStyle style = deck::FittedStyle(title, {column.width - 16, room}, {76, 48},
                                                   {.face = Face::Wide,
                                                    .align = Align::UpperLeft,
                                                    .overflow = Overflow::Wrap,
                                                    .fitHeight = true});
    // Measured again in the fitted style, so that the rule and the body follow the headline's real
    // height, however many lines it wraps to.
    const Rect headline =
        column.At(0, 32, column.width, gui::TextHeight(title, style, column.width));
    gui::Label(headline, title, style);
    deck::Rule(headline.At(0, headline.height + Gap, column.width, 2));
    deck::Paragraph(headline.Moved(0, headline.height + 2 * Gap), body, BodySize);
}

CaptionStyle SquadCaption(int size) {
    return {.size = {size, SmallestText},
            .glyph = Glyph::Squad,
            .markSize = 60,
            .gap = 20,
            .margin = 24,
            .overflow = Overflow::Wrap};
}

// The last button takes what the first two and the two gaps of 18 leave: a row 1000 wide is split
// into 430, 290 and 244. A click returns at once, so the buttons after the clicked one are not
// drawn in that frame.
AcaoDeOnboarding DrawChoices(const Rect& row) {
    const Rect play = row.At(0, 0, 0.43f * row.width, row.height);
    const Rect squad = row.At(play.width + 18, 0, 0.29f * row.width, row.height);
    const Rect later = row.Inset(play.width + squad.width + 36, 0, 0, 0);
    if (deck::Button(play, "onboarding-play", Textos::T("onboarding.jogar"),
                     {.primary = true, .caption = SquadCaption(40)})) {
        return AcaoDeOnboarding::Jogar;
    }
    if (deck::Button(squad, "onboarding-squad", Textos::T("onboarding.equipe"),
                     {.caption = SquadCaption(34)})) {
        return AcaoDeOnboarding::VerEquipe;
    }
    if (DeckArt::Button(later, "onboarding-lobby", Textos::T("onboarding.lobby"),
                        {.fontSize = 28})) {
        return AcaoDeOnboarding::IrAoLobby;
    }
    return AcaoDeOnboarding::Nenhuma;
}

}  // namespace

AcaoDeOnboarding OnboardingUI::Desenhar() {
    if (!DeckArt::Ready()) return AcaoDeOnboarding::Nenhuma;
    const DeckFrame frame;
    const Rect safe = frame.SafeArea();
    // The bottom inset sets aside the height of the buttons and 70 more. The row of choices
    // therefore lies just below the page rectangle, not inside it.
    const Rect page = safe.Inset(32, 24, 32, 70 + frame.TouchHeight());
    const Rect choices = page.At(0, page.height, page.width, frame.TouchHeight());
    const float panelWidth = std::min(980.0f, 0.57f * page.width);
    // The 210 clears what is above: the account line ends at 184, and the plate of the pitch
    // starts 16 above the pitch, at 194.
    const Rect pitch = page.At(0, 210, panelWidth, page.height - 210);

    const Rect pitchPlate =
        pitch.At(-12, -16, panelWidth + 32, std::min(396.0f, pitch.height - 40));
    // A wide window leaves the figure room enough to stand clear of the panel that its picture
    // reaches under; a narrow one sets the picture wholly beside the panel.
    constexpr float UnderThePanel = 155;  // how far the picture reaches under it
    constexpr float BesideThePanel = 12;  // the gap between the two
    // In a page 1600 wide the panel is 912 and its plate ends at 932, so the picture starts at 944
    // in a narrow window and at 757 in a wide one.
    const float artLeft = DeckFrame::Narrow() ? pitchPlate.Right() - page.x + BesideThePanel
                                              : panelWidth - UnderThePanel;
    // Drawn before the plates, so that the panel covers the part of the picture that reaches under
    // it. With no operator in the lane, the figure is left out and the rest stays the same.
    if (const SquadLane top(*PerfilStore::Atual(), "Top"); top.operador) {
        deck::Portrait(page.Inset(artLeft, 26, 0, 6), deck::PortraitOf(*top.operador));
    }
    deck::Plate(pitchPlate);
    DrawHeader(page.At(-12, -8, std::min(800.0f, panelWidth), 116));
    DrawAccountLine(page.At(-12, 122, std::min(660.0f, panelWidth - 20), 62));
    DrawPitch(pitch.Inset(32, 0, 40, 20));

    deck::Plate({safe.x, choices.y - 8, safe.width, choices.height + 40});
    return DrawChoices(choices);
}

}  // namespace kvr
