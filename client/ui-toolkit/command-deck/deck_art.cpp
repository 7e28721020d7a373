/*
 * Loads the command-deck fonts, textures and atlas, and draws pictures, icons and plates with
 * them. The fonts and atlas bounds sit in one shared Art, built on first use, while textures are
 * looked up by name at each call. Ready checks the whole set once and keeps the answer. Pictures
 * and icons are drawn here from texture coordinates; plates and buttons are passed on to the deck
 * widgets.
 */
#include "client/ui-toolkit/command-deck/deck_art.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "client/ui-toolkit/command-deck/deck_widgets.h"
#include "platform/app/log.h"
#include "platform/gui/font.h"
#include "platform/io/resources.h"
#include "platform/render/texture.h"

namespace kvr {
namespace {

constexpr std::string_view Pictures[] = {"squad-background", "reading-scrim-v2", "command-icons"};

// They are drawn as plates, yet count as missing without a texture and an atlas entry.
constexpr std::string_view Plates[] = {"squad-row-neutral",  "squad-row-selected-v2",
                                       "squad-header-plate", "squad-footer-plate",
                                       "button-secondary",   "button-primary"};

std::string PathOf(std::string_view name) {
    return std::string("UI/CommandDeck/").append(name);
}

// Reads the pixel bounds of the named entries. A missing file becomes empty text, which fails to
// parse, and ends in the same empty map as malformed JSON. One entry of the wrong type also
// discards those read before it.
StringMap<Rect> ReadAtlas() {
    StringMap<Rect> bounds;
    try {
        const auto atlas = nlohmann::json::parse(Resources::Text(PathOf("materials")).value_or(""));
        for (const auto& entry : atlas.at("entries")) {
            const std::string name = entry.value("name", "");
            const Rect source(entry.value("x", 0.0f), entry.value("y", 0.0f),
                              entry.value("width", 0.0f), entry.value("height", 0.0f));
            // Entries without a name or an area are skipped, and a repeated name keeps its last
            // bounds.
            if (!name.empty() && !source.Empty()) bounds[name] = source;
        }
    } catch (const nlohmann::json::exception&) {
        return {};  // Ready reports it
    }
    return bounds;
}

struct Art {
    // Members are initialised before this body runs, so the body font has been looked up by now.
    Art() { gui::SetTooltipFont(fonts.front()); }

