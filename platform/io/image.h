// A picture in memory, and its PNG and JPEG forms.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "platform/math/color.h"

namespace kvr {

// Row 0 is the bottom of the picture, as v = 0 is in a texture. Alpha is not premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Image() = default;
    Image(int width, int height, Color32 fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    // The pixel as the GUI counts, from the top left.
    Color32 FromTop(int x, int y) const { return At(x, height - 1 - y); }

    void MakeOpaque();
};

struct ImageSize {
    int width = 0;
    int height = 0;
};

// Both give nothing for data that is not a PNG or a JPEG. Peek first at a picture from outside:
// a small file can unpack to a huge one.
std::optional<ImageSize> PeekImageSize(ByteView encoded);
std::optional<Image> DecodeImage(ByteView encoded);

// Quick packs a file a good deal larger several times faster, for a tool that writes thousands.
enum class PngEffort { Small, Quick };

Bytes EncodePng(const Image& image, PngEffort effort = PngEffort::Small);

// Makes the folder if need be; raises IoError.
void SavePng(const Image& image, const std::string& path, PngEffort effort = PngEffort::Small);

}  // namespace kvr
