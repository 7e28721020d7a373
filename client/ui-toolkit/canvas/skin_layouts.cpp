/*
 * Builds frames, strips and pictures out of child nodes. Each Rebuild derives a scale from the
 * node's size and the sprites' pixel sizes, then places the pieces through shared helpers. These
 * find children by fixed names, so a repeated rebuild updates the same nodes instead of adding
 * more, and pieces no longer needed are hidden rather than removed. The frame and the strip also
 * move their skin back to the first place after an update, so that it stays behind content added
 * later.
 */
#include "client/ui-toolkit/canvas/skin_layouts.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/canvas.h"

namespace kvr {
namespace {

using canvas::Image;
using canvas::Node;
using canvas::Sprite;
namespace anchor = canvas::anchor;

constexpr std::string_view FrameOverlay = "__FrameOverlay";
constexpr std::string_view StripSkin = "__StripSkin";
constexpr int X = 0;
constexpr int Y = 1;

// Of a strip's length, the most that its caps may take.
constexpr float CapsShare = 0.96f;

// A side of 1 or less counts as not laid out. The frame and the strip then build at a default
// size, while the picture waits for a real one.
bool LaidOut(Vec2 size) {
    return size.x > 1 && size.y > 1;
}

// Keeps divisors away from zero, and counts and lengths from vanishing.
float AtLeastOne(float value) {
    return std::max(1.0f, value);
}

// Lets one piece of code serve both directions: along 10 and across 3 becomes (10, 3) on X and (3,
// 10) on Y.
Vec2 OnAxis(int axis, float along, float across) {
    return axis == X ? Vec2(along, across) : Vec2(across, along);
}

void KeepBehind(const Node& node, std::string_view skin) {
    if (Node* child = node.Find(skin)) child->MakeFirstSibling();
}

Node& Skin(Node& node, std::string_view name) {
    Node& skin = node.GetOrAddChild(name);
    skin.Stretch();
    skin.MakeFirstSibling();
    return skin;
}

Node& Piece(Node& parent, std::string_view name, const Sprite& sprite, Color tint,
            Image::Mode mode = Image::Mode::KeepAspect) {
    Node& piece = parent.GetOrAddChild(name);
    Image& image = piece.GetOrAdd<Image>();
    image.Show(sprite, tint, mode);
    // Decoration must not take the pointer from the element that it dresses.
    image.pointerTarget = false;
    // Undoes the hiding done by Run or BuildOrnaments when a piece is used again.
    piece.SetActive(true);
    return piece;
}

// A clipped stretch for repeated art, with all of its old pieces hidden.
Node& Run(Node& parent, std::string_view name, Vec2 position, Vec2 size) {
    Node& run = parent.GetOrAddChild(name);
    run.GetOrAdd<canvas::Clip>();
    run.Pin(anchor::BottomLeft, position, size);
    // The callers show again what they still need. A run that shrinks from five modules to three
    // thus leaves the last two hidden, and one that changes from modules to tiles shows no trace
    // of the modules.
    for (Node* piece : run.Children()) piece->SetActive(false);
    return run;
}

void FillWithTiles(Node& run, const Sprite& sprite, float scale, Color tint) {
    Node& repeat = Piece(run, "Repeat", sprite, tint, Image::Mode::Tiled);
    repeat.Get<Image>()->tileScale = scale;
    repeat.Pin(anchor::BottomLeft, Vec2(0), run.Size());
}

void FillWithModules(Node& run, int axis, const Sprite& sprite, float scale, Color tint) {
    const Vec2 module = sprite.Size() * scale;
    // Rounded up so that the run has no bare end: 250 filled with modules of 100 takes three, at
    // 0, 100 and 200, and the run's clip cuts the last one in half.
    const float count = AtLeastOne(std::ceil(run.Size()[axis] / AtLeastOne(module[axis])));
    for (int i = 0; i < count; ++i) {
        Piece(run, "Module_" + std::to_string(i), sprite, tint)
            .Pin(anchor::BottomLeft, OnAxis(axis, module[axis] * i, 0), module);
    }
}

}  // namespace

void MMModularFrameLayout::Configure(float cornerHeight, Color tint,
                                     const MMFrameSpriteSet& sprites, bool showOrnaments) {
    CornerHeight = cornerHeight;
    Tint = tint;
    Sprites = sprites;
    ShowOrnaments = showOrnaments;
    RebuildNow();
}

void MMModularFrameLayout::AfterUpdate() {
    KeepBehind(Owner(), FrameOverlay);
}

void MMModularFrameLayout::Rebuild() {
    if (!Sprites.HasBorder()) return;
    Vec2 size = Owner().Size();
    // With the default corner height of 84 the fallback is 336 by 210.
    if (!LaidOut(size)) {
        size = {std::max(320.0f, 4 * CornerHeight), std::max(180.0f, 2.5f * CornerHeight)};
    }

    // Corners shrink where two of them would not fit beside or above each other.
    const Vec2 tl = Sprites.CornerTopLeft.Size();
    const Vec2 tr = Sprites.CornerTopRight.Size();
    const Vec2 bl = Sprites.CornerBottomLeft.Size();
    const Vec2 br = Sprites.CornerBottomRight.Size();
    // The tightest of three limits wins. With corners of 200 by 200 pixels and a height of 84
    // asked for, the first gives 0.42. In a node of 300 by 150 the width allows 0.75 but the
    // height only 0.375, so each corner is drawn 75 high and two of them just fill the side.
    const float scale = std::min({CornerHeight / AtLeastOne(tl.y),
                                  size.x / std::max({1.0f, tl.x + tr.x, bl.x + br.x}),
                                  size.y / std::max({1.0f, tl.y + bl.y, tr.y + br.y})});

    Node& overlay = Skin(Owner(), FrameOverlay);
    // The edges go in before the corners, which then cover the edge ends that reach under them.
    BuildEdges(overlay, size, scale);
    const auto corner = [&](std::string_view name, const Sprite& sprite, Vec2 point) {
        Piece(overlay, name, sprite, Tint).Pin(point, Vec2(0), sprite.Size() * scale);
    };
    corner("CornerTL", Sprites.CornerTopLeft, anchor::TopLeft);
    corner("CornerTR", Sprites.CornerTopRight, anchor::TopRight);
    corner("CornerBL", Sprites.CornerBottomLeft, anchor::BottomLeft);
    corner("CornerBR", Sprites.CornerBottomRight, anchor::BottomRight);
    BuildOrnaments(overlay);
}

void MMModularFrameLayout::BuildEdges(Node& overlay, Vec2 size, float scale) const {
    struct Edge {
        std::string_view name;
        Sprite sprite, from, to;
        int axis;
        bool far;  // at the top or the right
    };
    const MMFrameSpriteSet& s = Sprites;
    // The from corner is the one at the lower coordinate, so the vertical edges run from bottom to
    // top, in line with the bottom left origin used by Run.
    const Edge edges[] = {
        {"EdgeTop", s.EdgeTop, s.CornerTopLeft, s.CornerTopRight, X, true},
        {"EdgeBottom", s.EdgeBottom, s.CornerBottomLeft, s.CornerBottomRight, X, false},
        {"EdgeLeft", s.EdgeLeft, s.CornerBottomLeft, s.CornerTopLeft, Y, false},
        {"EdgeRight", s.EdgeRight, s.CornerBottomRight, s.CornerTopRight, Y, true},
    };
    const float overlap = SeamOverlap * scale;
    for (const auto& [name, sprite, from, to, axis, far] : edges) {
        // Both ends reach under the corners by the scaled overlap. At scale 0.5, between corners
        // of 100 pixels on a side of 300, the run goes from 48.5 to 251.5.
        const float start = from.Size()[axis] * scale - overlap;
        const float end = size[axis] - to.Size()[axis] * scale + overlap;
        const float thickness = sprite.Size()[1 - axis] * scale;
        Node& run = Run(overlay, name,
                        OnAxis(axis, std::max(0.0f, start), far ? size[1 - axis] - thickness : 0),
                        OnAxis(axis, std::max(0.0f, end - start), thickness));
        // A sprite not marked seamless is laid as separate whole pieces instead of one tiled
        // image.
        if (sprite.seamless) {
            FillWithTiles(run, sprite, scale, Tint);
        } else {
            FillWithModules(run, axis, sprite, scale, Tint);
        }
    }
}

void MMModularFrameLayout::BuildOrnaments(Node& overlay) const {
    struct Ornament {
        std::string_view name;
        Sprite sprite;
        Vec2 point, bounds, position;
    };
    const Ornament ornaments[] = {
        {"OrnamentTop", Sprites.OrnamentTop, {0.5f, 1}, {443, 90}, {0, -1}},
        {"OrnamentBottom", Sprites.OrnamentBottom, {0.5f, 0}, {520, 100}, {0, 0}},
        {"OrnamentLeft", Sprites.OrnamentLeft, {0, 0.5f}, {45, 101}, {0, 0}},
        {"OrnamentRight", Sprites.OrnamentRight, {1, 0.5f}, {45, 101}, {0, 0}},
    };
    for (const auto& [name, sprite, point, bounds, position] : ornaments) {
        if (ShowOrnaments && sprite) {
            // The smaller ratio keeps the ornament within its bounds without distorting it: 886 by
            // 100 pixels in 443 by 90 is drawn at 0.5. A sprite smaller than its bounds is
            // enlarged, and the frame's own scale plays no part.
            const Vec2 fits = bounds / sprite.Size();
            Piece(overlay, name, sprite, Tint)
                .Pin(point, position, sprite.Size() * std::min(fits.x, fits.y));
        } else if (Node* old = overlay.Find(name)) {
            old->SetActive(false);
        }
    }
}

void MMModularStripLayout::Configure(const MMHorizontalSpriteSet& sprites,
                                     MMStripOrientation orientation, Color tint) {
    Sprites = sprites;
    Orientation = orientation;
    Tint = tint;
    // Comes after the fields are set, since enabling can itself rebuild through OnEnable. The call
    // below serves a strip that was enabled already.
    SetEnabled(true);
    RebuildNow();
}

void MMModularStripLayout::AfterUpdate() {
    KeepBehind(Owner(), StripSkin);
}

void MMModularStripLayout::Rebuild() {
    if (!Sprites.Complete()) return;
    const int along = Orientation == MMStripOrientation::Horizontal ? X : Y;
    const int across = 1 - along;
    Vec2 size = Owner().Size();
    if (!LaidOut(size)) {
        size = OnAxis(along, MMUIStandards::ButtonMedium.x, MMUIStandards::ButtonMedium.y);
    }

    Vec2 start = Sprites.StartCap.Size();
    Vec2 module = Sprites.CenterTile.Size();
    Vec2 end = Sprites.EndCap.Size();
    float scale = size[across] / std::max({1.0f, start[across], module[across], end[across]});
    const float caps = (start[along] + end[along]) * scale;
    // Caps too long for the strip shrink the whole skin, not just themselves, so the pieces still
    // match. On a strip of 100 by 50, sprites 100 high with caps 120 long start at scale 0.5,
    // where the caps would take 120. The scale drops to 0.4, the caps take 96, and the skin is 40
    // high, centred across the strip.
    if (caps > CapsShare * size[along]) scale *= CapsShare * size[along] / AtLeastOne(caps);
    // From here on the three sizes are as drawn, no longer in sprite pixels.
    for (Vec2* drawn : {&start, &module, &end}) *drawn *= scale;

    const auto centred = [&](float at, Vec2 piece) {
        return OnAxis(along, at, (size[across] - piece[across]) / 2);
    };
    const float overlap = SeamOverlap * scale;
    const float length = AtLeastOne(size[along] - start[along] - end[along] + 2 * overlap);
    Node& skin = Skin(Owner(), StripSkin);
    FillWithTiles(
        Run(skin, "CenterViewport", centred(std::max(0.0f, start[along] - overlap), module),
            OnAxis(along, length, module[across])),
        Sprites.CenterTile, scale, Tint);

    const auto cap = [&](std::string_view name, const Sprite& sprite, float at, Vec2 drawn) {
        Node& piece = Piece(skin, name, sprite, Tint);
        piece.Pin(anchor::BottomLeft, centred(at, drawn), drawn);
        // Keeps the caps in front of the centre, whose ends reach under them.
        piece.MakeLastSibling();
    };
    cap("StartCap", Sprites.StartCap, 0, start);
    cap("EndCap", Sprites.EndCap, size[along] - end[along], end);
}

void MMProportionalImageLayout::Configure(const canvas::Sprite& sprite, Color tint,
                                          bool fillAndCrop) {
    Sprite = sprite;
    Tint = tint;
    FillAndCrop = fillAndCrop;
    RebuildNow();
}

void MMProportionalImageLayout::Rebuild() {
    if (!Sprite || !LaidOut(Owner().Size())) return;
    Owner().GetOrAdd<canvas::Clip>();
    const Vec2 fits = Owner().Size() / Sprite.Size();
    // A square picture of 100 in a node of 200 by 100 has ratios 2 and 1. Covering draws it 200 by
    // 200 and the clip cuts 50 off the top and the bottom; fitting draws it 100 by 100.
    const float factor = FillAndCrop ? std::max(fits.x, fits.y) : std::min(fits.x, fits.y);
    Node& picture = Piece(Owner(), "__ProportionalImage", Sprite, Tint);
    picture.Pin(anchor::Center, Vec2(0), Sprite.Size() * factor);
    picture.MakeFirstSibling();
}

}  // namespace kvr
