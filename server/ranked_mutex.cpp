#include "server/ranked_mutex.h"

namespace kvr::server {
namespace {

thread_local RankedWork* current = nullptr;

}  // namespace

RankedScope::RankedScope(RankedWork& work) : previous(current) {
    current = &work;
}

RankedScope::~RankedScope() {
    current = previous;
}

RankedWork* CurrentWork() {
    return current;
}

void RankedMutex::lock() {
    RankedWork* const turn = current;
    const double rank = turn ? turn->Rank() : 0.0;
    std::unique_lock lock(mutex);
    if (!held) {
        held = true;
        return;
    }
    bool granted = false;
    std::condition_variable told;
    waiters.insert({.rank = rank, .order = arrivals++, .granted = &granted, .told = &told});
    if (turn) {
        // Outside our own lock: the turn's owner may take a lock of its own to note the time.
        lock.unlock();
        turn->Waiting(true);
        lock.lock();
    }
    told.wait(lock, [&] { return granted; });
    lock.unlock();
    if (turn) turn->Waiting(false);
}

void RankedMutex::unlock() {
    const std::lock_guard lock(mutex);
    if (waiters.empty()) {
        held = false;
        return;
    }
    // Handed on rather than let go, so that no newcomer takes it ahead of the first waiter.
    const Waiter next = *waiters.begin();
    waiters.erase(waiters.begin());
    *next.granted = true;
    next.told->notify_one();
}

}  // namespace kvr::server
