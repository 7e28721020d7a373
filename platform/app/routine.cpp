/*
 * Runs coroutines as tasks that can wait for a point in this frame or a later one. Start registers
 * a task and runs it at once up to its first wait; from then on the two Resume functions, called
 * by the frame loop, run those that are due. The awaitables resume nothing: they write a wait, or
 * a nested routine, into the scheduler's current task, and Run acts on it. A task leaves the map
 * when its stack is empty or when it is stopped.
 */
#include "platform/app/routine.h"

#include <map>
#include <memory>
#include <vector>

#include "platform/app/log.h"
#include "platform/app/time.h"

namespace kvr {
namespace {

// Now lets Run carry on; the other two name the pass that will resume the task.
enum class Phase { Now, AfterUpdate, EndOfFrame };

// A started routine with everything nested in it.
struct Task {
    std::uint64_t id = 0;
    const RoutineGroup* group = nullptr;
    Routine root;                       // each frame owns the one nested in it
    std::vector<Routine::Frame> stack;  // innermost last
    Phase phase = Phase::Now;
    int earliestFrame = 0;
    double earliestTime = 0;
    // Tells a Run still on the call stack to go no further, as the task may already be out of the
    // map.
    bool stopped = false;
};

struct Scheduler {
    std::map<std::uint64_t, std::shared_ptr<Task>> tasks;  // in starting order
    std::uint64_t lastId = 0;
    // Null outside Run. The awaitables write through it unchecked, so they may only be awaited
    // inside a started routine.
    Task* current = nullptr;
};

// Never destroyed, so that a static group can still stop its routines while the program ends.
Scheduler& TheScheduler() {
    static Scheduler& scheduler = *new Scheduler;
    return scheduler;
}

void StopTask(std::uint64_t id) {
    // Taken out first: the clean-up of its locals may start or stop other routines.
    const auto node = TheScheduler().tasks.extract(id);
    // Ids begin at 1, so 0 finds nothing, and stopping a task twice does no harm.
    if (node) node.mapped()->stopped = true;
}

// Takes a share of the task, which keeps a routine that stops itself alive until it suspends.
void Run(std::shared_ptr<Task> task) {
    // Kept and put back below, because a running routine may start another, which nests one Run in
    // the other.
    Task* const outer = std::exchange(TheScheduler().current, task.get());
    task->phase = Phase::Now;
    // If A awaits B, resuming A pushes B; the loop then runs B, pops it when it is done, and
    // resumes A. A wait changes the phase and so ends the loop.
    while (task->phase == Phase::Now && !task->stopped && !task->stack.empty()) {
        const Routine::Frame frame = task->stack.back();
        frame.resume();
        if (frame.done()) task->stack.pop_back();
    }
    TheScheduler().current = outer;

    if (!task->stack.empty()) return;
    StopTask(task->id);
    // Rethrows what the root let escape, so that it is logged. A nested routine's failure is
    // thrown in the routine that awaits it, which may catch it.
    LogExceptions("rotina", [&] { task->root.await_resume(); });
}

void Wait(Phase phase, int frames, double seconds) {
    Task& task = *TheScheduler().current;
    task.phase = phase;
    // With 1, a wait begun in frame 10 ends in frame 11 at the earliest, even for 0 seconds; with
    // 0 it can end in the same frame.
    task.earliestFrame = Time::Frame() + frames;
    task.earliestTime = Time::Real() + seconds;
}

template <class Test>
std::vector<std::uint64_t> TasksWhere(Test test) {
    std::vector<std::uint64_t> ids;
    for (const auto& [id, task] : TheScheduler().tasks) {
        if (test(*task)) ids.push_back(id);
    }
    return ids;
}

void ResumeDue(Phase phase) {
    const double now = Time::Real();
    const auto due = [&](const Task& task) {
        return task.phase == phase && Time::Frame() >= task.earliestFrame &&
               now >= task.earliestTime;
    };
    const auto& tasks = TheScheduler().tasks;
    // The ids are gathered before any task runs, so a task that waits again for the end of the
    // frame is not resumed twice in one pass. Each is looked up again, since a task run earlier
    // may have stopped it.
    for (const std::uint64_t id : TasksWhere(due)) {
        if (const auto found = tasks.find(id); found != tasks.end()) Run(found->second);
    }
}

}  // namespace

void Routine::await_suspend(std::coroutine_handle<>) const {
    TheScheduler().current->stack.push_back(frame);
}

void Routine::await_resume() const {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

void NextFrame::await_suspend(std::coroutine_handle<>) const {
    Wait(Phase::AfterUpdate, 1, 0);
}

void RealSeconds::await_suspend(std::coroutine_handle<>) const {
    Wait(Phase::AfterUpdate, 1, seconds);
}

void EndOfFrame::await_suspend(std::coroutine_handle<>) const {
    Wait(Phase::EndOfFrame, 0, 0);
}

RoutineHandle::operator bool() const {
    return TheScheduler().tasks.contains(id);
}

void RoutineHandle::Stop() {
    StopTask(std::exchange(id, 0));
}

void RoutineGroup::Start(Routine routine, RoutineHandle& handle) {
    Scheduler& scheduler = TheScheduler();
    // Set before the routine runs, so that its first stretch can already be stopped through the
    // handle.
    handle.id = ++scheduler.lastId;
    // Read before the move below empties the routine.
    const Routine::Frame frame = routine.frame;
    const auto task = std::make_shared<Task>(
        Task{.id = handle.id, .group = this, .root = std::move(routine), .stack = {frame}});
    scheduler.tasks.emplace(task->id, task);
    Run(task);
}

RoutineHandle RoutineGroup::Start(Routine routine) {
    RoutineHandle handle;
    Start(std::move(routine), handle);
    return handle;
}

void RoutineGroup::StopAll() {
    // Gathered first, since stopping changes the map that is being searched.
    for (const std::uint64_t id :
         TasksWhere([&](const Task& task) { return task.group == this; })) {
        StopTask(id);
    }
}

void ResumeRoutinesAfterUpdate() {
    ResumeDue(Phase::AfterUpdate);
}

void ResumeRoutinesAtEndOfFrame() {
    ResumeDue(Phase::EndOfFrame);
}

}  // namespace kvr
