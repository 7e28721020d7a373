// Fills the numbered placeholders of translated texts. Patterns fixed in the code use fmt instead.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kvr {

// A text or a whole number, as it will be shown.
class FormatArgument {
public:
    FormatArgument(std::string_view value) : text(value) {}
    FormatArgument(const std::string& value) : text(value) {}
    FormatArgument(const char* value) : text(value) {}
    FormatArgument(std::integral auto value) : text(std::to_string(value)), isNumber(true) {}

    void AppendTo(std::string& out, std::size_t minimumDigits) const;

private:
    std::string text;
    bool isNumber = false;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// "{0}" is the first argument and "{1:00}" the second with at least two digits; "{{" and "}}" are
// braces. Arguments are never scanned again, and a placeholder without one stays as written.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

// 1234567 with '.' gives "1.234.567".
std::string GroupThousands(std::int64_t value, char separator);

}  // namespace kvr
