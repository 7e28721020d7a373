// Reads and writes binary records from one description of their layout.
//
// A layout is a generic function `(auto& io, auto& record)` that names the fields in file order.
// Given a RecordReader it fills them and given a RecordWriter it writes them, under the same
// limits, so the two directions cannot drift apart.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"
#include "base/text.h"

namespace kvr {

// The most that a list or a text may hold, and the message of the DataError beyond it.
struct RecordLimit {
    std::size_t maximum = std::numeric_limits<std::int32_t>::max();
    const char* refusal = "Quantidade inválida nos dados.";
    // When set, a count within the maximum but other than 0 or the maximum is refused with it.
    const char* allOrNothing = nullptr;

    void Check(std::int64_t count) const {
        if (count < 0 || static_cast<std::size_t>(count) > maximum) throw DataError(refusal);
        if (allOrNothing && count != 0 && static_cast<std::size_t>(count) != maximum) {
            throw DataError(allOrNothing);
        }
    }

    // A text never has more UTF-16 units than bytes, so most need no counting.
    void CheckText(const std::string& text) const {
        if (text.size() > maximum) Check(Utf16Length(text));
    }
};

// The layout of a list whose elements are single fields.
inline constexpr auto PlainElement = [](auto& io, auto& element) { io(element); };

class RecordReader {
public:
    explicit RecordReader(ByteReader& source, RecordLimit texts = {}) : in(source), text(texts) {}

    template <class... Fields>
    void operator()(Fields&... fields) {
        (Read(fields), ...);
    }

    // The list grows only as its elements are really read, so a false count allocates nothing.
    template <class T, class Layout = decltype(PlainElement)>
    void List(std::vector<T>& list, RecordLimit limit = {}, Layout layout = {}) {
        const std::int32_t count = in.ReadInt32();
        limit.Check(count);
        list.clear();
        for (std::int32_t i = 0; i < count; ++i) layout(*this, list.emplace_back());
    }

private:
    void Read(bool& value) { value = in.ReadBool(); }
    void Read(std::uint8_t& value) { value = in.ReadByte(); }
    void Read(std::int32_t& value) { value = in.ReadInt32(); }
    void Read(std::int64_t& value) { value = in.ReadInt64(); }
    void Read(std::string& value) {
        value = in.ReadText();
        text.CheckText(value);
    }

    template <class Enum>
    requires std::is_same_v<std::underlying_type_t<Enum>, std::uint8_t>
    void Read(Enum& value) { value = static_cast<Enum>(in.ReadByte()); }

    ByteReader& in;
    RecordLimit text;
};

class RecordWriter {
public:
    explicit RecordWriter(ByteWriter& target, RecordLimit texts = {}) : out(target), text(texts) {}

    template <class... Fields>
    void operator()(const Fields&... fields) {
        (Write(fields), ...);
    }

    template <class T, class Layout = decltype(PlainElement)>
    void List(const std::vector<T>& list, RecordLimit limit = {}, Layout layout = {}) {
        limit.Check(std::ssize(list));
        out.WriteInt32(static_cast<std::int32_t>(list.size()));
        for (const T& element : list) layout(*this, element);
    }

private:
    void Write(bool value) { out.WriteBool(value); }
    void Write(std::uint8_t value) { out.WriteByte(value); }
    void Write(std::int32_t value) { out.WriteInt32(value); }
    void Write(std::int64_t value) { out.WriteInt64(value); }
    void Write(const std::string& value) {
        text.CheckText(value);
        out.WriteText(value);
    }

    template <class Enum>
    requires std::is_same_v<std::underlying_type_t<Enum>, std::uint8_t>
    void Write(Enum value) { out.WriteByte(static_cast<std::uint8_t>(value)); }

    ByteWriter& out;
    RecordLimit text;
};

}  // namespace kvr
