// Little-endian binary data: a reader that never leaves its bytes, and the matching writer.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kvr {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Every read raises EndOfDataError when too few bytes remain.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : data(bytes) {}

    std::size_t Position() const { return position; }
    std::size_t Remaining() const { return data.size() - position; }
    bool AtEnd() const { return position == data.size(); }

    // A place past the end is the end.
    void Seek(std::size_t place) { position = place < data.size() ? place : data.size(); }

    std::uint8_t ReadByte();
    bool ReadBool() { return ReadByte() != 0; }
    std::uint16_t ReadUInt16() { return static_cast<std::uint16_t>(ReadUnsigned(2)); }
    std::int16_t ReadInt16() { return static_cast<std::int16_t>(ReadUnsigned(2)); }
    std::uint32_t ReadUInt32() { return static_cast<std::uint32_t>(ReadUnsigned(4)); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadUnsigned(4)); }
    std::uint64_t ReadUInt64() { return ReadUnsigned(8); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadUnsigned(8)); }
    ByteView ReadBytes(std::size_t count);

    // LEB128 of any length; groups past the fifth wrap around the 32 bits.
    std::uint32_t ReadVarint();

    // A LEB128 byte count of at most five bytes, then UTF-8, repaired where malformed.
    std::string ReadText();

    // Returns a list's count once it is known that the remaining bytes can hold so many elements.
    // A negative count raises DataError.
    std::size_t CheckCount(std::int64_t count, std::size_t minimumElementSize) const;

private:
    std::uint64_t ReadUnsigned(std::size_t size);

    ByteView data;
    std::size_t position = 0;
};

class ByteWriter {
public:
    void WriteByte(std::uint8_t value) { data.push_back(value); }
    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    void WriteUInt16(std::uint16_t value) { WriteUnsigned(value, 2); }
    void WriteInt16(std::int16_t value) { WriteUnsigned(static_cast<std::uint64_t>(value), 2); }
    void WriteUInt32(std::uint32_t value) { WriteUnsigned(value, 4); }
    void WriteInt32(std::int32_t value) { WriteUnsigned(static_cast<std::uint64_t>(value), 4); }
    void WriteUInt64(std::uint64_t value) { WriteUnsigned(value, 8); }
    void WriteInt64(std::int64_t value) { WriteUnsigned(static_cast<std::uint64_t>(value), 8); }
    void WriteBytes(ByteView bytes);
    void WriteVarint(std::uint32_t value);
    void WriteText(std::string_view text);

    std::size_t Size() const { return data.size(); }
    const Bytes& Data() const { return data; }
    Bytes Take() { return std::move(data); }

private:
    void WriteUnsigned(std::uint64_t value, std::size_t size);

    Bytes data;
};

}  // namespace kvr
