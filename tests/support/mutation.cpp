/*
 * Feeds a reader damaged copies of valid input and counts those it accepts. Each truncation comes
 * first, then seeded random edits; a DataError is swallowed as a refusal, and anything else
 * reaches the test.
 */
#include "tests/support/mutation.h"

#include <algorithm>
#include <random>

#include "base/error.h"

namespace kvr::test {
namespace {

constexpr std::uint32_t Seed = 2026;
constexpr int MostEdits = 4;

Bytes Digits(std::initializer_list<std::uint8_t> bytes) {
    return bytes;
}

void Mutate(Bytes& bytes, std::mt19937& random) {
    static const Bytes Hostile[] = {Digits({0xFF, 0xFF, 0xFF, 0x7F}),
                                    Digits({0x00, 0x00, 0x00, 0x80}),
                                    Digits({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
                                    Digits({0x00, 0x00, 0x00, 0x00}),
                                    ToBytes("\\u"),
                                    ToBytes("[{\"")};
    // The input must not be empty, or the remainder would divide by zero; FeedDamaged checks
    // before each edit.
    const auto place = bytes.begin() + static_cast<std::ptrdiff_t>(random() % bytes.size());
    const Bytes& patch = Hostile[random() % std::size(Hostile)];
    switch (random() % 5) {
        case 0: *place ^= static_cast<std::uint8_t>(1 << random() % 8); break;
        case 1: *place = static_cast<std::uint8_t>(random()); break;
        case 2: bytes.erase(place); break;
        case 3: bytes.insert(place, patch.begin(), patch.end()); break;
        default:
            // Overwrites without growing the input: six bytes placed two before the end are cut to
            // two.
            std::copy_n(patch.begin(), std::min(std::ssize(patch), bytes.end() - place), place);
    }
}

}  // namespace

int FeedDamaged(const Bytes& valid, const std::function<bool(ByteView)>& read, int rounds) {
    int accepted = 0;
    // By value, so that the sanitizer sees a read past the end.
    const auto feed = [&](Bytes input) {
        try {
            accepted += read(input);
        } catch (const DataError&) {
        }
    };

    for (auto end = valid.begin(); end != valid.end(); ++end) feed({valid.begin(), end});

    // Accepted truncations are not counted, as the result covers the edited copies only.
    accepted = 0;
    std::mt19937 random(Seed);
    for (int round = 0; round < rounds; ++round) {
        Bytes input = valid;
        // Round 0 makes one edit, round 3 four, and round 4 one again. Deletions may empty the
        // input, which ends the edits early.
        for (int edits = 0; edits <= round % MostEdits && !input.empty(); ++edits) {
            Mutate(input, random);
        }
        feed(input);
    }
    return accepted;
}

}  // namespace kvr::test
