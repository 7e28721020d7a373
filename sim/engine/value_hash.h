// A 64-bit FNV-1a hash that takes a whole value, not a byte, at each step.
#pragma once

#include <cstdint>

namespace kvr {

class ValueHash {
public:
    constexpr void Add(std::int64_t value) {
        state = (state ^ static_cast<std::uint64_t>(value)) * Prime;
    }
    constexpr std::uint64_t Value() const { return state; }

private:
    static constexpr std::uint64_t Prime = 0x100000001B3;

    std::uint64_t state = 0xCBF29CE484222325;
};

}  // namespace kvr
