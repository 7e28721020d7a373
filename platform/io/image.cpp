/*
 * Converts between encoded pictures and `Image`, whose row 0 is the bottom while files begin with
 * the top row. That difference shapes both directions: `DecodeImage` flips what the decoder
 * returns, `EncodePng` flips a copy for the small encoding, and the quick encoding walks the rows
 * backwards instead. `SavePng` encodes in memory and then hands the bytes to
 * `WriteFileAtomically`.
 */
#include "platform/io/image.h"

#include <algorithm>
#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>
#include <zlib.h>

#include "base/error.h"
#include "base/scope_exit.h"
#include "platform/io/files.h"

namespace kvr {
namespace {

constexpr int Channels = sizeof(Color32);

// Files begin with the top row.
void FlipRows(Image& image) {
    // Each swap settles two rows, so half the height is enough: with 5 rows, 0 and 4 then 1 and 3
    // change places, and row 2 stays.
    for (int y = 0; y < image.height / 2; ++y) {
        Color32* const row = &image.At(0, y);
        std::swap_ranges(row, row + image.width, &image.At(0, image.height - 1 - y));
    }
}

// PNG integers have their most significant byte first: 640 becomes 00 00 02 80.
void AppendU32(Bytes& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back((value >> shift) & 0xff);
}

void AppendChunk(Bytes& png, std::string_view type, ByteView data) {
    AppendU32(png, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so its start is taken after
    // the length has been written.
    const std::size_t start = png.size();
    png.insert(png.end(), type.begin(), type.end());
    png.insert(png.end(), data.begin(), data.end());
    AppendU32(png, static_cast<std::uint32_t>(
                       crc32(0, png.data() + start, static_cast<uInt>(png.size() - start))));
}

// Every row filtered by its left neighbour, and deflated at zlib's quickest level: a screen of
// flat plates packs nearly as small as the library's best, in a fraction of the time.
Bytes QuickPng(const Image& image) {
    constexpr std::uint8_t SubFilter = 1;
    const std::size_t stride = static_cast<std::size_t>(image.width) * Channels;
    Bytes rows;
    rows.reserve(image.height * (stride + 1));
    for (int y = image.height - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const std::uint8_t*>(&image.pixels[y * image.width]);
        rows.push_back(SubFilter);
        // The first pixel has no left neighbour and is stored as it is. Differences wrap at 256:
        // 10 after 250 is stored as 16, and the reader's addition wraps back to 10.
        for (std::size_t i = 0; i < stride; ++i) {
            rows.push_back(
                static_cast<std::uint8_t>(row[i] - (i >= Channels ? row[i - Channels] : 0)));
        }
    }
    // `packedSize` goes in as the capacity, zlib's worst case, and comes out as the length really
    // used, hence the resize below.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    Bytes packed(packedSize);
    if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()),
                  Z_BEST_SPEED) != Z_OK) {
        throw IoError("Não foi possível codificar a imagem.");
    }
    packed.resize(packedSize);

    Bytes header;
    AppendU32(header, static_cast<std::uint32_t>(image.width));
    AppendU32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits of RGBA, no interlacing
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", {});
    return png;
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
    // Frees the decoder's buffer on every way out, including a failed allocation of the image.
    const ScopeExit release([&] { stbi_image_free(decoded); });

    Image image(size.width, size.height);
    std::memcpy(static_cast<void*>(image.pixels.data()), decoded, image.pixels.size() * Channels);
    FlipRows(image);
    return image;
}

Bytes EncodePng(const Image& image, PngEffort effort) {
    if (effort == PngEffort::Quick) return QuickPng(image);
    Image topFirst = image;
    FlipRows(topFirst);
    ByteWriter png;
    // A lambda without captures converts to the C callback the library wants, so the writer
    // travels through the context pointer.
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

void SavePng(const Image& image, const std::string& path, PngEffort effort) {
    // Encoding ends before the file is touched, so a picture that cannot be encoded leaves the old
    // file alone.
    WriteFileAtomically(path, EncodePng(image, effort));
}

}  // namespace kvr
