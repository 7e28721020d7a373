// Cooperative routines: coroutines that the frame loop resumes on the main thread.
//
//     Routine Blink(Handle<Lamp> lamp) {      // arguments by value; never a capturing lambda
//         co_await RealSeconds(0.5);
//         co_await Fade(lamp);                // a nested routine
//     }
//     routines.Start(Blink(lamp), blinking);  // a RoutineGroup and a RoutineHandle
//
// g++ 12 destroys twice an aggregate temporary written inside a co_await expression, as in
// `co_await Send({.url = url})`. Name such a value on a line of its own first.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace kvr {

// Does nothing until a group starts it or another routine awaits it. The awaiting routine goes on
// in the frame in which this one ends, and receives its exception.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::exception_ptr failure;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const;

private:
    friend class RoutineGroup;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// Goes on after the next frame's updates.
struct NextFrame : std::suspend_always {
    void await_suspend(std::coroutine_handle<>) const;
};

// Goes on in the first later frame by which that much real time has passed.
class RealSeconds : public std::suspend_always {
public:
    explicit RealSeconds(double seconds) : seconds(seconds) {}
    void await_suspend(std::coroutine_handle<>) const;

private:
    double seconds;
};

// Goes on once the GUI is painted, before the picture is shown.
struct EndOfFrame : std::suspend_always {
    void await_suspend(std::coroutine_handle<>) const;
};

// Names a started routine. Dropping or clearing it (`handle = {}`) leaves the routine running.
class RoutineHandle {
public:
    // True while it names a routine that has neither ended nor been stopped.
    explicit operator bool() const;
    bool operator==(const RoutineHandle&) const = default;

    // Ends the routine and those nested in it, destroying their locals, and clears the handle.
    // A routine that stops itself runs on to its next co_await.
    void Stop();

private:
    friend class RoutineGroup;
    std::uint64_t id = 0;
};

// The routines of one owner; they stop when it is destroyed, so declare it after what they use.
class RoutineGroup {
public:
    RoutineGroup() = default;
    RoutineGroup(const RoutineGroup&) = delete;
    RoutineGroup& operator=(const RoutineGroup&) = delete;
    ~RoutineGroup() { StopAll(); }

    // Runs the routine up to its first wait. The handle is set before that, since the routine may
    // read or clear it at once.
    void Start(Routine routine, RoutineHandle& handle);
    RoutineHandle Start(Routine routine);

    void StopAll();
};

// For the frame loop.
void ResumeRoutinesAfterUpdate();
void ResumeRoutinesAtEndOfFrame();

}  // namespace kvr
