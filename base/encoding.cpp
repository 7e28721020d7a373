/*
 * Encodes bytes as Base64 or hexadecimal and packs them with zlib, keeping no state between calls.
 * Base64 moves three bytes at a time through a 24-bit group that makes four digits. Gzip and
 * Gunzip each build a stream with StreamOver, initialise it and leave its release to a ScopeExit,
 * so that zlib's memory is freed on a throw too.
 */
#include "base/encoding.h"

#include <algorithm>
#include <array>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

#include "base/error.h"
#include "base/scope_exit.h"

namespace kvr {
namespace {

constexpr std::string_view Base64Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int GzipWindowBits = MAX_WBITS + 16;  // the 16 selects the gzip wrapper
constexpr int DefaultMemoryLevel = 8;

// The zeroed allocator fields select zlib's default allocation. The stream is returned before it
// is initialised, since zlib's state then points back at it and a copy would not work.
z_stream StreamOver(ByteView input) {
    z_stream stream{};
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

}  // namespace

std::string ToBase64(ByteView bytes) {
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < count; ++i) group |= bytes[at + i] << (16 - 8 * i);
        for (std::size_t i = 0; i < 4; ++i) {
            // A group of count bytes fills count + 1 digits: the single byte 4D gives "TQ==".
            text += i <= count ? Base64Digits[group >> (18 - 6 * i) & 63] : '=';
        }
    }
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    Bytes bytes;
    std::uint32_t pending = 0;
    std::size_t pendingBits = 0;
    std::size_t digits = 0;
    std::size_t padding = 0;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const std::size_t value = Base64Digits.find(c);
        if (value == std::string_view::npos || padding > 0) return std::nullopt;
        ++digits;
        pending = pending << 6 | static_cast<std::uint32_t>(value);
        pendingBits += 6;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            // Bits already written out still sit above the new byte; the cast drops them.
            bytes.push_back(static_cast<std::uint8_t>(pending >> pendingBits));
        }
    }
    // One leftover digit holds only 6 bits and would need three '=' to complete its four, so the
    // limit of two refuses it.
    if (padding > 2 || (digits + padding) % 4 != 0) return std::nullopt;
    return bytes;
}

std::string ToHex(ByteView bytes) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += Digits[byte >> 4];
        text += Digits[byte & 15];
    }
    return text;
}

Bytes Gzip(ByteView bytes) {
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, DefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const ScopeExit end([&] { deflateEnd(&stream); });

    // deflateBound needs the initialised stream. The buffer starts at the worst case, so that one
    // call can finish, and is then cut to total_out.
    Bytes compressed(deflateBound(&stream, bytes.size()));
    stream.next_out = compressed.data();
    stream.avail_out = static_cast<uInt>(compressed.size());
    deflate(&stream, Z_FINISH);  // cannot fall short with a buffer of the bound's size
    compressed.resize(stream.total_out);
    compressed.shrink_to_fit();
    return compressed;
}

Bytes Gunzip(ByteView compressed, std::size_t maxSize) {
    z_stream stream = StreamOver(compressed);
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) throw std::bad_alloc();
    const ScopeExit end([&] { inflateEnd(&stream); });

    Bytes bytes;
    std::array<std::uint8_t, 16384> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that is cut short ends here as well: with nothing left to read, inflate returns
        // Z_BUF_ERROR.
        if (status != Z_OK && status != Z_STREAM_END) throw DataError("Dados gzip inválidos.");
        // Tested before the chunk is kept, so the result never exceeds maxSize and a tiny input
        // that inflates enormously is stopped early.
        if (stream.total_out > maxSize) throw DataError("Dados gzip acima do tamanho máximo.");
        bytes.insert(bytes.end(), chunk.data(), stream.next_out);
    }
    return bytes;
}

}  // namespace kvr
