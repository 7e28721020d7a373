// SHA-256 and unpredictable bytes.
#pragma once

#include <array>

#include "base/bytes.h"

namespace kvr {

std::array<std::uint8_t, 32> Sha256(ByteView bytes);

// 64 lower-case digits.
std::string Sha256Hex(std::string_view text);

// From the system's secure generator.
Bytes RandomBytes(std::size_t count);

// A random (version 4) UUID as 32 lower-case hexadecimal digits, without hyphens.
std::string RandomId();

}  // namespace kvr
