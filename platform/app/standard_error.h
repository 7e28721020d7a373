// The game's standard error behind a pipe of its own, so that nothing printed there, by the game or
// by any library in it, can make the game wait for the stream's reader.
#pragma once

namespace kvr {

// When stderr is a pipe, a socket or a terminal, which may stop taking what is written, a process
// of the game's own takes its place: it reads a pipe that is now the game's stderr, and hands on
// each line, as it comes, to the stream that stderr was, by the writer that never waits. What the
// stream has no room for is lost. The pipe never makes a writer wait either: what it has no room
// for is lost too. The process outlives the game until every line that the game, or a program it
// started, wrote before its end has been handed on, however that end came. A file, or a device
// that is no terminal, stays stderr as it is. Call it once, while the program has one thread.
void ForwardStandardError();

}  // namespace kvr
