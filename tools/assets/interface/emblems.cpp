/*
 * Draws the game's mark, its wordmark, a rank insignia and a reward crate from polygons in unit
 * coordinates. Nut and Monogram define the mark once, and the painted logo, both masks and the
 * front of the crate reuse them. The masks are plain white fills, while the other pictures stack
 * bevelled plates from back to front and are weathered last, each with its own seed. The crate's
 * faces are designed as flat unit squares, which CrateFace then slants into place.
 */
#include "tools/assets/interface/emblems.h"

#include "tools/assets/paint/picture.h"
#include "tools/assets/paint/typeface.h"

namespace kvr::assets {
namespace {

constexpr int Side = 512;
constexpr Point Middle{0.5f, 0.5f};
constexpr float Bevel = 0.009f;

// Mirroring reverses the winding of a contour and Hole reverses it back, so the copy still counts
// as ink when added to the original.
Shape Mirrored(const Shape& shape) {
    return shape.Scaled({-1, 1}, Middle).Hole();
}

// A hexagon nut in two halves, as a stencil would cut it.
Shape Nut() {
    // Runs down the outer rim and back up the inner one. Mirrored, 0.518 becomes 0.482, which
    // leaves a slit of 0.036 at top and bottom, about 18 pixels at full size.
    const Shape half = Shape::Polygon({{0.518f, 0.01f},
                                       {0.933f, 0.25f},
                                       {0.933f, 0.75f},
                                       {0.518f, 0.99f},
                                       {0.518f, 0.895f},
                                       {0.851f, 0.703f},
                                       {0.851f, 0.297f},
                                       {0.518f, 0.105f}});
    return half + Mirrored(half);
}

// A K over a V, which together make a drill going into the ground.
Shape Monogram() {
    const Shape stem = Shape::Rectangle({{0.315f, 0.27f}, {0.42f, 0.565f}});
    // The arms come no closer to the stem than 0.017, so the K is also cut in two.
    const Shape arms = Shape::Polygon({{0.565f, 0.27f},
                                       {0.7f, 0.27f},
                                       {0.57f, 0.4175f},
                                       {0.7f, 0.565f},
                                       {0.565f, 0.565f},
                                       {0.437f, 0.4175f}});
    const Shape vee = Shape::Polygon({{0.235f, 0.6f},
                                      {0.39f, 0.6f},
                                      {0.5f, 0.695f},
                                      {0.61f, 0.6f},
                                      {0.765f, 0.6f},
                                      {0.5f, 0.825f}});
    return stem + arms + vee;
}

// Points up, with `top` as the height of the tip; the arms fall 0.62 for each 1 they go outwards.
// Thickness is measured vertically, not across the arm.
Shape Chevron(float top, float halfWidth, float thickness) {
    const float drop = halfWidth * 0.62f;
    return Shape::Polygon({{0.5f, top},
                           {0.5f + halfWidth, top + drop},
                           {0.5f + halfWidth, top + drop + thickness},
                           {0.5f, top + thickness},
                           {0.5f - halfWidth, top + drop + thickness},
                           {0.5f - halfWidth, top + drop}});
}

// One face of the crate: lays a figure drawn in the unit square onto it.
struct CrateFace {
    Point origin, across, down;

