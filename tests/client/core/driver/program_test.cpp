// karvu-vellomar as a process, started the way a desktop launches it.

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "client/core/stores/perfil_store.h"
#include "client/core/stores/privacy_store.h"
#include "platform/io/preferences.h"
#include "tests/harness/app_test.h"
#include "tests/support/server_process.h"
#include "tests/support/unwritable_stream.h"

namespace kvr::test {
namespace {

using std::chrono::steady_clock;

// On this test's data folder, and without a display. SDL is asked to print each event, with stdio
// on the game's main thread, as soon as the window is shown, whatever the graphics driver; and the
// driver, if it can, to say what it does as it opens the window. On a machine without a sound card
// the sound library prints as much, and a driver may print at any time.
pid_t StartGame(const std::string& serverUrl, Unwritable log) {
    std::string program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("karvu-vellomar");
    setenv("KVR_SERVER_URL", serverUrl.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_EVENT_LOGGING", "1", 1);
    setenv("EGL_LOG_LEVEL", "debug", 1);
    char* const argv[] = {program.data(), nullptr};
    const pid_t game = fork();
    if (game == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        std::signal(SIGPIPE, SIG_DFL);  // as a shell starts it, whatever the tests ignore
        MakeUnwritable(STDERR_FILENO, log);
        execv(argv[0], argv);
        _exit(127);
    }
    unsetenv("SDL_EVENT_LOGGING");
    unsetenv("EGL_LOG_LEVEL");
    return game;
}

// Its exit code, or -1 when a signal ended it.
int ExitCode(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Its log closed, on a full disk, a pipe that nobody reads any more, or one that its reader has let
// fill: the game and the libraries in it print as it starts, and lose those lines, not its run.
class GameProgram : public AppTest, public testing::WithParamInterface<Unwritable> {};

TEST_P(GameProgram, SynchronisesItsProfileAndQuitsCleanlyWhateverBecomesOfItsLog) {
    const ServerProcess server;
    PrivacyStore::Accept(PrivacyStore::AdultBand);
    const pid_t game = StartGame(server.Url(), GetParam());
    ASSERT_GT(game, 0);

    // The first profile synchronisation takes frames, the server's answers and a save.
    int status = 0;
    bool ended = false;
    for (const auto start = steady_clock::now();
         steady_clock::now() - start < std::chrono::minutes(2);
         std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
        ended = waitpid(game, &status, WNOHANG) == game;
        Preferences::Reset();
        if (ended || !PerfilStore::ContaSincronizada().empty()) break;
    }
    EXPECT_FALSE(ended) << "It ended by itself, with " << ExitCode(status) << ".";
    EXPECT_NE(PerfilStore::ContaSincronizada(), "");
    if (!ended) {
        kill(game, SIGTERM);
        for (const auto asked = steady_clock::now(); waitpid(game, &status, WNOHANG) != game;
             std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
            if (steady_clock::now() - asked < std::chrono::seconds(20)) continue;
            ADD_FAILURE() << "It did not end within 20 s of being asked to.";
            kill(game, SIGKILL);
            waitpid(game, &status, 0);
            break;
        }
    }
    EXPECT_EQ(ExitCode(status), 0);
}

INSTANTIATE_TEST_SUITE_P(GameProgram, GameProgram, testing::ValuesIn(EveryUnwritable),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace kvr::test
