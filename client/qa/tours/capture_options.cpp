/*
 * Folds the arguments into one CaptureOptions in a single pass; an argument that it does not know
 * changes nothing.
 */
#include "client/qa/tours/capture_options.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"

namespace kvr {
namespace {

constexpr int MaxSuffixLength = 16;

// An empty text means that the prefix was given with nothing after it, as in "-qa-seed=", which is
// not the same as nullopt.
std::optional<std::string> After(std::string_view prefix, const std::string& argument) {
    if (!argument.starts_with(prefix)) return std::nullopt;
    return argument.substr(prefix.size());
}

// Slashes, dots and spaces are refused: "noite-2" passes and "noite/2" does not. The length is
// counted in UTF-16 units, not in bytes.
bool IsSuffix(std::string_view value) {
    const auto allowed = [](char32_t c) { return IsLetterOrDigit(c) || c == U'-'; };
    return !value.empty() && Utf16Length(value) <= MaxSuffixLength &&
           std::ranges::all_of(ToUtf32(value), allowed);
}

}  // namespace

CaptureOptions CaptureOptions::Read(std::span<const std::string> arguments) {
    CaptureOptions options;
    for (const std::string& argument : arguments) {
        options.usarSementeAleatoria |= argument == "-qa-resultado-aleatorio";
        options.human |= argument == "-qa-online-human";
        if (const auto value = After("-qa-seed=", argument)) options.seed = ParseInt(*value);
        if (const auto path = After("-qa-online-output=", argument)) options.output = *path;
        if (const auto path = After("-qa-online-evidence=", argument)) options.evidencePath = *path;
        // A refused suffix is dropped in silence, and one accepted earlier stays in force.
        if (const auto value = After("-qa-capture-suffix=", argument); value && IsSuffix(*value)) {
            options.captureSuffix = "-" + *value;
        }
    }
    return options;
}

}  // namespace kvr
