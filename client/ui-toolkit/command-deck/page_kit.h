// Small stateless kits for the screens that keep no controls of their own.
#pragma once

#include "client/ui-toolkit/command-deck/deck_widgets.h"
#include "client/ui-toolkit/text/textos.h"

namespace kvr {

class CommandDeckPage {
public:
    static std::string L(std::string_view pt, std::string_view en) { return kvr::L(pt, en); }
    static void Quiet(const Rect& r) { deck::Plate(r); }
};

class ApprovedFrontPage : public CommandDeckPage {
public:
    static void Label(const Rect& r, std::string_view text, TextSize size = 16,
                      const LabelStyle& style = {}) {
        deck::Label(r, text, size, style);
    }

    static float Paragraph(const Rect& r, std::string_view text, int size = 16,
                           deck::ParagraphStyle style = {});

    static bool Button(const Rect& r, std::string_view id, std::string_view text,
                       PlainButton options = {});

    static void Row(const Rect& r, bool selected = false) { deck::Plate(r, {.ochre = selected}); }

    // From 0 to 100, with the part before the thumb in ochre.
    [[nodiscard]] static int Slider(const Rect& r, int value, std::string_view id);
};

}  // namespace kvr
