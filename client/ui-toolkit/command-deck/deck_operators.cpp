// An operator's portrait and attributes.
#include "base/text.h"
#include "client/ui-toolkit/command-deck/deck_widgets.h"
#include "client/ui-toolkit/text/art_cache.h"
#include "client/ui-toolkit/text/textos.h"
#include "contract/catalogo.h"
#include "platform/render/texture.h"

namespace kvr::deck {
namespace {

// Fractions of the figure's picture.
constexpr Rect ChestCrop{0.12f, 0.04f, 0.76f, 0.58f};
constexpr Rect BannerCrop{0.05f, 0.05f, 0.90f, 0.46f};

// Pairs a label's text key with a pointer to the member that holds its value, so one loop can read
// them all from any operator.
struct Attribute {
    std::string_view key;
    int OperadorDto::*value;
};

// The order here is the order on screen, since the grid derives each cell from the index.
constexpr Attribute Attributes[] = {
    {"attr.vida", &OperadorDto::Vida},           {"attr.dano", &OperadorDto::Dano},
    {"attr.blindagem", &OperadorDto::Blindagem}, {"attr.isolamento", &OperadorDto::Isolamento},
    {"attr.carga", &OperadorDto::Carga},
};

}  // namespace

// The flag is set only along with a figure that was found, which Portrait relies on when it reads
// the texture's size.
PortraitArt PortraitOf(std::string_view operatorId, std::string_view portraitKey) {
    if (const Texture* figure = DeckArt::Hero(operatorId)) {
        return {.texture = figure, .isFigure = true};
    }
    return {.texture = ArtCache::Retrato(portraitKey)};
}

PortraitArt PortraitOf(const OperadorDto& operador) {
    return PortraitOf(operador.Id, operador.ChaveRetrato);
}

void Portrait(const Rect& rect, const PortraitArt& art, Framing framing) {
    if (framing == Framing::Whole) return DeckArt::Fit(rect, art.texture);
    // The crops are measured on the cut-out figure, so a bust fills the rectangle uncropped.
    if (!art.isFigure) return DeckArt::Cover(rect, art.texture);

    const Rect crop = framing == Framing::Chest ? ChestCrop : BannerCrop;
    // Turns the fractions into the picture's own pixels: a figure of 1000 by 2000 gives a chest
    // crop at 120, 80 of 760 by 1160.
    const float width = art.texture->Width();
    const float height = art.texture->Height();
    DeckArt::Cover(rect, art.texture,
                   Rect(crop.x * width, crop.y * height, crop.width * width, crop.height * height));
}

void AttributeGrid(Vec2 corner, const OperadorDto& operador, const AttributeGridStyle& style) {
    int index = 0;
    for (const Attribute& attribute : Attributes) {
        // Integer division picks one axis and the remainder the other: index 3 lands in column 1,
        // row 0 when filling downwards, and in column 1, row 1 otherwise. Five entries leave the
        // last cell empty either way.
        const Vec2 place =
            style.downFirst ? Vec2(index / 3, index % 3) : Vec2(index % 2, index / 2);
        ++index;
        const Vec2 at = corner + place * style.pitch;
        const Rect cell(at.x, at.y, style.cell.x, style.cell.y);

        const std::string& name = Textos::T(attribute.key);
        // Name and value share the cell without overlapping: with a width of 200 and a value width
        // of 66, the name ends at 132 and the value starts at 134.
        Label(cell.Inset(0, 0, style.valueWidth + 2, 0), style.capitals ? ToUpper(name) : name,
              style.labelSize, {.color = style.labelColor});
        Label(cell.Inset(cell.width - style.valueWidth, 0, 0, 0),
              std::to_string(operador.*attribute.value), {style.valueSize, style.valueSize - 6},
              {.face = Face::Bold, .align = Align::MiddleRight});
    }
}

}  // namespace kvr::deck
