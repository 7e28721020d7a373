/*
 * Draws the finished icon bitmaps in coordinates that run from 0 to 1 from the top left corner.
 * The tiles are layered from back to front: mount, sunken well or painted face, wear, then the
 * pictogram, so that Weather marks the mount and leaves the pictogram crisp. An item's badge comes
 * last of all. Stencil has neither mount nor wear.
 */
#include "tools/assets/icons/tiles.h"

#include "tools/assets/paint/picture.h"

namespace kvr::assets {
namespace {

constexpr int Side = 160;
constexpr Point Middle{0.5f, 0.5f};
// Lengths are fractions of the side, so this is about 2.2 of the 160 pixels.
constexpr float Bevel = 0.014f;
constexpr Rgb Gunmetal{0.25f, 0.26f, 0.25f};

// The interface is matte: its accents are toned down to the look of old enamel.
Rgb Enamel(Rgb colour) {
    // White comes out near (0.75, 0.72, 0.65): greyer, darker and warmer.
    return glm::mix(colour, Gunmetal, 0.25f) * Rgb(0.92f, 0.88f, 0.8f);
}

// Half the side of the box to fit into: 0.31 allows a mark of 0.62, about 99 pixels.
Shape Centred(const Shape& pictogram, float half) {
    return pictogram.Fitted(Box::Around(Middle, half));
}

void DrawWell(Picture& picture, const Shape& well, Rgb colour, float glow) {
    // The negative bevel sinks this plate, where the positive one of the mounts raises them.
    picture.Plate(well, Paint::Lit(palette::Graphite * 0.8f), -Bevel * 1.5f);
    picture.Glow(well, {0.5f, 0.6f}, 0.6f, Enamel(colour), glow);
}

void DrawPale(Picture& picture, const Shape& mark, Rgb tint) {
    // A drop shadow, about 2 pixels right and 4 down. It has to be filled before the mark that
    // covers most of it.
    picture.Fill(mark.Moved({0.012f, 0.024f}), {palette::Black, 0.6f});
    picture.Fill(mark, {palette::Bone * 1.06f, glm::mix(palette::Bone, tint, 0.6f)});
}

void DrawDark(Picture& picture, const Shape& mark) {
    // The pale copy peeps out just below the mark like a lit lower lip, which makes the mark look
    // pressed in.
    picture.Fill(mark.Moved({0.004f, 0.012f}), {palette::White, 0.3f});
    picture.Fill(mark, palette::Soot);
}

// Top left: screens put the tier in the bottom right corner.
void DrawBadge(Picture& picture, const Shape& badge, Rgb colour) {
    constexpr Box Tab{{0.02f, 0.02f}, {0.38f, 0.38f}};
    const Shape tab = Shape::Chamfered(Tab, 0.08f);
    picture.Outline(tab, 0.035f, palette::Soot);
    picture.Plate(tab, Paint::Lit(glm::mix(colour, palette::Bone, 0.12f) * 0.92f), Bevel);
    // The tab is 0.36 wide, so the inset leaves the badge 0.25, or 40 pixels.
    picture.Fill(badge.Fitted(Tab.Inset(0.055f)), palette::Soot);
}

}  // namespace

Bitmap ItemTile(const Tile& tile, const Shape& badge, int tier) {
    constexpr Box Outer{{0.02f, 0.02f}, {0.98f, 0.98f}};
    const Shape plate = Shape::Chamfered(Outer, 0.09f);
    const Shape well = Shape::Chamfered(Outer.Inset(tier == 1 ? 0.045f : 0.06f), 0.06f);

    Picture picture(Side);
    picture.Plate(plate, Paint::Lit(tier == 2 ? Enamel(tile.colour) * 0.8f : Gunmetal), Bevel);
    if (tier == 3) {
        picture.Plate(plate, Paint::Lit(palette::Ochre), Bevel);
        // The stripes start at 0.9 but the well, drawn later, reaches down to 0.92, so they show
        // only in the rim below it.
        picture.FillInside(plate, Shape::HazardStripes({{0, 0.9f}, {1, 1}}, 0.16f), palette::Soot);
    }
    // Tiers 1, 2 and 3 glow at 0.47, 0.69 and 0.91.
    DrawWell(picture, well, tile.colour, 0.25f + 0.22f * tier);
    picture.Weather(0.9f, tile.seed);

    const bool badged = !badge.contours.empty();
    const Shape mark = Centred(tile.pictogram, badged ? 0.29f : 0.31f);
    // With a badge the mark is smaller and moves right and down, away from the corner the badge
    // takes.
    DrawPale(picture, badged ? mark.Moved({0.055f, 0.045f}) : mark, tile.colour);
    if (badged) DrawBadge(picture, badge, tile.colour);
    return picture.ToBitmap();
}

Bitmap AbilityTile(const Tile& tile, bool ultimate) {
    constexpr Box Outer{{0.02f, 0.02f}, {0.98f, 0.98f}};
    const Shape plate = Shape::Chamfered(Outer, 0.22f);
    // The chamfer shrinks with the inset so that the rim is as wide on the slanted sides as on the
    // straight ones: 0.22 - 0.075 * (2 - sqrt(2)) is 0.176.
    const Shape face = Shape::Chamfered(Outer.Inset(0.075f), 0.176f);
    const Shape mark = Centred(tile.pictogram, 0.275f);

    Picture picture(Side);
    picture.Plate(plate, Paint::Lit(ultimate ? palette::Ochre : Gunmetal), Bevel);
    if (ultimate) {
        picture.FillInside(plate, Shape::HazardStripes(Outer, 0.17f), {palette::Soot, 0.92f});
        picture.Outline(face, 0.03f, palette::Soot);
        picture.Plate(face, Paint::Lit(glm::mix(tile.colour, Enamel(tile.colour), 0.55f)), Bevel);
        picture.Weather(0.9f, tile.seed);
        DrawDark(picture, mark);
    } else {
        DrawWell(picture, face, tile.colour, 0.6f);
        picture.Outline(face, 0.018f, Enamel(tile.colour));
        picture.Weather(0.9f, tile.seed);
        DrawPale(picture, mark, tile.colour);
    }
    return picture.ToBitmap();
}

Bitmap ModuleTile(const Tile& tile) {
    Picture picture(Side);
    // The bars run from side to side and are drawn first; the hexagon then hides their middles and
    // leaves stubs on the left and right.
    for (const float y : {0.35f, 0.465f, 0.58f}) {
        picture.Plate(Shape::Rectangle({{0.02f, y}, {0.98f, y + 0.07f}}), palette::Ochre, Bevel);
    }
    picture.Plate(Shape::Regular(6, Middle, 0.49f), Paint::Lit(Enamel(tile.colour)), Bevel);
    DrawWell(picture, Shape::Regular(6, Middle, 0.39f), tile.colour, 0.55f);
    picture.Weather(0.9f, tile.seed);
    DrawPale(picture, Centred(tile.pictogram, 0.225f), tile.colour);
    return picture.ToBitmap();
}

Bitmap ProtocolTile(const Tile& tile) {
    const Shape collar = Shape::Circle(Middle, 0.48f);
    const Shape button = Shape::Circle(Middle, 0.37f);
    Picture picture(Side);
    picture.Plate(collar, Paint::Lit(Gunmetal), Bevel);
    // This hexagon is not drawn. Its corners place the bolts between the button's edge at 0.37 and
    // the collar's at 0.48.
    const Shape bolts = Shape::Regular(6, Middle, 0.432f);
    for (const Point at : bolts.contours[0]) picture.Bolt(at, 0.03f);
    DrawWell(picture, button, tile.colour, 0.75f);
    picture.Outline(button, 0.025f, Enamel(tile.colour));
    picture.Weather(0.9f, tile.seed);
    DrawPale(picture, Centred(tile.pictogram, 0.25f), tile.colour);
    return picture.ToBitmap();
}

Bitmap Stencil(const Shape& pictogram) {
    Picture picture(Side);
    picture.Fill(Centred(pictogram, 0.43f), palette::White);
    return picture.ToBitmap();
}

}  // namespace kvr::assets
