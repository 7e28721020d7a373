// A line that a stream takes only in part.

#include "base/standard_stream.h"

#include <climits>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace kvr::test {
namespace {

// A pipe of one page, which a reader drains when the test says so.
struct SmallPipe {
    int reading = -1;
    int writing = -1;

    SmallPipe() {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return;
        reading = ends[0];
        writing = ends[1];
        fcntl(writing, F_SETPIPE_SZ, PIPE_BUF);
        fcntl(reading, F_SETFL, O_NONBLOCK);
    }
    ~SmallPipe() {
        close(reading);
        close(writing);
    }

    std::string Drain() const {
        std::string read;
        char buffer[PIPE_BUF];
        for (ssize_t count; (count = ::read(reading, buffer, sizeof buffer)) > 0;)
            read.append(buffer, static_cast<std::size_t>(count));
        return read;
    }
};

// The pipe takes the line's first piece whole and has no room left for the rest, nor for its
// newline, nor for the next line. Once it has room, the line after, by another descriptor as stdout
// and stderr often share one, begins on a line of its own; a line on another stream does not.
TEST(StandardStream, ALineCutShortEndsBeforeTheNextBeginsOnThatStream) {
    const SmallPipe cut;
    const SmallPipe other;
    ASSERT_GE(cut.writing, 0);
    ASSERT_GE(other.writing, 0);
    const std::string longLine = std::string(PIPE_BUF + 100, 'x') + "\n";
    WriteWithoutWaiting(cut.writing, longLine);
    WriteWithoutWaiting(cut.writing, "lost\n");
    EXPECT_EQ(cut.Drain(), longLine.substr(0, PIPE_BUF));

    WriteWithoutWaiting(other.writing, "elsewhere\n");
    const int sameStream = dup(cut.writing);
    WriteWithoutWaiting(sameStream, "next\n");
    WriteWithoutWaiting(cut.writing, "after\n");
    close(sameStream);
    EXPECT_EQ(cut.Drain(), "\nnext\nafter\n");
    EXPECT_EQ(other.Drain(), "elsewhere\n");
}

}  // namespace
}  // namespace kvr::test
