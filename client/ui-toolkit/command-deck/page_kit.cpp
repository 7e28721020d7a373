#include "client/ui-toolkit/command-deck/page_kit.h"

#include <algorithm>

namespace kvr {

float ApprovedFrontPage::Paragraph(const Rect& r, std::string_view text, int size,
                                   deck::ParagraphStyle style) {
    style.leading = 6;
    return deck::Paragraph(r, text, size, style);
}

bool ApprovedFrontPage::Button(const Rect& r, std::string_view id, std::string_view text,
                               PlainButton options) {
    options.fontSize = 18;
    return DeckArt::Button(r, id, text, options);
}

int ApprovedFrontPage::Slider(const Rect& r, int value, std::string_view id) {
    constexpr float Thumb = 38;
    const float middle = r.Center().y;
    const Rect track(r.x + Thumb / 2, middle - 12, std::max(1.0f, r.width - Thumb), 24);
    deck::Plate(track);

    value = deck::PercentSlider(r, id, value, Thumb);
    const float filled = track.width * value / 100;
    gui::PushClip(track.At(0, 0, filled, track.height));
    deck::Plate(track, {.ochre = true});
    gui::PopClip();
    deck::Plate(Rect::Around({track.x + filled, middle}, 24, 40));
    return value;
}

}  // namespace kvr
