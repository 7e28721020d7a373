// Unicode text, held as UTF-8. Limits and positions count UTF-16 units; nothing uses a locale.
// A malformed sequence reads as U+FFFD everywhere.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kvr {

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

// Decodes the character at `position`, which must lie inside the text, and moves past it.
char32_t NextCodePoint(std::string_view text, std::size_t& position);
void AppendCodePoint(std::string& text, char32_t character);

std::string RepairUtf8(std::string_view bytes);
std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

int Utf16Length(std::string_view text);

// The longest beginning of at most that many units; a surrogate pair is never split.
std::string_view Utf16Prefix(std::string_view text, int units);

bool IsWhiteSpace(char32_t character);
bool IsLetter(char32_t character);
bool IsDigit(char32_t character);  // a decimal digit of any script
bool IsLetterOrDigit(char32_t character);
bool IsControl(char32_t character);
bool IsUpper(char32_t character);
bool IsLower(char32_t character);

// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);

// Character by character, so the length in characters never changes.
char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// Decomposes the text and drops its combining marks: "Ignição" gives "Ignicao".
std::string RemoveAccents(std::string_view text);

// Orders by UTF-16 units; negative, zero or positive.
int CompareOrdinal(std::string_view a, std::string_view b);
int CompareIgnoreCase(std::string_view a, std::string_view b);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

// The user-perceived characters, as views into the text.
std::vector<std::string_view> Graphemes(std::string_view text);

// Keeps empty fields, so there is always one more field than separators.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> fields, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace kvr
