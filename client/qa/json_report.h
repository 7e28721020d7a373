// The JSON files of the QA tools. It is heavy: include it from source files only.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace kvr {

// Keys stay in the order in which they were written.
using JsonReport = nlohmann::ordered_json;

template <class Range, class Convert>
JsonReport ArrayOf(const Range& values, Convert convert) {
    JsonReport array = JsonReport::array();
    for (const auto& value : values) array.push_back(convert(value));
    return array;
}

// Paths and arguments come from outside, so malformed UTF-8 is replaced and not refused.
inline std::string Pretty(const JsonReport& report) {
    return report.dump(4, ' ', false, JsonReport::error_handler_t::replace) + "\n";
}

}  // namespace kvr
