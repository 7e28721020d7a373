// Reads a picture's size from its header alone, whatever the size and however the rest is damaged.

#include "platform/io/image.h"

namespace kvr {
namespace {

// Callers pass two or four bytes: 01 90 gives 400. Four bytes with the top bit set come out
// negative, which `Positive` turns down.
int BigEndian(ByteView bytes) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes) value = value << 8 | byte;
    return static_cast<int>(value);
}

std::optional<ImageSize> Positive(int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    return ImageSize{width, height};
}

std::optional<ImageSize> PngSize(ByteView png) {
    // Eight bytes of signature and four of chunk length precede the type at 12; width and height
    // follow at 16 and 20, so 24 bytes are needed.
    if (png.size() < 24 || AsText(png).substr(12, 4) != "IHDR") return std::nullopt;
    return Positive(BigEndian(png.subspan(16, 4)), BigEndian(png.subspan(20, 4)));
}

// These markers carry no length, so the bytes after them must not be read as one.
bool StandsAlone(std::uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// The three exceptions lie within the range but do not begin a frame, so they hold no picture
// size.
bool StartsFrame(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<ImageSize> JpegSize(ByteView jpeg) {
    constexpr std::uint8_t EndOfImage = 0xD9;
    constexpr std::uint8_t StartOfScan = 0xDA;

    for (ByteView rest = jpeg.subspan(2); rest.size() >= 4;) {
        const std::string_view text = AsText(rest);
        // A marker may be preceded by several FF bytes; this finds the first byte after such a
        // run.
        const std::size_t at = text.find_first_not_of('\xFF', text.find('\xFF'));
        if (at == text.npos) break;
        const std::uint8_t marker = rest[at];
        rest = rest.subspan(at + 1);
        if (StandsAlone(marker)) continue;
        if (marker == EndOfImage || marker == StartOfScan || rest.size() < 2) break;

        // A segment's length counts its own two bytes.
        const auto length = static_cast<std::size_t>(BigEndian(rest.first(2)));
        if (length < 2 || length > rest.size()) break;
        // Counted from the length field, the height is at 3 and the width at 5, so the segment
        // needs at least 7 bytes.
        if (StartsFrame(marker) && length > 6) {
            return Positive(BigEndian(rest.subspan(5, 2)), BigEndian(rest.subspan(3, 2)));
        }
        rest = rest.subspan(length);
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageSize> PeekImageSize(ByteView encoded) {
    if (AsText(encoded).starts_with("\x89PNG\r\n\x1A\n")) return PngSize(encoded);
    if (AsText(encoded).starts_with("\xFF\xD8")) return JpegSize(encoded);
    return std::nullopt;
}

}  // namespace kvr
