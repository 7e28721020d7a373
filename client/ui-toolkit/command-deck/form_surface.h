// The frame of the form screens: backdrop, a header with back button and titles, and a footer.
#pragma once

#include "client/ui-toolkit/command-deck/deck_controls.h"

namespace kvr {

struct FormHeader {
    std::string_view title;
    std::string_view subtitle;
    std::string_view backId;  // "social-back" and "account-back" have layouts of their own
    bool approvedFront = false;
    bool compactSocialHeader = false;
    bool hasFooter = true;  // else the content takes its room
    bool backEnabled = true;
    std::optional<std::string_view> backLabel;
};

class CommandDeckFormSurface {
public:
    static bool Ready() { return DeckControls::Ready(); }

    // True when the back button was clicked. Pair it with End through a ScopeExit.
    bool Begin(const FormHeader& header);
    void End() { frame.reset(); }

    // A text field on a plate. Returns the edited text.
    [[nodiscard]] std::string Field(const Rect& rect, std::string_view value, int maxLength,
                                    std::string_view id, int fontSize = 32);

    DeckControls Deck;

    // As the last Begin laid them out.
    Rect Content;
    Rect Footer;

private:
    std::optional<DeckFrame> frame;
};

}  // namespace kvr
