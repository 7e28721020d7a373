// The world's lock goes to the waiting work whose owner has used least, not to whoever came first.
#include "server/ranked_mutex.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace kvr::test {
namespace {

using server::RankedMutex;
using server::RankedScope;
using server::RankedWork;

// Work of a fixed rank that tells the test when it begins to wait.
class Waiter final : public RankedWork {
public:
    Waiter(double rank, std::mutex& mutex, std::condition_variable& changed, int& waiting)
        : rank(rank), mutex(mutex), changed(changed), waiting(waiting) {}
    double Rank() const override { return rank; }
    void Waiting(bool begins) override {
        if (!begins) return;
        const std::lock_guard lock(mutex);
        ++waiting;
        changed.notify_all();
    }

private:
    const double rank;
    std::mutex& mutex;
    std::condition_variable& changed;
    int& waiting;
};

// Taken in order of arrival, the cheap rank that comes last would wait out every costly one.
TEST(RankedMutex, GoesToTheLeastRankAndAmongEqualsToTheFirstToCome) {
    RankedMutex world;
    std::mutex mutex;
    std::condition_variable changed;
    int waiting = 0;
    std::vector<int> took;  // the arrivals, by their place, in the order that they took the lock

    const std::vector<double> ranks = {7, 5, 6, 5, 1};
    std::vector<std::thread> threads;
    world.lock();
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        threads.emplace_back([&, i] {
            Waiter work(ranks[i], mutex, changed, waiting);
            const RankedScope scope(work);
            const std::lock_guard held(world);
            const std::lock_guard lock(mutex);
            took.push_back(static_cast<int>(i));
        });
        // One after another, so that their order of arrival is known.
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return waiting == static_cast<int>(i) + 1; });
    }
    world.unlock();
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(took, (std::vector<int>{4, 1, 3, 2, 0}));
}

}  // namespace
}  // namespace kvr::test
