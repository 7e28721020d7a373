/*
 * Reads fonts with FreeType, measures their characters in ems and renders glyphs to coverage
 * bitmaps. GlyphOf answers from a cache that Measure fills, turning to the default font for
 * characters this one lacks. A glyph's index therefore belongs to the font named in it, and
 * Rasterize must be called on that font. Measuring and rendering share one FreeType face, whose
 * glyph slot each load overwrites, and nothing here locks, so a font is for one thread at a time.
 */
#include "platform/gui/font.h"

#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "base/error.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/app/log.h"
#include "platform/io/files.h"
#include "platform/io/resources.h"

namespace kvr::gui {
namespace {

constexpr std::string_view PackagedFallback = "UI/Fonts/Fallback";
constexpr const char* SystemFallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// FreeType counts sixty-fourths of a pixel.
FT_Pos FixedPixels(float pixels) {
    // 12.5 pixels become 800.
    return RoundToInt(pixels * 64);
}

const Font& LoadDefault() {
    if (const Font* packaged = Font::Load(PackagedFallback)) return *packaged;
    std::optional<Bytes> file = ReadFile(SystemFallback);
    if (!file) throw StateError("A fonte padrão da interface não foi encontrada.");
    static const Font system(std::move(*file));
    return system;
}

}  // namespace

// A library for each face, so that fonts can go in any order when the process ends.
struct Font::Face {
    // Also frees the face opened from this library. It runs before `file` is released, which the
    // face reads from until then.
    ~Face() { FT_Done_FreeType(library); }

    Bytes file;
    FT_Library library = nullptr;
    FT_Face handle = nullptr;
};

const Font* Font::Load(std::string_view path) {
    static ResourceCache<Font> cache;
    return cache
        .Get(path,
             [&] {
                 std::shared_ptr<Font> font;
                 if (std::optional<Bytes> file = Resources::Read(path, ".ttf")) {
                     // A file that is not a usable font is logged and then treated like a missing
                     // one.
                     LogExceptions(path, [&] { font = std::make_shared<Font>(std::move(*file)); });
                 }
                 return font;
             })
        .get();
}

const Font& Font::Default() {
    static const Font& font = LoadDefault();
    return font;
}

Font::Font(Bytes file) : face(std::make_unique<Face>()) {
    // Moved in before the face is opened, because FreeType reads from these bytes without copying
    // them.
    face->file = std::move(file);
    if (FT_Init_FreeType(&face->library) != 0 ||
        FT_New_Memory_Face(face->library, face->file.data(), face->file.size(), 0, &face->handle) !=
            0 ||
        !FT_IS_SCALABLE(face->handle)) {
        throw DataError("Fonte inválida.");
    }
    const float em = face->handle->units_per_EM;
    ascent = face->handle->ascender / em;
    // The descender is negative below the baseline: 800 and -200 in an em of 1000 give a line
    // height of 1.
    lineHeight = (face->handle->ascender - face->handle->descender) / em;
}

// Defined here because Face is complete only in this file.
Font::~Font() = default;

const Font::Glyph& Font::GlyphOf(char32_t character) const {
    Glyph& glyph = character < latin.size() ? latin[character] : others[character];
    // A null font marks an entry not yet measured, so Measure must set it on every path.
    if (!glyph.font) glyph = Measure(character);
    return glyph;
}

Font::Glyph Font::Measure(char32_t character) const {
    if (character == '\t') return GlyphOf(' ');
    // Drawn as a space, but with no advance.
    if (IsControl(character)) return {.font = this, .index = GlyphOf(' ').index};

    const FT_UInt index = FT_Get_Char_Index(face->handle, character);
    // The check against the default font ends the search: a character missing there too gets that
    // font's glyph 0.
    if (index == 0 && this != &Default()) return Default().GlyphOf(character);
    if (FT_Load_Glyph(face->handle, index, FT_LOAD_NO_SCALE) != 0) return {.font = this};

    const FT_Glyph_Metrics& metrics = face->handle->glyph->metrics;
    const float em = face->handle->units_per_EM;
    return {.font = this,
            .index = index,
            .advance = metrics.horiAdvance / em,
            .top = metrics.horiBearingY / em,
            .bottom = (metrics.horiBearingY - metrics.height) / em};
}

Font::Bitmap Font::Rasterize(std::uint32_t index, float pixelSize, float shift, bool bold) const {
    // Light hinting moves points only up and down: sharp baselines, and the measured widths.
    const FT_Int32 flags = FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;
    // At 72 dots per inch a point is a pixel, so the size is given in pixels.
    if (FT_Set_Char_Size(face->handle, 0, FixedPixels(pixelSize), 72, 72) != 0 ||
        FT_Load_Glyph(face->handle, index, flags) != 0) {
        return {};
    }
    const FT_GlyphSlot slot = face->handle->glyph;
    // Widens the outline only sideways, and before rendering: at 28 pixels by exactly one.
    if (bold) FT_Outline_EmboldenXY(&slot->outline, FixedPixels(pixelSize * BoldGain), 0);
    FT_Outline_Translate(&slot->outline, FixedPixels(shift), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    Bitmap bitmap{.left = slot->bitmap_left,
                  .top = slot->bitmap_top,
                  .width = static_cast<int>(slot->bitmap.width),
                  .height = static_cast<int>(slot->bitmap.rows)};
    for (int row = 0; row < bitmap.height; ++row) {
        // Row by row, since FreeType's rows may be padded beyond the width.
        std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, bitmap.width,
                    std::back_inserter(bitmap.coverage));
    }
    return bitmap;
}

}  // namespace kvr::gui
