/*
 * Makes a temporary folder the whole of PATH while the object lives, then restores the former
 * value, which is empty if PATH was unset.
 */
#include "tests/client/harness/fake_programs.h"

#include <cstdlib>

#include <sys/stat.h>

#include "platform/app/process.h"
#include "platform/io/files.h"

namespace kvr::test {

FakePrograms::FakePrograms() : searchPath(Process::Environment("PATH").value_or("")) {
    setenv("PATH", folder.Path().c_str(), 1);
}

FakePrograms::~FakePrograms() {
    setenv("PATH", searchPath.c_str(), 1);
}

void FakePrograms::Install(const std::string& program, const std::string& shellScript) const {
    const std::string path = folder / program;
    // PATH no longer leads to a shell, so the script names its own by full path.
    WriteFileAtomically(path, AsBytes("#!/bin/sh\n" + shellScript));
    chmod(path.c_str(), S_IRWXU);
}

}  // namespace kvr::test
