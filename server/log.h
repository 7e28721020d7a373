// The server's log, on stderr, and the few lines that it prints as they are.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "base/standard_stream.h"

namespace kvr::server {

// Text on stdout or stderr, written at once. It never fails and never waits: a stream that is
// closed, full, read by nobody any more, or read so seldom that it has no room left, loses the
// text, and the server goes on.
inline void Write(std::FILE* stream, std::string_view text) noexcept {
    WriteWithoutWaiting(fileno(stream), text);
}

template <typename... Arguments>
void Print(std::FILE* stream, fmt::format_string<Arguments...> format,
           Arguments&&... arguments) noexcept {
    try {
        Write(stream, fmt::format(format, std::forward<Arguments>(arguments)...));
    } catch (...) {
    }
}

// One line, after "[servidor] ". Like the rest, it never fails: a log that finds no room (it may
// lie on the very disk that is full) loses the line, and what was being done, a commit that held
// among it, goes on.
template <typename... Arguments>
void Log(fmt::format_string<Arguments...> format, Arguments&&... arguments) noexcept {
    try {
        Write(stderr,
              "[servidor] " + fmt::format(format, std::forward<Arguments>(arguments)...) + "\n");
    } catch (...) {
    }
}

}  // namespace kvr::server
