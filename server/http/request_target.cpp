/*
 * Splits a request target at its first '?' into a decoded path and decoded query parameters. The
 * cuts at '&' and '=' come before the decoding, so an escaped %26 or %3D stays inside its name or
 * value.
 */
#include "server/http/request_target.h"

#include <optional>

namespace kvr::server {
namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

std::string Decode(std::string_view text, bool plusIsSpace) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Both digits must be there: "%41" gives 4 * 16 + 1 = 65, 'A', while "%4" or "%zz" falls
        // through and keeps its '%' as it stands.
        if (c == '%' && i + 2 < text.size()) {
            const auto high = HexDigit(text[i + 1]);
            const auto low = HexDigit(text[i + 2]);
            if (high && low) {
                decoded += static_cast<char>(*high * 16 + *low);
                i += 2;
                continue;
            }
        }
        decoded += plusIsSpace && c == '+' ? ' ' : c;
    }
    return decoded;
}

}  // namespace

Target ParseTarget(std::string_view target) {
    const std::size_t mark = target.find('?');
    Target parsed{.path = Decode(target.substr(0, mark), false)};
    if (mark == std::string_view::npos) return parsed;
    std::string_view rest = target.substr(mark + 1);
    while (!rest.empty()) {
        const std::size_t end = rest.find('&');
        const std::string_view pair = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // Only the first '=' divides, so "a=b=c" gives "a" the value "b=c".
        const std::size_t equals = pair.find('=');
        std::string name = Decode(pair.substr(0, equals), true);
        // Skips what "&&" or "=x" leaves; "a" and "a=" both get an empty value.
        if (name.empty()) continue;
        parsed.query.emplace(std::move(name), equals == std::string_view::npos
                                                  ? std::string()
                                                  : Decode(pair.substr(equals + 1), true));
    }
    return parsed;
}

}  // namespace kvr::server
