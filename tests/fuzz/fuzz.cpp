/*
 * Joins libFuzzer's two entry points to the Seeds and Fuzz of the target it is linked with. At the
 * start the seeds are written to the folder named by KVR_FUZZ_SEEDS, if it is set, as seed-0,
 * seed-1 and so on; after that each input goes to Fuzz.
 */
#include "tests/fuzz/fuzz.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include "base/error.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* folder = std::getenv("KVR_FUZZ_SEEDS");
    if (!folder) return 0;
    int number = 0;
    for (const kvr::Bytes& seed : kvr::test::Seeds()) {
        const std::string path = std::string(folder) + "/seed-" + std::to_string(number++);
        std::ofstream(path, std::ios::binary) << kvr::AsText(seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        kvr::test::Fuzz({data, size});
    } catch (const kvr::DataError&) {
        // A clear refusal is a right answer.
    }
    return 0;
}
