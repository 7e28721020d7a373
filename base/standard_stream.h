// A line on a standard stream that never keeps its writer waiting, for the programs' logs.
#pragma once

#include <string_view>

namespace kvr {

// Writes the text to `stream`, an open descriptor, past stdio (whose buffer and lock a stream that
// takes nothing would hold), from any thread. It never waits and never fails: a stream that is
// closed, full, read by nobody any more, or read so seldom that it has no room left, loses what it
// has no room for. A file is written as it is. A text cut short ends its line before the next text
// on the same stream begins, whichever descriptor and thread writes that.
void WriteWithoutWaiting(int stream, std::string_view text) noexcept;

}  // namespace kvr
