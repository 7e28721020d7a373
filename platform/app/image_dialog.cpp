/*
 * Runs zenity, or kdialog if that cannot be started, as a child process whose standard output is a
 * pipe, and gathers the path that it prints. Open makes the pipe and the child; Poll, called again
 * and again, drains the pipe and looks for the exit without blocking. A stored answer also means
 * that the child has been waited for, which the destructor relies on.
 */
#include "platform/app/image_dialog.h"

#include <csignal>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/scope_exit.h"

namespace kvr {
namespace {

using Command = std::vector<std::string>;

// Both programs print the chosen path and exit with 0, or exit with 1 on a cancel.
std::vector<Command> DialogCommands(const std::string& title) {
    const std::string patterns = "*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG";
    return {
        {"zenity", "--file-selection", "--title=" + title, "--file-filter=PNG, JPEG | " + patterns},
        {"kdialog", "--title", title, "--getopenfilename", ".", "PNG, JPEG (" + patterns + ")"},
    };
}

std::optional<pid_t> Spawn(Command& command, int standardOutput) {
    std::vector<char*> arguments;
    // The pointers lead into the command's own strings, so the command must stay unchanged until
    // the spawn returns. The null after them marks the end of the list.
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const ScopeExit release([&] { posix_spawn_file_actions_destroy(&actions); });
    // The copy made by dup2 stays open across the exec, while both original ends close there
    // because of O_CLOEXEC.
    posix_spawn_file_actions_adddup2(&actions, standardOutput, STDOUT_FILENO);

    // The game ignores a broken pipe; a program of its own is started with the default, as a
    // shell would start it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    const ScopeExit releaseAttributes([&] { posix_spawnattr_destroy(&attributes); });
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // Without this flag the set of signals above would be ignored.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    pid_t process = 0;
    // The result is an error number, not -1 with errno. A program that is not installed ends here,
    // and Open tries the next one.
    if (posix_spawnp(&process, arguments[0], &actions, &attributes, arguments.data(), environ) !=
        0) {
        return std::nullopt;
    }
    return process;
}

}  // namespace

std::unique_ptr<ImageDialog> ImageDialog::Open(const std::string& title) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return nullptr;
    const auto [reading, writing] = ends;
    // Runs on every way out, after the child has its own copy, so that this process keeps only the
    // reading end.
    const ScopeExit closeWriting([end = writing] { close(end); });
    // Lets the read in Poll fail at once, instead of waiting, while the dialog has printed
    // nothing.
    fcntl(reading, F_SETFL, O_NONBLOCK);

    for (Command& command : DialogCommands(title)) {
        if (const std::optional<pid_t> process = Spawn(command, writing)) {
            return std::unique_ptr<ImageDialog>(new ImageDialog(*process, reading));
        }
    }
    close(reading);
    return nullptr;
}

ImageDialog::~ImageDialog() {
    // Without an answer the child has not been waited for, so its number is still its own, and the
    // wait after the kill leaves no zombie. Once it has been waited for, the number may belong to
    // another process and must not be signalled.
    if (!answer) {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }
    close(output);
}

std::optional<ImageDialog::Answer> ImageDialog::Poll() {
    if (answer) return answer;

    // Asked before reading, so that nothing printed just before the exit is lost.
    int status = 0;
    const pid_t ended = waitpid(process, &status, WNOHANG);
    char buffer[1024];
    for (ssize_t count; (count = read(output, buffer, sizeof buffer)) > 0;) {
        printed.append(buffer, static_cast<std::size_t>(count));
    }
    if (ended == 0) return std::nullopt;

    if (printed.ends_with('\n')) printed.pop_back();
    // Death by a signal, a failed waitpid and any exit code but 0 and 1 all end as Failed.
    switch (ended == process && WIFEXITED(status) ? WEXITSTATUS(status) : -1) {
        case 0: answer = {Outcome::Chosen, printed}; break;
        case 1: answer = {Outcome::Cancelled}; break;
        default: answer = {Outcome::Failed}; break;
    }
    return answer;
}

}  // namespace kvr
