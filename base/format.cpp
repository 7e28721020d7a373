/*
 * Walks a pattern from the front, trying a placeholder at each brace and otherwise copying one
 * character; numbers are padded as they are appended. GroupThousands stands apart from this.
 */
#include "base/format.h"

#include <algorithm>

#include "base/numbers.h"

namespace kvr {

void FormatArgument::AppendTo(std::string& out, std::size_t minimumDigits) const {
    std::string_view rest = text;
    if (isNumber) {
        if (rest.starts_with('-')) {
            out += '-';
            rest.remove_prefix(1);
        }
        // The sign does not count as a digit: -5 with two digits gives "-05". The min keeps the
        // unsigned subtraction from wrapping for longer numbers.
        out.append(minimumDigits - std::min(minimumDigits, rest.size()), '0');
    }
    out += rest;
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string out;
    while (!pattern.empty()) {
        const std::size_t close = pattern.front() == '{' ? pattern.find('}') : pattern.npos;
        if (close != pattern.npos) {
            const std::string_view field = pattern.substr(1, close - 1);
            const std::size_t colon = std::min(field.find(':'), field.size());
            // A field that is no number becomes -1, which as a std::size_t is beyond any argument
            // count, so one comparison rejects it and negative indexes.
            const auto index =
                static_cast<std::size_t>(ParseInt(field.substr(0, colon)).value_or(-1));
            if (index < arguments.size()) {
                arguments.begin()[index].AppendTo(out,
                                                  std::ranges::count(field.substr(colon), '0'));
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        out += pattern.front();
        // "{{0}}" arrives here because its field "{0" is no number.
        pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
    return out;
}

std::string GroupThousands(std::int64_t value, char separator) {
    std::string text = std::to_string(value);
    const std::size_t firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so insertions do not shift the places still to come. firstDigit keeps
    // -123 from becoming "-.123".
    for (std::size_t at = text.size(); at > firstDigit + 3;) {
        at -= 3;
        text.insert(at, 1, separator);
    }
    return text;
}

}  // namespace kvr
