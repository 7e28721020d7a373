// What the game prints, when its standard error is closed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/app/log.h"
#include "platform/app/process.h"
#include "platform/io/files.h"
#include "tests/support/temporary_folder.h"

namespace kvr::test {
namespace {

// Without a guard the first file opened would take the stream's number, and every later line.
TEST(StandardStreams, ALineLoggedWithStderrClosedLandsInNoFileOpenedSince) {
    const TemporaryFolder folder;
    const std::string path = folder / "saved";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(STDERR_FILENO);
        Process::GuardStandardStreams();
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        Log::Warning("a line for the log");
        _exit(file >= 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(AsText(ReadFile(path).value()), "");
}

}  // namespace
}  // namespace kvr::test
