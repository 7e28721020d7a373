/*
 * Makes a uniquely named folder in the system's temporary one: mkdtemp fills in the X's of `path`
 * in place. The destructor removes it.
 */
#include "tests/support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

#include "base/error.h"

namespace kvr::test {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "karvu-XXXXXX") {
    if (!mkdtemp(path.data())) throw IoError("Cannot create " + path);
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace kvr::test
