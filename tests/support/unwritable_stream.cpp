/*
 * Puts a stream of a child process into one of several states where output fails or blocks. Each
 * way except Closed prepares a descriptor in ends[1], and the common tail moves it onto the
 * stream. If the preparation fails, the stream stays as it was.
 */
#include "tests/support/unwritable_stream.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace kvr::test {

std::string NameOf(Unwritable way) {
    switch (way) {
        case Unwritable::Closed: return "Closed";
        case Unwritable::Full: return "Full";
        case Unwritable::Unread: return "Unread";
        case Unwritable::Stuck: return "Stuck";
        case Unwritable::StuckTerminal: return "StuckTerminal";
    }
    // Reached only by a value outside the enumeration, as each named one returns above.
    return "";
}

// Only calls that are safe after a fork.
void MakeUnwritable(int stream, Unwritable way) {
    int ends[2] = {-1, -1};
    switch (way) {
        case Unwritable::Closed: close(stream); break;
        case Unwritable::Full: ends[1] = open("/dev/full", O_WRONLY); break;
        case Unwritable::Unread:
            // With no reader left, a write raises SIGPIPE or fails with EPIPE.
            if (pipe(ends) == 0) close(ends[0]);
            break;
        case Unwritable::Stuck:
            // The reader is the program itself, which never reads its own log.
            if (pipe(ends) == 0) {
                static const char filler[4096] = {};
                // Non-blocking while filling, so that the loop ends when the pipe is full;
                // blocking again afterwards, so that the program's own write hangs.
                fcntl(ends[1], F_SETFL, O_NONBLOCK);
                while (write(ends[1], filler, sizeof filler) > 0) {
                }
                fcntl(ends[1], F_SETFL, 0);
            }
            break;
        case Unwritable::StuckTerminal: {
            // The terminal's other side is the program itself, which never reads it.
            const int other = open("/dev/ptmx", O_RDWR | O_NOCTTY);
            int unlocked = 0;
            if (other < 0 || ioctl(other, TIOCSPTLCK, &unlocked) != 0) break;
            // Opens the peer from the descriptor itself, with no need to look up its path.
            ends[1] = ioctl(other, TIOCGPTPEER, O_RDWR | O_NOCTTY);
            if (ends[1] < 0) break;
            static const char filler[4096] = {};
            fcntl(ends[1], F_SETFL, O_NONBLOCK);
            while (write(ends[1], filler, sizeof filler) > 0) {
            }
            fcntl(ends[1], F_SETFL, 0);
            break;
        }
    }
    // If the stream was closed before, the new descriptor may have got its very number; closing it
    // would then undo the work.
    if (ends[1] < 0 || ends[1] == stream) return;
    dup2(ends[1], stream);
    close(ends[1]);
}

}  // namespace kvr::test
