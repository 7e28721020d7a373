// The ways in which a real program's output may be impossible to write, for the tests that start
// one.
#pragma once

#include <string>

namespace kvr::test {

enum class Unwritable {
    Closed,         // as a shell's 2>&- leaves it
    Full,           // a file on a disk with no room left
    Unread,         // a pipe whose reader has gone
    Stuck,          // a pipe whose reader is there, and has stopped reading it full
    StuckTerminal,  // a terminal whose reader is there, and has stopped reading it full
};

inline constexpr Unwritable EveryUnwritable[] = {Unwritable::Closed, Unwritable::Full,
                                                 Unwritable::Unread, Unwritable::Stuck,
                                                 Unwritable::StuckTerminal};

// As a parameterised test names its case.
std::string NameOf(Unwritable way);

// In the child, between fork and exec: leaves `stream` unwritable in that way.
void MakeUnwritable(int stream, Unwritable way);

}  // namespace kvr::test
