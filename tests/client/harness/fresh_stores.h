// Keeps the stores, which last as long as the process, from carrying one test's state into the
// next.
#pragma once

namespace kvr::test {

// Forgets all that is only in memory, unsaved preferences included, as a restart would. The
// language goes back to Portuguese.
void RestartStores();

// For a fixture that derives from AppTest.
struct FreshStores {
    FreshStores() { RestartStores(); }
    ~FreshStores() { RestartStores(); }
};

}  // namespace kvr::test
