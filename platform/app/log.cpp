#include "platform/app/log.h"

#include <array>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <unistd.h>

#include "base/standard_stream.h"

namespace kvr {
namespace {

// Never destroyed, so that static objects can still log while the program ends.
std::vector<const LogListener::Callback*>& Listeners() {
    static auto& listeners = *new std::vector<const LogListener::Callback*>;
    return listeners;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    constexpr std::array Labels{"info", "warning", "error"};
    const std::string text = fmt::format("{}: {}\n", Labels[static_cast<int>(level)], line);
    // No frame waits for its log: a log that is closed, full, read by nobody any more, or read so
    // seldom that it has no room left, loses the text.
    WriteWithoutWaiting(STDERR_FILENO, text);
    for (const auto* listener : Listeners()) (*listener)(level, line);
}

void Log::Exception(std::string_view where, const std::exception& error) {
    Error(fmt::format("[{}] {}", where, error.what()));
}

LogListener::LogListener(Callback callback) : callback(std::move(callback)) {
    Listeners().push_back(&this->callback);
}

LogListener::~LogListener() {
    std::erase(Listeners(), &callback);
}

}  // namespace kvr
