// What the tabs of the friends screen share: how a player and an action on one are drawn.
#pragma once

#include <optional>
#include <string_view>

#include "client/core/api/social_records.h"
#include "client/ui-toolkit/command-deck/deck_widgets.h"

namespace kvr {

void ContatoTexto(const Rect& rect, std::string_view text, TextSize size, Face face = Face::Body,
                  Color color = DeckArt::Ink);

// A bust with the player's initials, in place of a picture.
void ContatoIdentidade(const Rect& rect, std::string_view codename);

// A dot, and beside it whether the player is available, the words this far in.
inline constexpr float PresenceIndent = 30;
void ContatoPresenca(const Rect& line, const api::PublicPlayer& player, TextSize size);

// Level, rank and peak rating, a line each, from the first line down.
void ContactRecord(const Rect& firstLine, const api::PublicPlayer& player, TextSize size);

// The words of a profile card, which stand this far in from its sides, and their types.
struct ProfileCardWords {
    float inset = 20;
    TextSize codename{46, 30};
    TextSize code{32, 26};
    TextSize presence{27, 22};
    TextSize record{28, 23};
};
inline constexpr ProfileCardWords ProfileCard{};

// Where the silhouette behind a profile card's words stands: clear of the words in a narrow
// window, and nowhere where that leaves it too little room.
std::optional<Rect> ProfileCardArt(const Rect& card, const api::PublicPlayer& player);

struct ContactButton {
    Glyph glyph = Glyph::Disc;  // a disc bears a "!"
    bool primary = false;
    bool enabled = true;
    bool strict = false;  // disabled, it looks wholly switched off
    std::string_view subCaption;
};

bool ContatoAcao(const Rect& rect, std::string_view control, std::string_view caption,
                 const ContactButton& button);

}  // namespace kvr
