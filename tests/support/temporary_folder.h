// A fresh folder that is removed, with all it holds, when the test ends.
#pragma once

#include <string>

namespace kvr::test {

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path; }
    std::string operator/(std::string_view name) const { return path + '/' + std::string(name); }

private:
    std::string path;
};

}  // namespace kvr::test
