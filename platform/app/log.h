// The game's log: three levels, written to the standard error stream.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace kvr {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    // An error line for an exception that nothing else could handle.
    static void Exception(std::string_view where, const std::exception& error);
};

// Hears every line for as long as it lives.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    Callback callback;
};

// The last resort around a component, a routine or a GUI pass: the frame goes on.
template <class Action>
void LogExceptions(std::string_view where, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Exception(where, error);
    }
}

}  // namespace kvr
