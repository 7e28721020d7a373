// A request's path and query, decoded from the way a URL carries them.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kvr::server {

struct Target {
    std::string path;
    std::map<std::string, std::string> query;  // of a name given twice, the first
};

// "%" and two hex digits stand for a byte anywhere, and "+" for a space in the query; a "%" that is
// not followed by two hex digits stands for itself.
Target ParseTarget(std::string_view target);

}  // namespace kvr::server
