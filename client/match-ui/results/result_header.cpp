/*
 * Sets the scale and place of a result page and draws the plates at its head. FitPage comes first,
 * since Header places its plates in the rectangle that it returns; Header in turn returns the
 * place for the word that Outcome draws.
 */
#include "client/match-ui/results/result_header.h"

#include <algorithm>

#include "client/ui-toolkit/text/textos.h"
#include "platform/app/screen.h"

namespace kvr::result {

Rect FitPage(const DeckFrame& frame) {
    float scale = frame.Scale();
    if (DeckFrame::Narrow()) {
        // The reference width at the wide aspect; dividing by it ties the scale to the window's
        // width instead of its height.
        const float wide =
            DeckFrame::ReferenceHeight * DeckFrame::WideAspect.width / DeckFrame::WideAspect.height;
        scale = std::max(0.01f, frame.Factor() * Screen::Width() / wide);
        // The transform and the safe area below must use the same scale.
        gui::SetTransform(DeckFrame::Placing(scale));
    }
    // In a tall window the page keeps to the band that the screens are laid out in.
    return DeckFrame::SafeAreaAt(scale).Inset(32, 16, 32, 0);
}

void Outcome(const Rect& rect, std::string_view word, TextSize size, bool won,
             const OutcomeStyle& style) {
    deck::Label(rect, word, size,
                {.face = style.face,
                 .color = won ? DeckArt::Amber : DeckArt::Ink,
                 .fitHeight = style.fitHeight});
}

Rect Header(const Rect& page, std::string_view detail) {
    const Rect status = page.At(0, 0, 510, 158);
    deck::Plate(status);
    deck::Label(status.At(28, 12, 454, 32), Textos::T("resultado.encerrado"), 26,
                {.face = Face::Bold, .color = DeckArt::Muted});
    deck::Label(status.At(28, 116, 454, 32), detail, 27, {.color = DeckArt::Muted});

    // On a page 1000 wide the title would start at 380; the intersection moves that to 522, clear
    // of the status plate, and leaves 478.
    const Rect title = page.At(page.width - 620, 48, 620, 110)
                           .Intersection(page.Inset(status.width + 12, 0, 0, 0));
    deck::Plate(title);
    deck::Label(title, GameTitle, 34, {.face = Face::Bold, .align = Align::MiddleCenter});
    return status.At(28, 44, 454, 76);
}

}  // namespace kvr::result
