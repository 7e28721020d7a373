/*
 * Runs coroutines under a test clock and reads what they did from a trace string. Each body
 * appends marks as it passes, and its scope guards append when its frame is left, so the order of
 * marks shows who ended first. A routine runs only once a group starts it; the optional handle
 * then watches or stops it, and Step moves the frames on.
 */
#include "platform/app/routine.h"

#include <gmock/gmock.h>

#include "base/error.h"
#include "base/scope_exit.h"
#include "platform/app/time.h"
#include "tests/harness/app_test.h"

namespace kvr {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class RoutineTest : public test::AppTest {
public:
    Routine Child(double seconds) {
        const ScopeExit cleanUp([&] { trace += "[child left]"; });
        co_await RealSeconds(seconds);
        trace += "[child done]";
    }

    Routine Parent(double seconds) {
        const ScopeExit cleanUp([&] { trace += "[parent left]"; });
        co_await Child(seconds);
        trace += "[parent done]";
    }

    Routine StopSelf() {
        trace += handle ? "[set]" : "[unset]";
        handle.Stop();
        // Stop takes effect at the next co_await: the body runs on to there, and Parent leaves no
        // mark because its body is not entered.
        trace += "[ran on]";
        co_await Parent(0);
    }

    Routine Throw() {
        co_await NextFrame();
        throw StateError("boom");
    }

    Routine CatchThenThrow() {
        try {
            co_await Throw();
        } catch (const StateError&) {
            trace += "[caught]";
        }
        co_await Throw();
    }

    Routine Phases() {
        co_await NextFrame();
        co_await EndOfFrame();
        trace += "[end]";
        co_await EndOfFrame();
        trace += "[next end]";
    }

    // Declared before the group, so destroyed after it: routines still waiting at teardown write
    // their last marks here.
    std::string trace;
    RoutineHandle handle;
    RoutineGroup routines;
};

TEST_F(RoutineTest, TheParentGoesOnInTheFrameInWhichItsChildEnds) {
    routines.Start(Parent(2.5 * FrameSeconds));  // the dropped handle stops nothing
    Step(2);
    EXPECT_EQ(trace, "");
    Step();
    EXPECT_EQ(trace, "[child done][child left][parent done][parent left]");
}

TEST_F(RoutineTest, StoppingCleansUpFromTheInsideOut) {
    routines.Start(Parent(1), handle);
    const RoutineHandle copy = handle;
    handle.Stop();
    EXPECT_FALSE(copy);
    StepSeconds(2);
    EXPECT_EQ(trace, "[child left][parent left]");
}

TEST_F(RoutineTest, AGroupStopsOnlyItsOwnRoutines) {
    routines.Start(Child(1), handle);
    // The temporary group dies at the end of this statement and takes its routine with it.
    RoutineGroup().Start(Parent(1));
    EXPECT_EQ(trace, "[child left][parent left]");
    EXPECT_TRUE(handle);
}

TEST_F(RoutineTest, ARoutineSeesItsHandleAtOnceAndMayStopItself) {
    routines.Start(StopSelf(), handle);
    Step(3);
    EXPECT_EQ(trace, "[set][ran on]");
    EXPECT_FALSE(handle);
}

TEST_F(RoutineTest, AnExceptionReachesTheParentAndAtLastTheLog) {
    routines.Start(CatchThenThrow(), handle);
    // One frame for the throw that is caught, a second for the one that escapes.
    Step(2);
    EXPECT_EQ(trace, "[caught]");
    EXPECT_FALSE(handle);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(RoutineTest, TheEndOfTheFrameComesOnceInEachFrame) {
    routines.Start(Phases());
    Step();
    EXPECT_EQ(trace, "[end]");
    Step();
    EXPECT_EQ(trace, "[end][next end]");
}

TEST_F(RoutineTest, AStallEndsRealWaitsButBarelyMovesGameTime) {
    routines.Start(Child(9), handle);
    const double before = Time::Game();
    // Ten real seconds outlast the wait of nine, while game time gains a third of a second.
    Time::Skip(10);
    Step();
    EXPECT_FALSE(handle);
    EXPECT_NEAR(Time::Game() - before, 1.0 / 3, 1e-6);
}

}  // namespace
}  // namespace kvr
