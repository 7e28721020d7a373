// What each fuzz target provides. scripts/fuzz.sh builds and runs them.
#pragma once

#include <stdexcept>
#include <vector>

#include "base/bytes.h"

namespace kvr::test {

// Valid inputs for the fuzzer to start from.
std::vector<Bytes> Seeds();

// Feeds the reader, and uses what it accepts. Any exception but a DataError is a finding.
void Fuzz(ByteView input);

inline void Require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(promise);
}

}  // namespace kvr::test
