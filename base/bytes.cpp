/*
 * Converts integers, varints and text to and from bytes. The reads all pass through ReadByte or
 * ReadBytes, which compare with what remains before moving the shared position; a field read in
 * several steps that fails halfway leaves its earlier bytes consumed. The writes append to one
 * growing vector.
 */
#include "base/bytes.h"

#include "base/error.h"
#include "base/text.h"

namespace kvr {
namespace {

constexpr std::uint8_t MoreGroups = 0x80;
constexpr std::uint8_t GroupBits = 0x7F;
constexpr int MaxTextPrefixBytes = 5;

}  // namespace

std::uint8_t ByteReader::ReadByte() {
    if (AtEnd()) throw EndOfDataError();
    return data[position++];
}

ByteView ByteReader::ReadBytes(std::size_t count) {
    // Compared with the remainder, because adding a huge count to the position could overflow.
    if (count > Remaining()) throw EndOfDataError();
    position += count;
    return data.subspan(position - count, count);
}

std::uint64_t ByteReader::ReadUnsigned(std::size_t size) {
    const ByteView bytes = ReadBytes(size);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value |= std::uint64_t{bytes[i]} << (8 * i);
    return value;
}

std::uint32_t ByteReader::ReadVarint() {
    std::uint32_t value = 0;
    // A sixth group would start at bit 35, beyond the type; the remainder puts it at bit 3 and
    // keeps the shift defined.
    for (unsigned shift = 0;; shift = (shift + 7) % 32) {
        const std::uint8_t group = ReadByte();
        value |= static_cast<std::uint32_t>(group & GroupBits) << shift;
        if (!(group & MoreGroups)) return value;
    }
}

std::string ByteReader::ReadText() {
    std::uint64_t length = 0;
    for (int i = 0; i < MaxTextPrefixBytes; ++i) {
        const std::uint8_t group = ReadByte();
        length |= static_cast<std::uint64_t>(group & GroupBits) << (7 * i);
        if (!(group & MoreGroups)) return RepairUtf8(AsText(ReadBytes(length)));
    }
    throw DataError("Tamanho de texto inválido.");
}

std::size_t ByteReader::CheckCount(std::int64_t count, std::size_t minimumElementSize) const {
    if (count < 0) throw DataError("Contagem negativa.");
    const auto elements = static_cast<std::size_t>(count);
    // Dividing avoids the overflow that a multiplication could have. With 10 bytes left and
    // elements of 4, at most 2 pass. The size must be at least 1.
    if (elements > Remaining() / minimumElementSize) throw EndOfDataError();
    return elements;
}

void ByteWriter::WriteBytes(ByteView bytes) {
    data.insert(data.end(), bytes.begin(), bytes.end());
}

void ByteWriter::WriteUnsigned(std::uint64_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) WriteByte(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ByteWriter::WriteVarint(std::uint32_t value) {
    // 300 becomes AC 02: its low seven bits with the marker, then 300 >> 7.
    for (; value > GroupBits; value >>= 7) WriteByte(static_cast<std::uint8_t>(value | MoreGroups));
    WriteByte(static_cast<std::uint8_t>(value));
}

void ByteWriter::WriteText(std::string_view text) {
    WriteVarint(static_cast<std::uint32_t>(text.size()));
    WriteBytes(AsBytes(text));
}

}  // namespace kvr
