// The launcher that ./run.sh plays the game with, given a stand-in for the game: the server that it
// starts ends with the game, however the launcher ends.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/server/player.h"
#include "tests/support/temporary_folder.h"

namespace kvr::test {
namespace {

using namespace std::chrono_literals;

// Tells the address of its server and plays until its standard input closes.
constexpr const char* StandIn = "echo \"$KVR_SERVER_URL\"; read -r ignored; exit 3";
// The same, and it quits when interrupted, as the game does.
constexpr const char* Interruptible =
    "trap 'exit 4' INT; echo \"$KVR_SERVER_URL\"; read -r ignored; exit 3";

std::string ReadLine(int descriptor) {
    std::string line;
    for (char next = 0; read(descriptor, &next, 1) == 1 && next != '\n';) line += next;
    return line;
}

// Whether no server holds the data folder, as the launcher takes it.
bool FolderFree(const TemporaryFolder& data) {
    const int folder = open((data / "server").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool free = folder >= 0 && flock(folder, LOCK_EX | LOCK_NB) == 0;
    if (folder >= 0) close(folder);
    return free;
}

bool AwaitFolderFree(const TemporaryFolder& data) {
    for (const auto start = std::chrono::steady_clock::now();
         std::chrono::steady_clock::now() - start < 20s; std::this_thread::sleep_for(10ms)) {
        if (FolderFree(data)) return true;
    }
    return false;
}

// The launcher, started as ./run.sh starts it once the game is built, with a stand-in, in a process
// group of its own as a terminal starts a command.
class Launch {
public:
    explicit Launch(const TemporaryFolder& data, const char* game = StandIn) {
        const std::string programs =
            std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
        std::vector<std::string> words = {"/usr/bin/env",
                                          "-u",
                                          "KVR_SERVER_URL",
                                          "KVR_DATA_DIR=" + data.Path(),
                                          "KVR_BIN=" + programs,
                                          "bash",
                                          KVR_PLAY_SCRIPT,
                                          "/bin/sh",
                                          "-c",
                                          game};
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        int input[2];
        int output[2];
        if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) std::abort();
        pid = fork();
        if (pid == 0) {
            setpgid(0, 0);
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            // As a shell starts it, whatever the tests ignore.
            std::signal(SIGPIPE, SIG_DFL);
            std::signal(SIGINT, SIG_DFL);
            execv(argv[0], argv.data());
            _exit(127);
        }
        setpgid(pid, pid);
        close(input[0]);
        close(output[1]);
        gameInput = input[1];
        gameOutput = output[0];
        url = ReadLine(gameOutput);
    }
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;
    ~Launch() {
        EndGame();
        Kill();
        close(gameOutput);
    }

    void EndGame() {
        if (gameInput >= 0) close(std::exchange(gameInput, -1));
    }
    // The launcher alone, as a system short of memory would kill it.
    void Kill() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(std::exchange(pid, 0), nullptr, 0);
    }
    // As Ctrl-C in the terminal does: the launcher, the game and the server.
    void Interrupt() { kill(-pid, SIGINT); }
    // Its exit code; -1 when a signal ended it, or when it had not ended after 20 s (its game is
    // then ended).
    int Wait() {
        int status = 0;
        for (const auto start = std::chrono::steady_clock::now();
             waitpid(pid, &status, WNOHANG) != pid; std::this_thread::sleep_for(10ms)) {
            if (std::chrono::steady_clock::now() - start < 20s) continue;
            EndGame();
            waitpid(std::exchange(pid, 0), nullptr, 0);
            return -1;
        }
        pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string url;  // of the server that the game was given

private:
    pid_t pid = 0;
    int gameInput = -1;
    int gameOutput = -1;
};

TEST(Launcher, KilledWhileItsGameRunsItLeavesAServerThatEndsWithTheGame) {
    const TemporaryFolder data;
    Launch first(data);
    ASSERT_TRUE(first.url.starts_with("http://127.0.0.1:")) << first.url;
    Player player(first.url);
    const Json save = {{"baseVersion", 0}, {"profileData", "RkZQSwYAAAAAAAAAAAAAAAA="}};
    player.Ask("PUT", "/profile", save).Ok();

    first.Kill();
    // Time enough for a server that went with the launcher to have gone.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(Send(first.url, "GET", "/api/profile").status, 401);
    Launch meanwhile(data);
    EXPECT_EQ(meanwhile.url, "");
    meanwhile.EndGame();             // should it have started one after all
    EXPECT_EQ(meanwhile.Wait(), 1);  // "already running"

    first.EndGame();
    ASSERT_TRUE(AwaitFolderFree(data));
    Launch next(data);
    player.url = next.url;
    EXPECT_EQ(player.Get("/profile").Ok().at("profileData"), save["profileData"]);
    next.EndGame();
    EXPECT_EQ(next.Wait(), 3);  // the game's
    // It waited for its server to let go of the folder, so that yet another may start at once.
    EXPECT_TRUE(FolderFree(data));
}

// The game takes the interrupt and quits in its own time; the launcher waits for it, as a shell
// waits for the command in front, and ends with its code once its server has let go of the folder.
TEST(Launcher, AnInterruptFromTheTerminalIsTheGamesToTake) {
    const TemporaryFolder data;
    Launch launch(data, Interruptible);
    ASSERT_TRUE(launch.url.starts_with("http://127.0.0.1:")) << launch.url;
    launch.Interrupt();
    EXPECT_EQ(launch.Wait(), 4);
    EXPECT_TRUE(FolderFree(data));
}

}  // namespace
}  // namespace kvr::test
