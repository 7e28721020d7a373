/*
 * Builds the one theme that the overlay widgets read: packaged JSON values over the built-in
 * defaults, then the font, then the sprite sets. The first call of Atual sets this off through
 * LoadTheme, which runs Parse and then Carregar. Carregar loads the mobile sets before it lets the
 * industrial set overwrite them, so that order matters. Folder turns a folder of sprites into a
 * shared set of pieces, in which a missing sprite stays as a part with a null texture and size
 * zero.
 */
#include "client/ui-toolkit/overlay-kit/ui_theme.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/app/log.h"
#include "platform/gui/font.h"
#include "platform/io/resources.h"
#include "platform/render/texture.h"

namespace kvr {
namespace {

using Role = MMSpriteRole;
using Tile = MMTileMode;

const char* const Root = "UI/Mobile/sprites/";
const char* const LegacyRoot = "UI/Shared/zaza-vuvodud-sprites-semantic-v3/sprites/";
const char* const IndustrialRoot = "UI/IndustrialPilot/sprites/";

const Texture* Sprite(const char* root, std::string_view path) {
    return Texture::Load(std::string(root).append(path)).get();
}

MMTexturePart PartOf(const Texture* texture, Role role, Tile tile) {
    return {texture, role, tile, texture ? Vec2(texture->Width(), texture->Height()) : Vec2(0)};
}

// The pieces of one folder of sprites.
struct Folder {
    std::string path;
    bool industrial = false;

    // The role follows from the tile mode: a piece that does not tile is fixed. An industrial
    // piece is looked up under its own root only, so a missing one stays null and
    // CarregarIndustrial can notice it; the others go through Part and its two roots.
    MMTexturePart Piece(std::string_view name, Tile tile = Tile::None) const {
        const std::string piece = (path + "/").append(name);
        const Role role = tile == Tile::None ? Role::Fixed : Role::FlexibleTiled;
        return industrial ? PartOf(Sprite(IndustrialRoot, piece), role, tile)
                          : MM_UITheme::Part(piece, role, tile);
    }

    // The industrial set has none.
    MMTexturePart Ornament(std::string_view name) const {
        // An empty part has no texture, so its WidthAtHeight is 0.
        if (industrial) return {};
        return MM_UITheme::Part((path + "/").append(name), Role::OrnamentedFixed, Tile::None);
    }

    // Each call makes a new object, so two sets differ by pointer even when their sprites are the
    // same. The initialisers are positional and must follow the member order of MMFivePieceArt.
    MMFiveRef Five() const {
        return std::make_shared<MMFivePieceArt>(
            MMFivePieceArt{Piece("cap_left"), Piece("center_plain", Tile::Horizontal),
                           Ornament("center_ornamented"), Piece("cap_right")});
    }

    MMThreeRef Three(std::string_view first = "cap_left", std::string_view plain = "center_plain",
                     std::string_view last = "cap_right", Tile tile = Tile::Horizontal) const {
        return std::make_shared<MMThreePieceArt>(
            MMThreePieceArt{Piece(first), Piece(plain, tile), Piece(last)});
    }

    MMThreeRef Scrollbar() const {
        return Three("cap_top", "track_plain", "cap_bottom", Tile::Vertical);
    }

