#include "platform/io/image.h"

#include <algorithm>
#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

#include "base/error.h"
#include "base/scope_exit.h"
#include "platform/io/files.h"

namespace kvr {
namespace {

constexpr int Channels = sizeof(Color32);

// Files begin with the top row.
void FlipRows(Image& image) {
    for (int y = 0; y < image.height / 2; ++y) {
        Color32* const row = &image.At(0, y);
        std::swap_ranges(row, row + image.width, &image.At(0, image.height - 1 - y));
    }
}

}  // namespace

void Image::MakeOpaque() {
    for (Color32& pixel : pixels) pixel.a = 255;
}

std::optional<Image> DecodeImage(ByteView encoded) {
    // The decoder knows other formats too, which the game has no reason to expose it to.
    if (!PeekImageSize(encoded)) return std::nullopt;
    ImageSize size;
    stbi_uc* const decoded = stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()),
                                                   &size.width, &size.height, nullptr, Channels);
    if (!decoded) return std::nullopt;
    const ScopeExit release([&] { stbi_image_free(decoded); });

    Image image(size.width, size.height);
    std::memcpy(static_cast<void*>(image.pixels.data()), decoded, image.pixels.size() * Channels);
    FlipRows(image);
    return image;
}

Bytes EncodePng(const Image& image) {
    Image topFirst = image;
    FlipRows(topFirst);
    ByteWriter png;
    const auto append = [](void* writer, void* data, int size) {
        static_cast<ByteWriter*>(writer)->WriteBytes(
            {static_cast<const std::uint8_t*>(data), static_cast<std::size_t>(size)});
    };
    if (!stbi_write_png_to_func(append, &png, image.width, image.height, Channels,
                                topFirst.pixels.data(), 0)) {
        throw IoError("Não foi possível codificar a imagem.");
    }
    return png.Take();
}

void SavePng(const Image& image, const std::string& path) {
    WriteFileAtomically(path, EncodePng(image));
}

}  // namespace kvr
