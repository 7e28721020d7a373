// Damaged copies of valid input, for the tests of the readers of outside data. A run is seeded, so
// a failure comes back on every machine.
#pragma once

#include <functional>

#include "base/bytes.h"

namespace kvr::test {

// Feeds `read` every truncation of `valid`, then `rounds` copies with one to four random edits:
// bits flipped, bytes replaced, dropped or inserted, and runs such as a huge count or an open
// escape. `read` answers whether it accepted the input; a DataError counts as a refusal, and any
// other exception escapes. Answers how many of the edited copies were accepted.
int FeedDamaged(const Bytes& valid, const std::function<bool(ByteView)>& read, int rounds);

}  // namespace kvr::test
