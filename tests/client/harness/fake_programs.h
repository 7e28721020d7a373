// Makes a folder of scripts the whole search path, so that no real dialog can open.
#pragma once

#include <string>

#include "tests/support/temporary_folder.h"

namespace kvr::test {

class FakePrograms {
public:
    FakePrograms();
    ~FakePrograms();

    void Install(const std::string& program, const std::string& shellScript) const;

private:
    TemporaryFolder folder;
    std::string searchPath;
};

}  // namespace kvr::test