    // A point's x goes along `across` and its y along `down`. On the crate's front, (1, 1) lands
    // at (0.6, 0.88). The turn from across to down must stay clockwise, or figures would come out
    // with their winding reversed.
    Shape operator()(Shape shape) const {
        for (std::vector<Point>& contour : shape.contours) {
            for (Point& p : contour) p = origin + across * p.x + down * p.y;
        }
        return shape;
    }
    Shape operator()(Point low, Point high) const { return (*this)(Shape::Rectangle({low, high})); }
};

// `light` scales the paints of the whole side, which is how the two sides come to face the light
// differently. The corner posts are drawn last and cover the ends of the band and the skirt.
void DrawCrateSide(Picture& picture, const CrateFace& face, float light) {
    picture.Plate(face({0, 0}, {1, 1}), Paint::Lit(palette::Graphite * 2.0f * light), Bevel);
    picture.Plate(face(Shape::Chamfered({{0.17f, 0.3f}, {0.83f, 0.76f}}, 0.06f)),
                  palette::Graphite * 1.2f * light, -Bevel);
    const Shape skirt = face({0, 0.83f}, {1, 1});
    picture.Plate(skirt, palette::Ochre * light, Bevel / 2);
    // The stripes go through the face as well, so they slant with the skirt.
    picture.FillInside(skirt, face(Shape::HazardStripes({{0, 0.83f}, {1, 1}}, 0.2f)),
                       palette::Soot);
    picture.Plate(face({0, 0}, {1, 0.2f}), Paint::Lit(palette::Ochre * light), Bevel);
    for (const float x : {0.0f, 0.89f}) {
        picture.Plate(face({x, 0}, {x + 0.11f, 1}), Paint::Lit(palette::Steel * light), Bevel);
        for (const float y : {0.1f, 0.9f}) {
            // A bolt takes only a centre and a radius, so the centre is mapped by hand and the
            // bolt stays round on a slanted face.
            picture.Bolt(face.origin + face.across * (x + 0.055f) + face.down * y, 0.012f);
        }
    }
}

}  // namespace

Bitmap PaintedLogo() {
    // Screens crop the outer 7 %.
    const auto inside = [](const Shape& shape) { return shape.Scaled(Point(0.85f), Middle); };
    Picture picture(Side);
    picture.Fill(inside(Shape::Regular(6, Middle, 0.47f)), Paint::Lit(palette::Graphite * 0.8f));
    picture.Plate(inside(Nut()), Paint::Lit(palette::Ochre), Bevel);
    picture.Fill(inside(Monogram()).Moved({0.005f, 0.012f}), {palette::Black, 0.7f});
    picture.Plate(inside(Monogram()), Paint::Lit(palette::Bone * 0.9f), Bevel * 0.7f);
    for (int i = 0; i < 6; ++i) {
        // Not passed through `inside`: 0.385 is already the middle of the shrunken ring, whose
        // corners reach from about 0.345 to 0.425. Corners 0 and 3 lie opposite each other and
        // stay without bolts.
        const Point corner = Shape::Regular(6, Middle, 0.385f).contours[0][i];
        if (i % 3 != 0) picture.Bolt(corner, 0.019f);
    }
    picture.Weather(0.8f, 1);
    return picture.ToBitmap();
}

Bitmap LogoMask() {
    Picture picture(Side);
    picture.Fill(Nut() + Monogram(), palette::White);
    return picture.ToBitmap();
}

Bitmap WordmarkMask() {
    constexpr int Height = 200;
    // In units of the picture's height: the canvas is five units wide, and the mark takes the
    // first.
    constexpr float Left = 1.1f, Right = 4.96f, CapHeight = 0.37f;
    const Typeface headline = Typeface::Headline();
    // Measures the K at its natural size to find the scale that makes capitals 0.37 high, 74
    // pixels.
    const float em = CapHeight / headline.Lettering("K", 0).Bounds().Size().y;
    // Stretches the longer word to fill Left to Right exactly. Both lines share the factor, so
    // their letters are equally wide.
    const float widening = (Right - Left) / headline.Lettering("VELLOMAR", 0.03f).Bounds().Size().x;
    const auto line = [&](std::string_view word, float baseline) {
        const Shape letters = headline.Lettering(word, 0.03f).Scaled({widening, em}, Point(0));
        // Subtracting the line's own left bound cancels the space a font leaves before the first
        // letter, so both lines start flush.
        return letters.Moved({Left - letters.Bounds().low.x, baseline});
    };

    const Shape first = line("KARVU", 0.07f + CapHeight);
    // Takes up the rest of the first line, as high as its capitals, so that it ends level with the
    // second line.
    const Box bar{{first.Bounds().high.x + 0.14f, 0.07f}, {Right, 0.07f + CapHeight}};
    Picture picture(5 * Height, Height);
    picture.Fill(Nut() + Monogram(), palette::White);
    picture.Fill(first + line("VELLOMAR", 0.93f), palette::White);
    picture.FillInside(Shape::Rectangle(bar), Shape::HazardStripes(bar, 0.3f), palette::White);
    return picture.ToBitmap();
}

Bitmap RankInsignia() {
    Picture picture(Side);
    for (int i = 0; i < 4; ++i) {
        // Each feather sits 0.115 lower than the last and ends 0.04 further in, with tips at
        // 0.985, 0.945, 0.905 and 0.865. The inner ends at 0.7 disappear behind the shield.
        const float y = 0.2f + 0.115f * i, tip = 0.985f - 0.04f * i;
        const Shape feather = Shape::Polygon(
            {{0.7f, y + 0.09f}, {tip, y - 0.04f}, {tip - 0.02f, y + 0.065f}, {0.7f, y + 0.185f}});
        picture.Plate(feather + Mirrored(feather), Paint::Lit(palette::Steel * 1.3f), Bevel);
    }
    const Shape shield = Shape::Polygon({{0.32f, 0.06f},
                                         {0.68f, 0.06f},
                                         {0.77f, 0.15f},
                                         {0.77f, 0.72f},
                                         {0.5f, 0.95f},
                                         {0.23f, 0.72f},
                                         {0.23f, 0.15f}});
    const Shape field = shield.Scaled({0.79f, 0.86f}, {0.5f, 0.47f});
    // Clears the shield's area and a margin of about 8 pixels before it is drawn. Without this
    // step the feathers would touch the shield and merge with it in the alpha.
    picture.Erase(shield, 0.016f);
    picture.Plate(shield, Paint::Lit(palette::Steel * 1.25f), Bevel * 1.3f);
    picture.Plate(field, Paint::Lit(palette::Graphite * 1.1f), -Bevel);
    for (const Point at : {Point(0.268f, 0.16f), Point(0.262f, 0.7f)}) {
        picture.Bolt(at, 0.017f);
        picture.Bolt({1 - at.x, at.y}, 0.017f);
    }

    const Shape star = Typeface::Pictograms().Pictogram("star");
    // The chevrons are built pointing up and flipped about 0.585 to point down: the tip at 0.44
    // lands at 0.73.
    const Shape marks = star.Fitted(Box::Around({0.5f, 0.255f}, 0.095f)) +
                        (Chevron(0.44f, 0.17f, 0.09f) + Chevron(0.575f, 0.17f, 0.09f))
                            .Scaled({1, -1}, {0.5f, 0.585f});
    picture.Erase(marks, 0.011f);
    picture.Plate(marks, Paint::Lit(palette::Amber * 0.95f), Bevel);
    picture.Weather(1, 2);
    return picture.ToBitmap();
}

Bitmap RewardCrate() {
    // The corner where the three faces meet, and the edges that leave it. The faces are all
    // derived from these four values, so moving one keeps the crate closed.
    constexpr Point Corner{0.6f, 0.45f}, Left{-0.54f, -0.13f}, Right{0.34f, -0.19f}, Down{0, 0.43f};
    const CrateFace front{Corner + Left, -Left, Down};
    const CrateFace side{Corner, Right, Down};
    // Starts at the far corner and runs back, so that (1, 1) of the lid falls on Corner.
    const CrateFace lid{Corner + Left + Right, -Left, -Right};

    Picture picture(Side);
    DrawCrateSide(picture, front, 1);
    DrawCrateSide(picture, side, 0.62f);
    picture.Plate(lid({0, 0}, {1, 1}), Paint::Lit(palette::Ochre * 1.15f), Bevel);
    picture.Plate(lid(Shape::Chamfered({{0.17f, 0.14f}, {0.83f, 0.86f}}, 0.07f)),
                  palette::Graphite * 2.3f, -Bevel);
    for (const float x : {0.27f, 0.46f, 0.65f}) {
        picture.Plate(lid({x, 0.24f}, {x + 0.08f, 0.76f}), palette::Steel, Bevel * 0.7f);
    }
    for (const float x : {0.0f, 0.89f}) {
        picture.Plate(lid({x, 0}, {x + 0.11f, 1}), palette::Steel * 1.35f, Bevel);
    }
    for (const float x : {0.22f, 0.7f}) {
        picture.Plate(front({x, 0.1f}, {x + 0.08f, 0.33f}), Paint::Lit(palette::Steel * 1.4f),
                      Bevel);
    }
    // The unequal factors undo the proportions of the face: across is about 0.555 long and down
    // 0.43, so the mark comes out near 0.18 both ways.
    picture.Fill(front((Nut() + Monogram()).Scaled({0.33f, 0.41f}, {0.5f, 0.55f})), palette::Amber);
    picture.Plate(side({0.32f, 0.47f}, {0.68f, 0.56f}), palette::Steel * 0.9f, Bevel * 0.7f);
    picture.Weather(1, 3);
    return picture.ToBitmap();
}

}  // namespace kvr::assets
