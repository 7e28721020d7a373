// Facts of the running program, and the few things it asks of the desktop.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvr {

// Each program's `main` fills these before anything else runs.
struct ProcessFacts {
    std::string productName = "Karvu Vellomar";  // also names the data folder
    std::string version = "0";
    bool development = false;
    std::vector<std::string> arguments;  // the first is the program's path

    // Filled in when the window opens.
    std::string graphicsDevice;
    std::string graphicsApi;
};

class Process {
public:
    static ProcessFacts& Facts();

    // What the program prints can neither stop it, nor make it wait, nor land where it does not
    // belong. A standard stream that was closed is held by the null device, or the next file or
    // socket opened would take its number and receive its lines; a pipe whose reader has gone
    // fails the write instead of ending the program; and stderr, whoever writes to it, is handed
    // on by a forwarder that never waits (standard_error.h). Each program calls it first, while it
    // has one thread.
    static void GuardStandardStreams();
    static const std::vector<std::string>& Arguments() { return Facts().arguments; }

    // Both ignore case. The value is what follows the prefix in the first argument that has it.
    static bool HasArgument(std::string_view wanted);
    static std::optional<std::string> ArgumentValue(std::string_view prefix);

    static std::optional<std::string> Environment(const char* name);

    // The lower-case language code of the user's locale ("pt", "en"); "" when there is none.
    static std::string SystemLanguage();

    // KVR_DATA_DIR, or the product's folder under XDG_DATA_HOME. It may not exist yet.
    static std::string DataFolder();
    static std::string TemporaryFolder();
    static std::string ExecutableFolder();

    static std::string Clipboard();
    static void SetClipboard(std::string_view text);

    // Shows a web page in the user's browser; without a display it only logs the address.
    static void OpenUrl(std::string_view url);
};

}  // namespace kvr
