/*
 * Runs the real server program as a child process for a test. Start forks it, then waits for its
 * first line of output, which tells the port. Stop, Kill and Restart go through End, which reaps
 * the child and forgets its pid.
 */
#include "tests/support/server_process.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/error.h"
#include "base/numbers.h"

namespace kvr::test {
namespace {

// Every program is built into one folder.
std::string ServerProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("karvu-server");
}

std::string ReadLine(int descriptor) {
    std::string line;
    for (char next = 0; read(descriptor, &next, 1) == 1 && next != '\n';) line += next;
    return line;
}

}  // namespace

ServerProcess::ServerProcess(std::vector<std::string> serverOptions)
    : options(std::move(serverOptions)) {
    Start();
}

ServerProcess::ServerProcess(std::vector<std::string> serverOptions, Unwritable unwritableLog)
    : options(std::move(serverOptions)), log(unwritableLog) {
    Start();
}

void ServerProcess::Start() {
    // The arguments below point into these strings, which must stay unchanged until execv.
    std::vector<std::string> words = {ServerProgram(), "--data", folder.Path(), "--port",
                                      std::to_string(port)};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    int output[2];
    // Both ends close when the program starts; the copy that dup2 makes as standard output stays
    // open.
    if (pipe2(output, O_CLOEXEC) != 0) throw IoError("No pipe for karvu-server.");
    pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that crashes leaves no server behind
        dup2(output[1], STDOUT_FILENO);
        std::signal(SIGPIPE, SIG_DFL);  // as a shell starts it, whatever the tests ignore
        if (log) MakeUnwritable(STDERR_FILENO, *log);
        execv(argv[0], argv.data());
        // Leaves without running the exit handlers or flushing the buffers copied from the test.
        _exit(127);
    }
    // While the parent held this end, a child that died silently would leave ReadLine waiting for
    // ever.
    close(output[1]);
    const std::string greeting = ReadLine(output[0]);
    close(output[0]);

    // A line ending in ":8080" gives 8080. Without a colon the whole line is parsed.
    const std::optional<int> listening = ParseInt(greeting.substr(greeting.rfind(':') + 1));
    if (!listening) {
        Kill();
        throw IoError(words[0] + " did not start.");
    }
    // Kept, so that a restart asks for the same port.
    port = *listening;
}

int ServerProcess::End(int signal) {
    // To kill, a pid of 0 or -1 would mean a whole group of processes.
    if (pid <= 0) return -1;
    kill(pid, signal);
    int status = 0;
    bool ended = true;
    // One that does not end when asked is killed, and said to have been.
    for (const auto asked = std::chrono::steady_clock::now(); waitpid(pid, &status, WNOHANG) != pid;
         std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
        if (std::chrono::steady_clock::now() - asked < std::chrono::seconds(20)) continue;
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        ended = false;
        break;
    }
    pid = 0;
    // An exit code counts only for a child that ended by itself; death by a signal answers -1.
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ServerProcess::Kill() {
    End(SIGKILL);
}

void ServerProcess::Freeze() const {
    if (pid <= 0) return;
    kill(pid, SIGSTOP);
    // Returns once the child has really stopped. SIGTERM does not act on it then, so Stop would
    // take the full 20 seconds and kill it.
    waitpid(pid, nullptr, WUNTRACED);
}

int ServerProcess::Stop() {
    return End(SIGTERM);
}

void ServerProcess::Restart() {
    Kill();
    Start();
}

}  // namespace kvr::test
