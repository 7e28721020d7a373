// A piece of behaviour on a scene object, called by the frame loop.
#pragma once

#include <concepts>

#include "platform/scene/handle.h"

namespace kvr {

class SceneObject;

// Made by SceneObject::Add. The frame hooks run in order of creation, and only while the component
// is enabled and its object active. An exception in a hook is logged and the frame goes on.
class Component : public HandleTarget {
public:
    virtual ~Component() = default;

    // Not yet set in the constructor: use Awake.
    SceneObject& Object() const { return *object; }
    bool ActiveAndEnabled() const;

    // Removes this component alone, at the end of the frame. It gets no further frame hook.
    void Remove();

    virtual void Awake() {}       // inside Add; an exception reaches Add's caller
    virtual void Start() {}       // once, before the first of the hooks below
    virtual void Update() {}      // before the routines
    virtual void Animate() {}     // after the routines: poses and particles
    virtual void LateUpdate() {}  // last before the picture is drawn
    virtual void OnGui() {}       // once for each GUI pass
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnDestroy() {}  // also when disabled; the object and its children still exist

    bool enabled = true;

private:
    friend class Scene;
    friend class SceneObject;

    SceneObject* object = nullptr;
    bool started = false;
    bool removed = false;
    bool notified = false;
};

// A hook that T does not override is still a member of Component. These are concepts so that a
// private override is merely false.
using ComponentHook = void (Component::*)();
template <class T>
concept InheritsStart = std::same_as<decltype(&T::Start), ComponentHook>;
template <class T>
concept InheritsUpdate = std::same_as<decltype(&T::Update), ComponentHook>;
template <class T>
concept InheritsAnimate = std::same_as<decltype(&T::Animate), ComponentHook>;
template <class T>
concept InheritsLateUpdate = std::same_as<decltype(&T::LateUpdate), ComponentHook>;
template <class T>
concept InheritsOnGui = std::same_as<decltype(&T::OnGui), ComponentHook>;

// The phases of a frame in which a component has something to do; the scene calls it in no other.
struct Phases {
    bool update;
    bool animate;
    bool lateUpdate;
    bool gui;

    // Start may fall in any phase.
    template <class T>
    static constexpr Phases Of() {
        const bool starts = !InheritsStart<T>;
        return {.update = starts || !InheritsUpdate<T>,
                .animate = starts || !InheritsAnimate<T>,
                .lateUpdate = starts || !InheritsLateUpdate<T>,
                .gui = !InheritsOnGui<T>};
    }
};

}  // namespace kvr
