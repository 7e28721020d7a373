// The server's log, on stderr.
#pragma once

#include <cstdio>
#include <string>
#include <utility>

#include <fmt/core.h>

namespace kvr::server {

// One line, after "[servidor] ". It never fails: a log that finds no room (it may lie on the very
// disk that is full) loses the line, and what was being done, a commit that held among it, goes on.
template <typename... Arguments>
void Log(fmt::format_string<Arguments...> format, Arguments&&... arguments) noexcept {
    try {
        const std::string line =
            "[servidor] " + fmt::format(format, std::forward<Arguments>(arguments)...) + "\n";
        std::fputs(line.c_str(), stderr);
    } catch (...) {
    }
}

}  // namespace kvr::server
