// The command-deck look: its inks, fonts and textures, and the drawing built on them.
#pragma once

#include "client/ui-toolkit/command-deck/deck_style.h"
#include "platform/gui/gui.h"

namespace kvr {

struct TypeOptions {
    Face face = Face::Body;
    std::optional<Color> color;  // else Ink
    Align align = Align::UpperLeft;
    bool wrap = false;
};

struct PlainButton {
    bool primary = false;
    bool enabled = true;
    std::optional<CommandIcon> icon;
    float fontSize = 29;  // shrinks to 24 to fit
    std::string_view tooltip;
};

class EquipeCommandDeckArt {
public:
    static constexpr Color Ink{0.89f, 0.88f, 0.84f};
    static constexpr Color Muted{0.71f, 0.72f, 0.69f};
    static constexpr Color Amber{0.91f, 0.63f, 0.24f};
    static constexpr Color ReadyInk{0.70f, 0.75f, 0.60f};
    static constexpr Color SelectedInk{0.01f, 0.009f, 0.006f};  // on ochre

    // All the required art is there. The first failure is logged.
    static bool Ready();

    // Null when missing, which a text style reads as the default font.
    static const gui::Font* FontOf(Face face);

    // Below "UI/CommandDeck/"; null when missing.
    static const kvr::Texture* Texture(std::string_view name);
    static const kvr::Texture* Hero(std::string_view id);

    static gui::TextStyle Type(int size, const TypeOptions& options = {});

    // "squad-background" and "reading-scrim-v2" are pictures, "button-primary" and
    // "squad-row-selected-v2" ochre plates, and every other name is a graphite plate.
    static void Surface(const Rect& target, std::string_view name, Color tint = Color::White());

    // Fills the target with the middle of the source, given in pixels from the top left.
    static void Cover(const Rect& target, const kvr::Texture* texture,
                      std::optional<Rect> source = {}, Color tint = Color::White());
    static void Fit(const Rect& target, const kvr::Texture* texture, Color tint = Color::White());

    enum class Facing { Normal, Reverse };  // Reverse is half a turn
    static void Icon(const Rect& target, CommandIcon icon, Color tint = Ink,
                     Facing facing = Facing::Normal);

    static bool Button(const Rect& rect, std::string_view control, std::string_view text,
                       const PlainButton& options = {});
};

using DeckArt = EquipeCommandDeckArt;

}  // namespace kvr
