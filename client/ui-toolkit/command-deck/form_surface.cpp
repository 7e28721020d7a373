#include "client/ui-toolkit/command-deck/form_surface.h"

#include <algorithm>

#include "client/ui-toolkit/text/textos.h"

namespace kvr {
namespace {

struct Measures {
    float margin = 20;
    float top = 16;
    float reserve = 32;  // of the safe area's height, the top included
    float header = 0;
    float title = 52;
    float footer = 0;
    bool subtitle = true;
};

Measures MeasuresFor(const FormHeader& form, float safeWidth, const DeckControls& deck) {
    const float header = std::max(112.0f, deck.Hit());
    if (!form.approvedFront) return {.header = header, .footer = deck.Hit()};
    if (form.backId == "social-back") {
        return {.margin = 28,
                .header = std::max(84.0f, 44 / deck.Scale()),
                .title = 68,
                .footer = 90,
                .subtitle = false};
    }
    return {.margin = std::min(76.0f, 0.045f * safeWidth),
            .top = 40,
            .reserve = 100,
            .header = header,
            .footer = 142};
}

void DrawMotto(const Rect& header) {
    if (header.width <= 1200) return;
    deck::Label(header.At(header.width - 545, 35, 325, 42), "KARVU VELLOMAR", 22,
                {.face = Face::Bold, .color = DeckArt::Muted});
    deck::Label(header.At(header.width - 155, 14, 140, 82),
                L("TRABALHO\nSOBREVIVÊNCIA\nDISCIPLINA", "LABOUR\nSURVIVAL\nDISCIPLINE"), 18,
                {.color = DeckArt::Muted, .overflow = Overflow::Wrap});
}

}  // namespace

bool CommandDeckFormSurface::Begin(const FormHeader& form) {
    frame.emplace(DeckFrameOptions{.referenceStyle = false});
    Deck.Begin(*frame);

    const Rect safe = frame->SafeArea();
    const Measures size = MeasuresFor(form, safe.width, Deck);
    const Rect page = safe.Inset(size.margin, size.top, size.margin, size.reserve - size.top);
    const bool account = form.backId == "account-back";

    const float headerWidth = form.compactSocialHeader ? std::min(760.0f, page.width) : page.width;
    const Rect header = page.At(0, 0, headerWidth, size.header);
    const Rect back = header.At(0, 0, account ? 280 : 210, header.height);
    Deck.Quiet(header);
    const bool leaving =
        Deck.Button(back, form.backId, form.backLabel.value_or(Textos::T("editor.deck.back")),
                    {.enabled = form.backEnabled, .icon = CommandIcon::Arrow});

    const Rect titles = header.Inset(back.width + 24, 0, 20, 0);
    Deck.Label(titles.At(0, 8, titles.width, size.title), form.title, 42, {.face = Face::Display});
    if (size.subtitle) {
        Deck.Label(titles.At(0, 62, titles.width, 42), form.subtitle, 24,
                   {.color = DeckArt::Muted, .overflow = Overflow::Wrap});
    }

    if (account) {
        DrawMotto(header);
        Footer = {page.x + 20, page.Bottom() - 162, page.width - 40, 150};
        Content = {page.x + 20, header.Bottom() + 28, page.width - 100,
                   std::max(1.0f, Footer.y - header.Bottom() - 58)};
    } else {
        const float footer = form.hasFooter ? size.footer : 0;
        Footer = {page.x, page.Bottom() - footer, page.width, footer};
        Content = {page.x, header.Bottom() + 24, page.width,
                   std::max(1.0f, Footer.y - header.Bottom() - 40)};
    }
    if (form.hasFooter) deck::Plate(Footer);
    return leaving;
}

std::string CommandDeckFormSurface::Field(const Rect& rect, std::string_view value, int maxLength,
                                          std::string_view id, int fontSize) {
    Deck.Plate(rect);
    gui::TextStyle style = DeckArt::Type(fontSize, {.align = Align::MiddleLeft});
    style.padding = {.left = 18, .right = 18, .top = 8, .bottom = 8};
    return gui::TextField(rect, value, maxLength, style, {.name = id});
}

}  // namespace kvr
