// A scalable typeface. Characters that it lacks are borrowed from the default font.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/bytes.h"

namespace kvr::gui {

class Font {
public:
    // Measures are unhinted and in ems, so a text's width is proportional to its size.
    struct Glyph {
        const Font* font = nullptr;  // the one that draws it
        std::uint32_t index = 0;
        float advance = 0;
        float top = 0;  // of the ink, above the baseline
        float bottom = 0;
    };

    struct Bitmap {
        int left = 0;  // from the pen
        int top = 0;   // above the baseline
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> coverage;  // rows from the top
    };

    // How much wider, in ems, emboldening makes each glyph.
    static constexpr float BoldGain = 1.0f / 28;

    // A packaged font by its path without extension, kept for the process; null when missing.
    static const Font* Load(std::string_view path);

    // The packaged fallback, else the system's copy of it. Raises StateError without either.
    static const Font& Default();

    // Raises DataError when the bytes are not a scalable font.
    explicit Font(Bytes file);
    ~Font();

    float Ascent() const { return ascent; }
    float LineHeight() const { return lineHeight; }

    const Glyph& GlyphOf(char32_t character) const;

    // `shift` moves the outline right by a fraction of a pixel.
    Bitmap Rasterize(std::uint32_t index, float pixelSize, float shift, bool bold) const;

private:
    struct Face;

    Glyph Measure(char32_t character) const;

    std::unique_ptr<Face> face;
    float ascent = 0;
    float lineHeight = 0;

    // Fit loops measure the same texts many times a frame, so Latin letters are found by index.
    mutable std::array<Glyph, 256> latin{};
    mutable std::unordered_map<char32_t, Glyph> others;
};

}  // namespace kvr::gui
