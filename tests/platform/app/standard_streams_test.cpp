// What the game and the libraries in it print, on a standard error that is closed, takes nothing,
// or is shared with another writer.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/app/log.h"
#include "platform/app/process.h"
#include "platform/io/files.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/unwritable_stream.h"

namespace kvr::test {
namespace {

using namespace std::chrono_literals;

// A program in a child process: `prepare` leaves its stderr as a launcher would, then it guards its
// streams, as the game does first, and runs `program`.
template <typename Prepare, typename Program>
pid_t StartGuarded(Prepare&& prepare, Program&& program) {
    const pid_t child = fork();
    if (child == 0) {
        prepare();
        Process::GuardStandardStreams();
        program();
        _exit(0);
    }
    return child;
}

// Its wait status, or none when it has not ended within 20 s; it is then killed.
std::optional<int> AwaitEnd(pid_t child) {
    int status = 0;
    for (const auto start = std::chrono::steady_clock::now();
         waitpid(child, &status, WNOHANG) != child; std::this_thread::sleep_for(10ms)) {
        if (std::chrono::steady_clock::now() - start < 20s) continue;
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return std::nullopt;
    }
    return status;
}

// A pipe that stands for a launcher's capture of stderr, with room for all that a test prints.
struct Capture {
    int reading = -1;
    int writing = -1;

    Capture() {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return;
        reading = ends[0];
        writing = ends[1];
        fcntl(writing, F_SETPIPE_SZ, 1 << 20);
    }
    ~Capture() {
        close(reading);
        CloseWriting();
    }
    void CloseWriting() {
        close(writing);
        writing = -1;
    }
    // In the child.
    void BecomeStderr() const { dup2(writing, STDERR_FILENO); }

    // All that arrives until every writer has closed it, which the program's end must bring about.
    std::string ReadToEnd() const {
        std::string read;
        char buffer[1 << 16];
        for (pollfd ready{.fd = reading, .events = POLLIN, .revents = 0};;) {
            if (poll(&ready, 1, 20'000) != 1) {
                ADD_FAILURE() << "It was still open, with nothing new for 20 s.";
                break;
            }
            const ssize_t count = ::read(reading, buffer, sizeof buffer);
            if (count == 0 || (count < 0 && errno != EINTR)) break;
            if (count > 0) read.append(buffer, static_cast<std::size_t>(count));
        }
        return read;
    }
};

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

// Four threads of stdio, as libraries print, more than any pipe holds, and a raw write.
void PrintMoreThanAPipeHolds() {
    std::vector<std::thread> printers;
    for (int printer = 0; printer < 4; ++printer) {
        printers.emplace_back([] {
            const std::string line(511, 'x');
            for (int i = 0; i < 1000; ++i) std::fprintf(stderr, "%s\n", line.c_str());
        });
    }
    for (std::thread& printer : printers) printer.join();
    static const char raw[1 << 16] = {};
    (void)!write(STDERR_FILENO, raw, sizeof raw);
}

// The process that hands on the program's stderr, its one child.
pid_t Forwarder() {
    const std::string children = fmt::format("/proc/self/task/{}/children", getpid());
    const std::optional<Bytes> listed = ReadFile(children);
    return listed ? std::atoi(std::string(AsText(*listed)).c_str()) : 0;
}

// A stream that takes nothing makes no writer wait, nor does a forwarder that is stopped, as a
// terminal stops a job in the background that writes to it.
TEST(StandardStreams, WhatAnyCodePrintsOnAStderrThatTakesNothingKeepsNoWriterWaiting) {
    struct Case {
        Unwritable way;
        bool forwarderStopped;
    };
    for (const Case& tried :
         {Case{Unwritable::Stuck, false}, Case{Unwritable::StuckTerminal, false},
          Case{Unwritable::Stuck, true}}) {
        SCOPED_TRACE(NameOf(tried.way) + (tried.forwarderStopped ? ", forwarder stopped" : ""));
        const pid_t child = StartGuarded([&] { MakeUnwritable(STDERR_FILENO, tried.way); },
                                         [&] {
                                             const pid_t forwarder = Forwarder();
                                             if (tried.forwarderStopped && forwarder <= 0) _exit(3);
                                             if (tried.forwarderStopped) kill(forwarder, SIGSTOP);
                                             PrintMoreThanAPipeHolds();
                                             if (forwarder > 0) kill(forwarder, SIGCONT);
                                         });
        ASSERT_GT(child, 0);
        const std::optional<int> status = AwaitEnd(child);
        ASSERT_TRUE(status) << "It waited for its stderr.";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    }
}

// What the program printed before its end is all handed on, in order, though the end is a kill
// that lets nothing of the program run.
TEST(StandardStreams, TheLinesPrintedJustBeforeAKillAreAllHandedOn) {
    Capture capture;
    ASSERT_GE(capture.writing, 0);
    constexpr int Lines = 5000;
    const pid_t child = StartGuarded([&] { capture.BecomeStderr(); },
                                     [] {
                                         for (int i = 0; i < Lines; ++i)
                                             std::fprintf(stderr, "line %d of the last\n", i);
                                         raise(SIGKILL);
                                     });
    ASSERT_GT(child, 0);
    capture.CloseWriting();
    const std::string printed = capture.ReadToEnd();
    AwaitEnd(child);
    std::string expected;
    for (int i = 0; i < Lines; ++i) expected += "line " + std::to_string(i) + " of the last\n";
    EXPECT_EQ(printed, expected);
}

// A library that prints a line in parts, as the sound library prints its prefix, its text and its
// newline apart, keeps it whole on a stream shared with another writer, as a launcher's terminal is
// shared with the server.
TEST(StandardStreams, ALinePrintedInPartsIsHandedOnWholeBesideAnotherWriter) {
    Capture capture;
    ASSERT_GE(capture.writing, 0);
    int told[2];
    int answered[2];
    ASSERT_EQ(pipe(told), 0);
    ASSERT_EQ(pipe(answered), 0);
    const pid_t child = StartGuarded([&] { capture.BecomeStderr(); },
                                     [&] {
                                         std::fputs("ALSA lib pcm.c:2666: ", stderr);
                                         char signal = 0;
                                         (void)!write(told[1], &signal, 1);
                                         (void)!read(answered[0], &signal, 1);
                                         std::fputs("Unknown PCM default\n", stderr);
                                     });
    ASSERT_GT(child, 0);
    char signal = 0;
    ASSERT_EQ(read(told[0], &signal, 1), 1);
    std::this_thread::sleep_for(20ms);  // time enough for a part to be handed on by itself
    const std::string_view other = "[servidor] pronto\n";
    ASSERT_EQ(write(capture.writing, other.data(), other.size()), std::ssize(other));
    capture.CloseWriting();
    ASSERT_EQ(write(answered[1], &signal, 1), 1);
    for (const int end : {told[0], told[1], answered[0], answered[1]}) close(end);
    EXPECT_EQ(capture.ReadToEnd(), "[servidor] pronto\nALSA lib pcm.c:2666: Unknown PCM default\n");
    AwaitEnd(child);
}

}  // namespace
}  // namespace kvr::test
