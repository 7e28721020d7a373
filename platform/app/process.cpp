/*
 * Answers questions about the running program from its arguments, the environment, /proc and SDL,
 * and secures the standard streams at the start. The folder and language lookups read the
 * environment through Variable, so an empty variable counts as an unset one there. Folder paths
 * are only put together here, not created.
 */
#include "platform/app/process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "base/scope_exit.h"
#include "base/text.h"
#include "platform/app/log.h"
#include "platform/app/screen.h"
#include "platform/app/standard_error.h"

namespace kvr {
namespace {

std::string Variable(const char* name) {
    return Process::Environment(name).value_or("");
}

// With XDG_DATA_HOME unset and HOME=/home/user, the data folder is /home/user/.local/share/ and
// the product name.
std::string UserFolder(const char* variable, std::string_view underHome) {
    std::string folder = Variable(variable);
    if (folder.empty()) folder = fmt::format("{}/{}", Variable("HOME"), underHome);
    return fmt::format("{}/{}", folder, Process::Facts().productName);
}

}  // namespace

ProcessFacts& Process::Facts() {
    static ProcessFacts facts;
    return facts;
}

void Process::GuardStandardStreams() {
    // The lowest free number is the one closed, since those before it are open by now.
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        // EBADF means that the number is not open. Opened for reading and writing, the null device
        // can stand in for the input as well as for either output.
        if (fcntl(stream, F_GETFD) == -1 && errno == EBADF) open("/dev/null", O_RDWR);
    }
    // An ignored signal stays ignored across an exec, so a child process inherits this unless its
    // start resets it.
    std::signal(SIGPIPE, SIG_IGN);
    ForwardStandardError();
}

bool Process::HasArgument(std::string_view wanted) {
    return std::ranges::any_of(Arguments(), [&](const std::string& argument) {
        return EqualsIgnoreCase(argument, wanted);
    });
}

std::optional<std::string> Process::ArgumentValue(std::string_view prefix) {
    for (const std::string_view argument : Arguments()) {
        // For an argument shorter than the prefix, substr returns what there is, and the
        // comparison fails. With the prefix "-seed=", "-Seed=42" gives "42" and a bare "-seed="
        // gives "", which is not the same as nothing.
        const std::string_view start = argument.substr(0, prefix.size());
        if (EqualsIgnoreCase(start, prefix)) return std::string(argument.substr(start.size()));
    }
    return std::nullopt;
}

std::optional<std::string> Process::Environment(const char* name) {
    const char* const value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::string Process::SystemLanguage() {
    // The first variable that is not empty decides, even if it names no language. "pt_BR.UTF-8"
    // gives "pt", a list such as "pt:en" gives its first entry, and "C.UTF-8" gives "".
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = Variable(name);
        if (locale.empty()) continue;
        const std::string code = locale.substr(0, locale.find_first_of("_.@:-"));
        return code == "C" || code == "POSIX" ? "" : ToLower(code);
    }
    return "";
}

std::string Process::DataFolder() {
    const std::string chosen = Variable("KVR_DATA_DIR");
    // A folder chosen by the variable is taken as it is, without the product name; the temporary
    // folder then lies inside it.
    return chosen.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : chosen;
}

std::string Process::TemporaryFolder() {
    const std::string chosen = Variable("KVR_DATA_DIR");
    return chosen.empty() ? UserFolder("XDG_CACHE_HOME", ".cache") : chosen + "/cache";
}

std::string Process::ExecutableFolder() {
    // The link names the binary itself, whatever the working directory. If it cannot be read, this
    // throws.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string Process::Clipboard() {
    char* const text = SDL_GetClipboardText();
    // SDL hands the text over to the caller. The returned string is built before this guard frees
    // it.
    const ScopeExit release([&] { SDL_free(text); });
    return text ? RepairUtf8(text) : "";
}

void Process::SetClipboard(std::string_view text) {
    SDL_SetClipboardText(std::string(text).c_str());
}

void Process::OpenUrl(std::string_view url) {
    if (Screen::IsHeadless()) return Log::Info(fmt::format("[url] {}", url));
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Warning(fmt::format("[url] {}: {}", url, SDL_GetError()));
    }
}

}  // namespace kvr
