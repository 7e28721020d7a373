/*
 * Draws a frame, a strip and a scroll bar as whole plates and cuts each into square pieces.
 * WriteFrameSprites draws through Whole, and WritePieces takes the squares out with Cut, matching
 * them to names by reading order alone.
 */
#include "tools/assets/interface/sprites.h"

#include <fmt/core.h>

#include "tools/assets/paint/picture.h"

namespace kvr::assets {
namespace {

// Each whole is drawn once and cut into squares of this side, so that its pieces always meet.
constexpr int Piece = 48;

// Cut and rim are in pixels; pixel turns them into units of the picture's height, 1 / 144 for
// three rows.
Bitmap Whole(int columns, int rows, float cut, float rim) {
    const float pixel = 1.0f / (rows * Piece);
    const Box box{{0, 0}, {float(columns) / rows, 1}};
    Picture picture(columns * Piece, rows * Piece);
    picture.Plate(Shape::Chamfered(box, cut * pixel), palette::Steel * 0.8f, 2 * pixel);
    // Taking 0.6 of the rim off the cut keeps the rim about equally wide across a 45 degree
    // corner: 18 - 0.6 * 9 = 12.6.
    picture.Plate(Shape::Chamfered(box.Inset(rim * pixel), (cut - 0.6f * rim) * pixel),
                  palette::Graphite, -2 * pixel);
    // Half a piece in from the edges is the middle of each corner piece. With a single row or
    // column the four points fall together in pairs.
    const auto [low, high] = box.Inset(0.5f * Piece * pixel);
    for (const Point at : {low, high, Point(low.x, high.y), Point(high.x, low.y)}) {
        picture.Bolt(at, 5.5f * pixel);
    }
    return picture.ToBitmap();
}

Bitmap Cut(const Bitmap& whole, int index) {
    const int columns = whole.width / Piece;
    Bitmap piece{.width = Piece, .height = Piece};
    for (int y = 0; y < Piece; ++y) {
        // The order of division matters. In a sheet of 3 by 3, index 5 is row 1, column 2, so its
        // first pixel is 48 * 144 + 96 = 7008.
        const int first = (index / columns * Piece + y) * whole.width + index % columns * Piece;
        const auto row = whole.pixels.begin() + first * whole.channels;
        piece.pixels.insert(piece.pixels.end(), row, row + Piece * whole.channels);
    }
    return piece;
}

// `names` are in reading order.
void WritePieces(const Workshop& out, std::string_view folder, const Bitmap& whole,
                 std::initializer_list<std::string_view> names) {
    // There may be no more names than pieces, or Cut would read past the end of the pixels.
    int index = 0;
    for (const std::string_view name : names) {
        out.WritePng(fmt::format("UI/IndustrialPilot/sprites/{}/{}.png", folder, name),
                     Cut(whole, index++));
    }
}

}  // namespace

void WriteFrameSprites(const Workshop& out) {
    const Bitmap frame = Whole(3, 3, 18, 9);
    out.WritePng("UI/IndustrialPilot/sprites/frame/full.png", frame);
    WritePieces(out, "frame", frame,
                {"corner_tl", "edge_top_plain", "corner_tr", "edge_left_plain", "center_fill",
                 "edge_right_plain", "corner_bl", "edge_bottom_plain", "corner_br"});
    WritePieces(out, "strip", Whole(3, 1, 11, 5), {"cap_left", "center_plain", "cap_right"});
    WritePieces(out, "scrollbar", Whole(1, 3, 14, 9), {"cap_top", "track_plain", "cap_bottom"});
}

}  // namespace kvr::assets
