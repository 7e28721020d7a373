// Runs a clean-up when the scope ends, however it ends; a stopped routine's scopes end too.
#pragma once

#include <utility>

namespace kvr {

template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action cleanUp) : action(std::move(cleanUp)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { action(); }

private:
    Action action;
};

}  // namespace kvr