    // In the order of Face.
    std::array<const gui::Font*, 4> fonts{
        gui::Font::Load(PathOf("Fonts/Body")), gui::Font::Load(PathOf("Fonts/BodyBold")),
        gui::Font::Load(PathOf("Fonts/Display")), gui::Font::Load(PathOf("Fonts/DisplayWide"))};
    StringMap<Rect> bounds = ReadAtlas();
    std::optional<bool> ready;
};

// Built on the first call and kept until the program ends, so fonts and atlas are read once.
Art& TheArt() {
    static Art art;
    return art;
}

// A failed atlas read shows up here: with no bounds, every plate counts as missing.
bool AllPresent(const Art& art) {
    bool present = std::ranges::count(art.fonts, nullptr) == 0;
    for (const std::string_view name : Pictures) present &= DeckArt::Texture(name) != nullptr;
    for (const std::string_view name : Plates) {
        present &= DeckArt::Texture(name) && art.bounds.contains(name);
    }
    return present;
}

// The tint replaces the GUI's, where a plate's multiplies it.
void DrawPicture(const Rect& target, const Texture* texture, const Rect& uv, Color tint) {
    const gui::StateScope scope;
    gui::SetTint(tint);
    gui::DrawTexturePart(target, texture, uv);
}

Vec2 SizeOf(const Texture& texture) {
    return Vec2(texture.Width(), texture.Height());
}

}  // namespace

bool EquipeCommandDeckArt::Ready() {
    Art& art = TheArt();
    // The outcome is stored even when it is false, so the error is logged once and art added later
    // is not noticed.
    if (!art.ready) {
        art.ready = AllPresent(art);
        if (!*art.ready) {
            Log::Error(
                "[CommandDeck] Required squad art/fonts missing. Supply Resources/UI/CommandDeck; "
                "no legacy skin substitute.");
        }
    }
    return *art.ready;
}

const gui::Font* EquipeCommandDeckArt::FontOf(Face face) {
    return TheArt().fonts[static_cast<int>(face)];
}

const Texture* EquipeCommandDeckArt::Texture(std::string_view name) {
    return kvr::Texture::Load(PathOf(name)).get();
}

const Texture* EquipeCommandDeckArt::Hero(std::string_view id) {
    // An empty id would otherwise ask for the bare portrait folder.
    return id.empty() ? nullptr : Texture(std::string("Portraits/").append(id));
}

gui::TextStyle EquipeCommandDeckArt::Type(int size, const TypeOptions& options) {
    return {.font = FontOf(options.face),
            .size = size,
            .color = options.color.value_or(Ink),
            .align = options.align,
            .wrap = options.wrap};
}

void EquipeCommandDeckArt::Surface(const Rect& target, std::string_view name, Color tint) {
    if (name == "squad-background" || name == "reading-scrim-v2") {
        const StringMap<Rect>& bounds = TheArt().bounds;
        const auto entry = bounds.find(name);
        // The atlas bounds choose the part of the picture to show; without an entry the whole
        // texture is used.
        Cover(target, Texture(name),
              entry == bounds.end() ? std::nullopt : std::optional(entry->second), tint);
    } else {
        const bool ochre = name == "button-primary" || name == "squad-row-selected-v2";
        deck::Plate(target, {.ochre = ochre, .tint = tint});
    }
}

void EquipeCommandDeckArt::Cover(const Rect& target, const kvr::Texture* texture,
                                 std::optional<Rect> source, Color tint) {
    if (!texture || target.Empty()) return;
    const Vec2 size = SizeOf(*texture);
    // Takes the largest part of the source that has the target's proportions. A 1000 by 500
    // texture on a square target shows the middle 500 by 500, so x is 250 and the texture
    // coordinates are 0.25, 0, 0.5 and 1.
    const Rect shown = gui::FitInside(source.value_or(Rect(0, 0, size.x, size.y)), target.Size());
    DrawPicture(target, texture,
                {shown.x / size.x, 1 - shown.Bottom() / size.y, shown.width / size.x,
                 shown.height / size.y},
                tint);
}

void EquipeCommandDeckArt::Fit(const Rect& target, const kvr::Texture* texture, Color tint) {
    // The whole texture is shown in its own proportions, so part of the target may stay bare,
    // where Cover would crop.
    if (texture) DrawPicture(gui::FitInside(target, SizeOf(*texture)), texture, {0, 0, 1, 1}, tint);
}

void EquipeCommandDeckArt::Icon(const Rect& target, CommandIcon icon, Color tint, Facing facing) {
    const kvr::Texture* atlas = Texture("command-icons");
    if (!atlas) return;
    const int index = static_cast<int>(icon);
    // The atlas holds two rows of two icons, with the first two in the upper row, where v starts
    // at 0.5. Index 3 gives the origin 0.5, 0. An icon beyond index 3 would need a new grid.
    Rect uv(index % 2 * 0.5f, index < 2 ? 0.5f : 0, 0.5f, 0.5f);
    // Starting at the opposite corner with negative sizes flips both axes, which makes the half
    // turn. The cell at 0.5, 0.5 becomes 1, 1, -0.5, -0.5.
    if (facing == Facing::Reverse) uv = {uv.x + 0.5f, uv.y + 0.5f, -0.5f, -0.5f};
    // Halving both sides keeps the proportions, so the size of the whole atlas also serves to fit
    // one cell.
    DrawPicture(gui::FitInside(target, SizeOf(*atlas)), atlas, uv, tint);
}

bool EquipeCommandDeckArt::Button(const Rect& rect, std::string_view control, std::string_view text,
                                  const PlainButton& options) {
    return deck::Button(
        rect, control, text,
        {.primary = options.primary,
         .enabled = options.enabled,
         .caption = {.size = {RoundToInt(options.fontSize), 24}, .icon = options.icon},
         .tooltip = options.tooltip});
}

}  // namespace kvr
