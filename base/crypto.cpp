/*
 * Wraps OpenSSL's hash and random generator, raising IoError when either refuses, so that no
 * caller gets an unfilled result.
 */
#include "base/crypto.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include "base/encoding.h"
#include "base/error.h"

namespace kvr {

std::array<std::uint8_t, 32> Sha256(ByteView bytes) {
    std::array<std::uint8_t, 32> digest{};
    if (!SHA256(bytes.data(), bytes.size(), digest.data())) throw IoError("SHA-256 indisponível.");
    return digest;
}

std::string Sha256Hex(std::string_view text) {
    return ToHex(Sha256(AsBytes(text)));
}

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw IoError("Gerador aleatório indisponível.");
    }
    return bytes;
}

std::string RandomId() {
    Bytes bytes = RandomBytes(16);
    // Only the top bits are replaced: a random AB becomes 4B here. The two fixed fields leave 122
    // of the 128 bits random.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // version
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // variant
    return ToHex(bytes);
}

}  // namespace kvr
