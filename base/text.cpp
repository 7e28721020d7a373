/*
 * Handles UTF-8 text by code point, with utf8proc supplying the Unicode data. NextCodePoint
 * decodes and AppendCodePoint encodes; the conversions, case mappings and trimming are loops over
 * the first, often through ForEachCodePoint or MapCodePoints. Malformed bytes decode to
 * ReplacementCharacter, so functions that build their result from code points give valid UTF-8,
 * while those that cut the text keep its bytes as they were. Utf16Prefix and Graphemes return
 * views, which last only as long as the caller's text.
 */
#include "base/text.h"

#include <array>

#include <utf8proc.h>

namespace kvr {
namespace {

constexpr char32_t FirstHighSurrogate = 0xD800;
constexpr char32_t FirstLowSurrogate = 0xDC00;
constexpr char32_t FirstPairedCharacter = 0x10000;

constexpr bool IsHighSurrogate(char32_t unit) {
    // Clearing the low ten bits leaves D800 for the whole range D800 to DBFF.
    return (unit & ~0x3FFu) == FirstHighSurrogate;
}

constexpr bool IsLowSurrogate(char32_t unit) {
    return (unit & ~0x3FFu) == FirstLowSurrogate;
}

constexpr int UnitsOf(char32_t character) {
    return character < FirstPairedCharacter ? 1 : 2;
}

utf8proc_category_t CategoryOf(char32_t character) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(character));
}

template <class Visit>
void ForEachCodePoint(std::string_view text, Visit visit) {
    for (std::size_t at = 0; at < text.size();) visit(NextCodePoint(text, at));
}

std::string MapCodePoints(std::string_view text, char32_t (*map)(char32_t)) {
    std::string mapped;
    // Only a first estimate: a mapped or replaced character may take more or fewer bytes than the
    // one it came from.
    mapped.reserve(text.size());
    ForEachCodePoint(text, [&](char32_t character) { AppendCodePoint(mapped, map(character)); });
    return mapped;
}

std::string_view WithoutLeadingSpace(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        // Decoding has already moved past the character, so the cut is made at the remembered
        // start.
        if (!IsWhiteSpace(NextCodePoint(text, at))) return text.substr(start);
    }
    return {};
}

}  // namespace

// The position must be inside the text. Each call moves it by at least one byte, even on malformed
// input, which is what makes the loops over it end.
char32_t NextCodePoint(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80) return lead;
    // 80 to BF only continue a character, C0 and C1 could only begin overlong forms, and anything
    // above F4 lies past U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return ReplacementCharacter;

    // The second byte's narrower range rules out overlong forms, surrogates and values past
    // U+10FFFF. A bad byte is not consumed: it may begin the next character.
    const int tail = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    // Keeps the lead's payload: five, four or three bits for one, two or three further bytes. C3
    // A9 gives 3, then 3 << 6 | 29 hexadecimal, which is U+00E9.
    char32_t character = lead & (0x3F >> tail);
    for (int i = 0; i < tail; ++i, ++position, low = 0x80, high = 0xBF) {
        // A character cut off by the end of the text gives one replacement for all of its bytes.
        if (position == text.size()) return ReplacementCharacter;
        const auto next = static_cast<unsigned char>(text[position]);
        if (next < low || next > high) return ReplacementCharacter;
        character = character << 6 | (next & 0x3F);
    }
    return character;
}

void AppendCodePoint(std::string& text, char32_t character) {
    if (character < 0x80) return text.push_back(static_cast<char>(character));
    const auto value = static_cast<utf8proc_int32_t>(character);
    std::array<utf8proc_uint8_t, 4> bytes{};
    // Surrogates and values past U+10FFFF have no valid UTF-8 form, so they are exchanged before
    // encoding. This is what repairs lone surrogates from FromUtf16.
    const auto length = utf8proc_encode_char(
        utf8proc_codepoint_valid(value) ? value : ReplacementCharacter, bytes.data());
    text.append(bytes.begin(), bytes.begin() + length);
}

std::string RepairUtf8(std::string_view bytes) {
    // The mapping changes nothing; decoding and encoding again does the repair. Well-formed text
    // comes out the same.
    return MapCodePoints(bytes, [](char32_t character) { return character; });
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string characters;
    ForEachCodePoint(text, [&](char32_t character) { characters.push_back(character); });
    return characters;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    ForEachCodePoint(text, [&](char32_t character) {
        if (UnitsOf(character) == 1) return units.push_back(static_cast<char16_t>(character));
        // U+1F600 has the offset F600: its upper ten bits, 3D, give D83D and its lower ten, 200,
        // give DE00.
        const char32_t offset = character - FirstPairedCharacter;
        units.push_back(static_cast<char16_t>(FirstHighSurrogate + (offset >> 10)));
        units.push_back(static_cast<char16_t>(FirstLowSurrogate + (offset & 0x3FF)));
    });
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        // A pair is joined only when both halves are there, and ++i then skips the second. A half
        // on its own goes on to AppendCodePoint unchanged.
        if (IsHighSurrogate(character) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            character = FirstPairedCharacter + ((character & 0x3FF) << 10) + (units[++i] & 0x3FF);
        }
        AppendCodePoint(text, character);
    }
    return text;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    ForEachCodePoint(text, [&](char32_t character) { units += UnitsOf(character); });
    return units;
}

std::string_view Utf16Prefix(std::string_view text, int units) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const int needed = UnitsOf(NextCodePoint(text, at));
        // A character that needs two units is left out whole when only one remains, so a pair is
        // never split. A limit of 0 or less gives an empty view.
        if (needed > units) return text.substr(0, start);
        units -= needed;
    }
    return text;
}

