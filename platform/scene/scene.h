// The one scene of the process: it owns the objects and runs their components' hooks.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace kvr {

class Scene {
public:
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr,
                               const Placement& placement = {});

    // The objects without a parent, oldest first.
    static std::vector<SceneObject*> Roots();
    static std::size_t ObjectCount();

    template <class T>
    static std::vector<T*> FindAll(Search search = Search::Active) {
        std::vector<T*> all;
        for (Component* component : Components()) {
            if (search == Search::Active && !component->Object().Active()) continue;
            if (component->Object().Destroyed()) continue;
            if (T* found = SceneObject::As<T>(*component)) all.push_back(found);
        }
        return all;
    }

    // The oldest component of that type, or null.
    template <class T>
    static T* Find(Search search = Search::Active) {
        const std::vector<T*> all = FindAll<T>(search);
        return all.empty() ? nullptr : all.front();
    }

    // The phases of a frame, in their order. A component added during a phase takes part in it.
    static void Update();
    static void Animate();
    static void LateUpdate();
    static void FreeDestroyed();

    // The running components that override OnGui, oldest first, and the guarded call of one.
    static std::vector<Component*> GuiComponents();
    static void RunGui(Component& component);

    static void NotifyPause(bool paused);
    static void NotifyQuit();

    // Destroys and frees everything.
    static void Reset();

private:
    friend class Component;
    friend class SceneObject;

    static const std::vector<Component*>& Components();
    static void Register(Component& component, Phases phases);
    static void ScheduleDestroy(SceneObject& object, float gameSeconds);
    static void Run(Component& component, void (Component::*hook)());
    static void RunAll(const std::vector<Component*>& components, void (Component::*hook)());
    static void NoteGarbage(SceneObject& object);
    static void NotifyDestroyed();
};

}  // namespace kvr
