// Bytes as text (Base64, hexadecimal) and bytes made smaller (gzip).
#pragma once

#include <optional>

#include "base/bytes.h"

namespace kvr {

// The standard alphabet, padded, without line breaks.
std::string ToBase64(ByteView bytes);

// White space is ignored; anything else that is not padded Base64 gives nothing.
std::optional<Bytes> FromBase64(std::string_view text);

// Lower-case digits.
std::string ToHex(ByteView bytes);

Bytes Gzip(ByteView bytes);

// Raises DataError when the data is damaged, cut short or inflates past `maxSize`.
Bytes Gunzip(ByteView compressed, std::size_t maxSize);

}  // namespace kvr
