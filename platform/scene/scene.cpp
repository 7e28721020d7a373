#include "platform/scene/scene.h"

#include <algorithm>
#include <utility>

#include "platform/app/log.h"
#include "platform/app/time.h"

namespace kvr {
namespace {

struct TimedDestroy {
    Handle<SceneObject> object;
    float secondsLeft = 0;
};

struct SceneState {
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<Component*> components;
    std::vector<Component*> guiComponents;
    std::vector<TimedDestroy> timers;
    bool garbage = false;
};

// Never destroyed: components may refer to other statics, which would be gone by then.
SceneState& State() {
    static SceneState& state = *new SceneState;
    return state;
}

template <class Hook>
void Guarded(const Component& component, Hook hook) {
    try {
        hook();
    } catch (const std::exception& error) {
        Log::Exception(component.Object().name, error);
    }
}

// By index: a hook may add components.
template <class Visit>
void ForEachComponent(Visit visit) {
    const std::vector<Component*>& components = State().components;
    for (std::size_t i = 0; i < components.size(); ++i) visit(*components[i]);
}

}  // namespace

SceneObject& Scene::Create(std::string name, SceneObject* parent, const Placement& placement) {
    SceneObject& object = *State().objects.emplace_back(new SceneObject(std::move(name)));
    object.SetLocal(placement);
    object.SetParent(parent, Keep::Local);
    return object;
}

std::vector<SceneObject*> Scene::Roots() {
    std::vector<SceneObject*> roots;
    for (const auto& object : State().objects) {
        if (!object->parent && !object->destroyed) roots.push_back(object.get());
    }
    return roots;
}

std::size_t Scene::ObjectCount() {
    return State().objects.size();
}

const std::vector<Component*>& Scene::Components() {
    return State().components;
}

void Scene::Register(Component& component, bool drawsGui) {
    State().components.push_back(&component);
    if (drawsGui) State().guiComponents.push_back(&component);
}

void Scene::ScheduleDestroy(SceneObject& object, float gameSeconds) {
    State().timers.push_back({object, gameSeconds});
}

void Scene::NoteGarbage() {
    State().garbage = true;
}

void Scene::Run(Component& component, void (Component::*hook)()) {
    if (!component.ActiveAndEnabled()) return;
    if (!std::exchange(component.started, true)) {
        Guarded(component, [&] { component.Start(); });
        if (!component.ActiveAndEnabled()) return;
    }
    Guarded(component, [&] { (component.*hook)(); });
}

void Scene::RunAll(void (Component::*hook)()) {
    ForEachComponent([&](Component& component) { Run(component, hook); });
}

void Scene::Update() {
    for (TimedDestroy& timer : State().timers) {
        timer.secondsLeft -= Time::Delta();
        if (timer.object && timer.secondsLeft <= 0) timer.object->Destroy();
    }
    std::erase_if(State().timers, [](const TimedDestroy& timer) {
        return !timer.object || timer.secondsLeft <= 0;
    });
    RunAll(&Component::Update);
}

void Scene::Animate() {
    RunAll(&Component::Animate);
}

void Scene::LateUpdate() {
    RunAll(&Component::LateUpdate);
}

std::vector<Component*> Scene::GuiComponents() {
    std::vector<Component*> running = State().guiComponents;
    std::erase_if(running, [](const Component* one) { return !one->ActiveAndEnabled(); });
    return running;
}

void Scene::RunGui(Component& component) {
    Run(component, &Component::OnGui);
}

void Scene::NotifyPause(bool paused) {
    ForEachComponent([&](Component& component) {
        if (component.removed || !component.object->active) return;
        Guarded(component, [&] { component.OnPause(paused); });
    });
}

void Scene::NotifyQuit() {
    ForEachComponent([](Component& component) {
        if (component.removed || !component.object->active) return;
        Guarded(component, [&] { component.OnQuit(); });
    });
}

// Until nothing new is doomed: one component's farewell may destroy another's object.
void Scene::NotifyDestroyed() {
    while (std::exchange(State().garbage, false)) {
        ForEachComponent([](Component& component) {
            const bool doomed = component.removed || component.object->destroyed;
            if (!doomed || std::exchange(component.notified, true)) return;
            Guarded(component, [&] { component.OnDestroy(); });
        });
    }
}

void Scene::FreeDestroyed() {
    SceneState& state = State();
    if (!state.garbage) return;
    NotifyDestroyed();

    const auto notified = [](const Component* component) { return component->notified; };
    std::erase_if(state.components, notified);
    std::erase_if(state.guiComponents, notified);

    // Destructors run only once the lists are whole again, since they may call into the scene.
    std::vector<std::unique_ptr<SceneObject>> freedObjects;
    std::vector<std::unique_ptr<Component>> freedComponents;
    for (auto& object : state.objects) {
        for (auto& component : object->components) {
            if (component->notified) freedComponents.push_back(std::move(component));
        }
        std::erase(object->components, nullptr);
        if (!object->destroyed) continue;
        if (object->parent && !object->parent->destroyed) {
            std::erase(object->parent->children, object.get());
        }
        freedObjects.push_back(std::move(object));
    }
    std::erase(state.objects, nullptr);
    for (auto& component : freedComponents) component.reset();
}

void Scene::Reset() {
    while (!State().objects.empty()) {
        for (SceneObject* root : Roots()) root->Destroy();
        FreeDestroyed();
    }
    State().timers.clear();
}

}  // namespace kvr