bool IsWhiteSpace(char32_t character) {
    // Tab to carriage return and U+0085 are control characters to Unicode, so the separator
    // categories below would miss them.
    if ((character >= U'\t' && character <= U'\r') || character == U'\u0085') return true;
    const auto category = CategoryOf(character);
    // This range and the one in IsLetter rely on utf8proc numbering related categories in a row:
    // ZS, ZL, ZP here, and LU, LL, LT, LM, LO there.
    return category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP;
}

bool IsLetter(char32_t character) {
    const auto category = CategoryOf(character);
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool IsDigit(char32_t character) {
    // Decimal digits of every script count, so a text that passes may still be refused by
    // ParseInt, which reads ASCII digits only.
    return CategoryOf(character) == UTF8PROC_CATEGORY_ND;
}

bool IsLetterOrDigit(char32_t character) {
    return IsLetter(character) || IsDigit(character);
}

bool IsControl(char32_t character) {
    return CategoryOf(character) == UTF8PROC_CATEGORY_CC;
}

bool IsUpper(char32_t character) {
    return CategoryOf(character) == UTF8PROC_CATEGORY_LU;
}

bool IsLower(char32_t character) {
    return CategoryOf(character) == UTF8PROC_CATEGORY_LL;
}

bool IsBlank(std::string_view text) {
    return WithoutLeadingSpace(text).empty();
}

std::string Trim(std::string_view text) {
    return TrimEnd(WithoutLeadingSpace(text));
}

std::string TrimStart(std::string_view text) {
    return std::string(WithoutLeadingSpace(text));
}

std::string TrimEnd(std::string_view text) {
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        // Scans forward, because characters vary in length and the decoder runs only that way. end
        // stays just after the last character that is not white space; a text of nothing but
        // blanks leaves it at 0.
        if (!IsWhiteSpace(NextCodePoint(text, at))) end = at;
    }
    return std::string(text.substr(0, end));
}

char32_t ToUpper(char32_t character) {
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)));
}

char32_t ToLower(char32_t character) {
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(character)));
}

std::string ToUpper(std::string_view text) {
    // The parameter type of MapCodePoints selects the overload for one character. Each character
    // maps to exactly one, though its length in bytes may change.
    return MapCodePoints(text, ToUpper);
}

std::string ToLower(std::string_view text) {
    return MapCodePoints(text, ToLower);
}

std::string RemoveAccents(std::string_view text) {
    std::string plain;
    ForEachCodePoint(text, [&](char32_t character) {
        std::array<utf8proc_int32_t, 8> parts{};  // a canonical decomposition has at most 4
        // Splits a letter from its marks: "ç" becomes "c" and a cedilla, which the loop drops as a
        // nonspacing mark. "ø" has no decomposition and stays. A negative count reports an error
        // and adds nothing. The parts are not composed again.
        const auto count =
            utf8proc_decompose_char(static_cast<utf8proc_int32_t>(character), parts.data(),
                                    parts.size(), UTF8PROC_DECOMPOSE, nullptr);
        for (utf8proc_ssize_t i = 0; i < count; ++i) {
            const auto part = static_cast<char32_t>(parts[i]);
            if (CategoryOf(part) != UTF8PROC_CATEGORY_MN) AppendCodePoint(plain, part);
        }
    });
    return plain;
}

int CompareOrdinal(std::string_view a, std::string_view b) {
    // UTF-16 order differs from the order of the UTF-8 bytes: U+1F600 begins with the unit D83D
    // and so sorts before U+FF01, though its first byte is the higher. Only the sign of the result
    // has a meaning.
    return ToUtf16(a).compare(ToUtf16(b));
}

int CompareIgnoreCase(std::string_view a, std::string_view b) {
    return CompareOrdinal(ToUpper(a), ToUpper(b));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToUpper(a) == ToUpper(b);
}

bool Contains(std::string_view text, std::string_view part) {
    // An empty part is found in every text.
    return text.find(part) != std::string_view::npos;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(ToUpper(text), ToUpper(part));
}

std::vector<std::string_view> Graphemes(std::string_view text) {
    std::vector<std::string_view> graphemes;
    // The break rules look back further than one pair, as for flags and joined emoji, so the state
    // must start at 0 and see every pair in order.
    utf8proc_int32_t state = 0;
    utf8proc_int32_t previous = 0;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t here = at;
        const auto current = static_cast<utf8proc_int32_t>(NextCodePoint(text, at));
        // The first character has no predecessor to compare with. "e", U+0301, "x" breaks only
        // before "x" and gives views of 3 bytes and 1 byte.
        if (here > 0 && utf8proc_grapheme_break_stateful(previous, current, &state)) {
            graphemes.push_back(text.substr(start, here - start));
            start = here;
        }
        previous = current;
    }
    if (!text.empty()) graphemes.push_back(text.substr(start));
    return graphemes;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    // An empty separator would match at once without shortening the text, and the loop would never
    // end; the text then comes back as one field.
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos) break;
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // Whatever follows the last separator is a field even when empty: "a,,b" gives "a", "" and
    // "b", and an empty text gives one empty field.
    fields.emplace_back(text);
    return fields;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // The view points at the parameter, which outlives the call, and the fields are copies.
    return Split(text, std::string_view(&separator, 1));
}

std::string Join(std::span<const std::string> fields, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += separator;
        text += fields[i];
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Replaced text is not searched again: "aaa" with "aa" to "b" splits into "" and "a" and gives
    // "ba". An empty from leaves the text as it is.
    return Join(Split(text, from), to);
}

}  // namespace kvr
