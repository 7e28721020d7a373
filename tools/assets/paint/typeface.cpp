/*
 * Turns glyph outlines read by FreeType into shapes measured in ems. A lookup by character or name
 * gives a glyph index, Face::Trace loads it in font units, and FreeType walks the outline through
 * the Tracer callbacks, which append points to the shape behind the opaque pointer. Each load
 * overwrites the font's one glyph slot, so whatever else is wanted from a glyph must be read
 * before the next is traced.
 */
#include "tools/assets/paint/typeface.h"

#include <ft2build.h>
#include <glm/common.hpp>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "base/error.h"

namespace kvr::assets {
namespace {

constexpr const char* HeadlineFont = "/usr/share/fonts/truetype/play/Play-Bold.ttf";
constexpr const char* PictogramFont =
    "/usr/share/python-qtawesome/fonts/materialdesignicons6-webfont.ttf";

constexpr int CurveSteps = 8;

Point ToPoint(const FT_Vector* vector) {
    // Font outlines have y upwards, shapes have it downwards.
    return Point(vector->x, -vector->y);
}

// Adds a Bézier curve of any degree that starts where the last contour ends.
int AddCurve(void* shape, std::initializer_list<const FT_Vector*> controls) {
    std::vector<Point>& contour = static_cast<Shape*>(shape)->contours.back();
    const Point start = contour.back();
    // A lone control is a straight line, whose one step lands on its end.
    const int steps = controls.size() == 1 ? 1 : CurveSteps;
    for (int step = 1; step <= steps; ++step) {
        std::vector<Point> points{start};
        for (const FT_Vector* control : controls) points.push_back(ToPoint(control));
        // Each pass mixes neighbours until one point is left, which lies on the curve. Halfway
        // along (0, 0), (4, 8), (8, 0) the first pass gives (2, 4) and (6, 4), the second (4, 4).
        for (; points.size() > 1; points.pop_back()) {
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                points[i] = glm::mix(points[i], points[i + 1], float(step) / steps);
            }
        }
        contour.push_back(points.front());
    }
    // Anything but zero would make FreeType abandon the outline.
    return 0;
}

// FreeType opens each contour with move_to, so the other callbacks find a contour and a starting
// point to go on from.
constexpr FT_Outline_Funcs Tracer{
    .move_to =
        [](const FT_Vector* to, void* shape) {
            static_cast<Shape*>(shape)->contours.push_back({ToPoint(to)});
            return 0;
        },
    .line_to = [](const FT_Vector* to, void* shape) { return AddCurve(shape, {to}); },
    .conic_to =
        [](const FT_Vector* a, const FT_Vector* to, void* shape) {
            return AddCurve(shape, {a, to});
        },
    .cubic_to =
        [](const FT_Vector* a, const FT_Vector* b, const FT_Vector* to, void* shape) {
            return AddCurve(shape, {a, b, to});
        },
};

}  // namespace

struct Typeface::Face {
    FT_Library library = nullptr;
    FT_Face font = nullptr;

    // Closing the library also closes the fonts opened from it.
    ~Face() { FT_Done_FreeType(library); }

    float Ems(FT_Pos units) const { return float(units) / font->units_per_EM; }

    Shape Trace(FT_UInt glyph, const std::string& name) const {
        Shape shape;
        if (glyph == 0 || FT_Load_Glyph(font, glyph, FT_LOAD_NO_SCALE) ||
            FT_Outline_Decompose(&font->glyph->outline, &Tracer, &shape)) {
            throw DataError("the font has no glyph \"" + name + '"');
        }
        return shape.Scaled(Point(Ems(1)), Point(0));
    }
};

Typeface::Typeface(const char* path) : face(std::make_unique<Face>()) {
    // The font is opened only once the library has started. If either fails, the face built above
    // is still destroyed as the exception leaves.
    if (FT_Init_FreeType(&face->library) || FT_New_Face(face->library, path, 0, &face->font)) {
        throw IoError(std::string("cannot read the font ") + path);
    }
}

Typeface::Typeface(Typeface&&) noexcept = default;
// Defaulted here because Face is complete only in this file, and unique_ptr needs that to delete
// it.
Typeface::~Typeface() = default;

Typeface Typeface::Headline() {
    return Typeface(HeadlineFont);
}

Typeface Typeface::Pictograms() {
    return Typeface(PictogramFont);
}

Shape Typeface::Lettering(std::string_view ascii, float tracking) const {
    Shape line;
    float pen = 0;
    FT_UInt previous = 0;
    for (const char letter : ascii) {
        const FT_UInt glyph = FT_Get_Char_Index(face->font, letter);
        FT_Vector kerning{};
        FT_Get_Kerning(face->font, previous, glyph, FT_KERNING_UNSCALED, &kerning);
        pen += face->Ems(kerning.x);
        line = std::move(line) + face->Trace(glyph, {letter}).Moved({pen, 0});
        // The advance belongs to the glyph that Trace has just loaded, so this must follow the
        // line above.
        pen += face->Ems(face->font->glyph->advance.x) + tracking;
        previous = glyph;
    }
    return line;
}

Shape Typeface::Pictogram(const std::string& name) const {
    const FT_UInt glyph = FT_Get_Name_Index(face->font, name.c_str());
    return face->Trace(glyph, name);
}

}  // namespace kvr::assets
