// Checked references to scene objects and components, safe to keep across frames.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace kvr {

// Base of whatever a Handle can point to.
class HandleTarget {
public:
    HandleTarget(const HandleTarget&) = delete;
    HandleTarget& operator=(const HandleTarget&) = delete;

protected:
    HandleTarget() = default;
    ~HandleTarget() = default;

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<const void> life = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyHandle();

// Becomes empty by itself when its target is gone. Dereferencing an empty handle throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : target(&target), life(static_cast<const HandleTarget&>(target).life) {}
    Handle(T* target) : Handle(target ? Handle(*target) : Handle()) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
        Handle(const Handle<Derived>& other)
        : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    explicit operator bool() const { return !life.expired(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life.expired()) ThrowEmptyHandle();
        return *target;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    std::weak_ptr<const void> life;
};

}  // namespace kvr
