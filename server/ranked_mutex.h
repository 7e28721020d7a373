// A mutex that is granted to the waiter of least rank, and among equals to the one that came first,
// so that whoever shares out the threads also decides who goes next where they meet.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>
#include <tuple>

namespace kvr::server {

// The work that a thread is doing, as a ranked mutex sees it. Whoever runs the work sets it around
// the work with a `RankedScope`; a thread without one ranks first, among equals by arrival.
class RankedWork {
public:
    virtual ~RankedWork() = default;
    // Less goes first: the time that the work's owner has used lately.
    virtual double Rank() const = 0;
    // Told before and after the thread waits, so that its owner is not charged the wait.
    virtual void Waiting(bool waiting) = 0;
};

// Sets the thread's work for as long as it lives.
class RankedScope {
public:
    explicit RankedScope(RankedWork& work);
    ~RankedScope();
    RankedScope(const RankedScope&) = delete;
    RankedScope& operator=(const RankedScope&) = delete;

private:
    RankedWork* const previous;
};

// The thread's work, or null.
RankedWork* CurrentWork();

// Meets the standard library's BasicLockable, for std::lock_guard and std::unique_lock.
class RankedMutex {
public:
    void lock();
    void unlock();

private:
    struct Waiter {
        double rank;
        std::uint64_t order;
        // Set, and then told, when the mutex is handed to it.
        bool* granted;
        std::condition_variable* told;
        bool operator<(const Waiter& other) const {
            return std::tie(rank, order) < std::tie(other.rank, other.order);
        }
    };

    std::mutex mutex;
    // Also while it is being handed from one holder to the next waiter, which nobody can take.
    bool held = false;
    std::set<Waiter> waiters;
    std::uint64_t arrivals = 0;
};

}  // namespace kvr::server