    MMNineRef Nine() const {
        return std::make_shared<MMNinePieceArt>(MMNinePieceArt{
            .cornerTL = Piece("corner_tl"),
            .cornerTR = Piece("corner_tr"),
            .cornerBL = Piece("corner_bl"),
            .cornerBR = Piece("corner_br"),
            .edgeTop = Piece("edge_top_plain", Tile::Horizontal),
            .edgeBottom = Piece("edge_bottom_plain", Tile::Horizontal),
            .edgeLeft = Piece("edge_left_plain", Tile::Vertical),
            .edgeRight = Piece("edge_right_plain", Tile::Vertical),
            .fill = Piece("center_fill", Tile::Both),
            .ornamentTop = Ornament("ornament_top_center"),
            .ornamentBottom = Ornament("ornament_bottom_center"),
            .ornamentLeft = Ornament("ornament_left_mid"),
            .ornamentRight = Ornament("ornament_right_mid"),
        });
    }
};

// The callback decides what a state is, a set of pieces or a single texture. For "buttons" with
// pieces, the neutral left cap is first looked up as "UI/Mobile/sprites/buttons/neutral/cap_left".
template <class Art, class Load>
void LoadStates(const std::string& folder, Load load, Art& neutral, Art& cyan, Art& amber) {
    neutral = load(folder + "/neutral");
    cyan = load(folder + "/cyan_selected");
    amber = load(folder + "/amber_primary");
}

// Not being a template, this overload is preferred to the next one for a Color. With fewer than
// four elements at() throws; elements after the fourth are ignored.
void Read(const nlohmann::json& value, Color& color) {
    color = {value.at(0), value.at(1), value.at(2), value.at(3)};
}

// Throws when the JSON value has the wrong type, such as a string for a size. A fraction read into
// an int field is cut, 9.7 to 9.
template <class Number>
void Read(const nlohmann::json& value, Number& number) {
    value.get_to(number);
}

MM_UITheme LoadTheme() {
    MM_UITheme theme;
    if (const auto text = Resources::Text("UI/Shared/MM_UITheme_Default")) {
        // The assignment happens only once Parse has returned, so a single bad value leaves the
        // whole theme at its defaults instead of half read.
        LogExceptions("tema", [&] { theme = MM_UITheme::Parse(*text); });
    }
    theme.Carregar();
    return theme;
}

}  // namespace

// Keeps the sprite's proportions: a texture 64 wide and 32 high, at height 16, gives 64 * 16 / 32
// = 32. The height test prevents a division by zero.
float MMTexturePart::WidthAtHeight(float height) const {
    return texture && texture->Height() > 0 ? texture->Width() * height / texture->Height() : 0;
}

// The theme is built once and constant from then on. Nothing that LoadTheme calls may use Atual,
// because re-entering the initialisation of a local static is undefined behaviour.
const MM_UITheme& MM_UITheme::Atual() {
    static const MM_UITheme theme = LoadTheme();
    return theme;
}

MM_UITheme MM_UITheme::Parse(std::string_view text) {
    const auto json = nlohmann::json::parse(text);
    MM_UITheme theme;
    const auto read = [&](const char* key, auto& field) {
        // An absent key leaves the default in place. The test is needed because operator[] on a
        // const JSON object requires the key to exist.
        if (json.contains(key)) Read(json[key], field);
    };
// The C++ name of a field is also its JSON key, so renaming the field changes the format. A field
// that is not listed here, such as focusCyan, is not read from the text.
#define FIELD(name) read(#name, theme.name)
    FIELD(neutral), FIELD(neutralRaised), FIELD(neutralInset), FIELD(primaryAmber);
    FIELD(dangerRed), FIELD(successGreen), FIELD(infoBlue), FIELD(disabled);
    FIELD(textPrimary), FIELD(textSecondary), FIELD(line);
    FIELD(pageTitleSize), FIELD(sectionTitleSize), FIELD(fieldLabelSize), FIELD(buttonLabelSize);
    FIELD(bodySize), FIELD(captionSize), FIELD(valueSize);
    FIELD(spacingXS), FIELD(spacingS), FIELD(spacingM), FIELD(spacingL), FIELD(spacingXL);
    FIELD(pageMargin), FIELD(contentMargin), FIELD(sectionGap), FIELD(groupGap);
    FIELD(controlHeightCompact), FIELD(controlHeightSmall), FIELD(controlHeightMedium);
    FIELD(controlHeightLarge), FIELD(controlHitHeight), FIELD(controlMinWidth);
    FIELD(topBarHeight), FIELD(sectionHeaderHeight), FIELD(listRowHeight);
    FIELD(iconContentScale), FIELD(rowTextGap), FIELD(scrollbarWidth), FIELD(bottomPadding);
    FIELD(seamOverlap), FIELD(transitionFast), FIELD(transitionStandard);
    FIELD(emissiveFocus), FIELD(emissivePrimary);
#undef FIELD
    return theme;
}

const gui::Font* MM_UITheme::FonteDoJogo() {
    return gui::Font::Load("UI/Fonts/KVR_Industrial");
}

// The legacy root is asked only when the mobile root has no such sprite, piece by piece, so one
// set may mix sprites of both.
MMTexturePart MM_UITheme::Part(std::string_view path, MMSpriteRole role, MMTileMode tile) {
    const Texture* texture = Sprite(Root, path);
    return PartOf(texture ? texture : Sprite(LegacyRoot, path), role, tile);
}

// The flags make a second call skip the sprites, while a font that was not found is looked up
// again. The industrial step has to come last, since it overwrites fields that LoadMobileArt
// fills.
void MM_UITheme::Carregar() {
    focusCyan = MM_UITheme().focusCyan;
    if (!font) font = FonteDoJogo();
    if (!mobileArtLoaded) LoadMobileArt();
    if (!industrialArtChecked) CarregarIndustrial();
}

void MM_UITheme::LoadMobileArt() {
    // Records the attempt, not its success: a missing sprite does not clear it.
    mobileArtLoaded = true;
    const auto five = [](const std::string& path) { return Folder{path}.Five(); };
    const auto three = [](const std::string& path) { return Folder{path}.Three(); };
    // An icon slot is one whole sprite and, unlike the pieces, has no legacy fallback.
    const auto slot = [](const std::string& path) { return Sprite(Root, path); };
    LoadStates("buttons", five, buttonNeutral, buttonCyan, buttonAmber);
    LoadStates("compact/buttons", three, compactButtonNeutral, compactButtonCyan,
               compactButtonAmber);
    LoadStates("rows", five, listRowNeutral, listRowCyan, listRowAmber);
    LoadStates("compact/rows", five, iconSafeRowNeutral, iconSafeRowCyan, iconSafeRowAmber);
    LoadStates("compact/rows_plain", five, plainRowNeutral, plainRowCyan, plainRowAmber);
    LoadStates("compact/icon_slots", slot, iconSlotNeutral, iconSlotCyan, iconSlotAmber);
    topbar = five("shell/topbar");
    modal = Folder{"shell/window"}.Nine();
    sidebar = Folder{"shell/sidebar"}.Nine();
    sectionHeader =
        Folder{"section_header"}.Three("left_matched", "body_matched_tile", "right_matched");
    scrollbar = Folder{"scrollbar"}.Scrollbar();
    dividerPlain = Folder{"divider"}.Piece("line_plain_tile", Tile::Horizontal);
    dividerOrnament = Folder{"divider"}.Ornament("center_ornament");
}

void MM_UITheme::CarregarIndustrial() {
    industrialArtChecked = true;
    const Folder stripFolder{.path = "strip", .industrial = true};
    const MMThreeRef strip = stripFolder.Three();
    const MMNineRef frame = Folder{.path = "frame", .industrial = true}.Nine();
    for (const MMTexturePart& part :
         {frame->cornerTL, frame->cornerTR, frame->cornerBL, frame->cornerBR, frame->edgeTop,
          frame->edgeBottom, frame->edgeLeft, frame->edgeRight, frame->fill, strip->firstFixed,
          strip->plain, strip->lastFixed}) {
        // One missing texture among the twelve parts of the frame and the strip keeps all the
        // mobile art, since no set has been replaced yet. The ornaments are left out of the test
        // because an industrial folder always gives empty ones.
        if (!part.texture) return;
    }

    industrialArtLoaded = true;
    industrialFrame = modal = sidebar = frame;
    // One object now serves all three button states and the top bar, so comparing pointers no
    // longer tells neutral from cyan or amber. This must precede the row assignments, which copy
    // topbar.
    buttonNeutral = buttonCyan = buttonAmber = topbar = stripFolder.Five();
    listRowNeutral = listRowCyan = listRowAmber = topbar;
    iconSafeRowNeutral = iconSafeRowCyan = iconSafeRowAmber = topbar;
    plainRowNeutral = plainRowCyan = plainRowAmber = topbar;
    compactButtonNeutral = compactButtonCyan = compactButtonAmber = sectionHeader = strip;
    scrollbar = Folder{.path = "scrollbar", .industrial = true}.Scrollbar();
    iconSlotNeutral = iconSlotCyan = iconSlotAmber = Sprite(IndustrialRoot, "frame/full");
}

}  // namespace kvr
