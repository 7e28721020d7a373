/*
 * Owns the scene objects and drives their components through the phases of a frame. Registration
 * puts a component in the list of each phase that it takes part in, and the phase methods walk
 * those lists, holding back exceptions from the hooks. Destruction is deferred: objects are noted
 * as garbage while hooks run, and FreeDestroyed later says farewell, takes them out of the lists
 * and only then frees them. Pointers in the lists therefore stay valid throughout a phase.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "platform/app/log.h"
#include "platform/app/time.h"

namespace kvr {
namespace {

// Holds a handle, so an object that goes before its time just leaves an empty timer, which Update
// drops.
struct TimedDestroy {
    Handle<SceneObject> object;
    float secondsLeft = 0;
};

struct SceneState {
    std::vector<std::unique_ptr<SceneObject>> objects;
    // Not owned: each object owns its components. The lists of the phases below hold parts of this
    // one, in the same order.
    std::vector<Component*> components;
    std::vector<Component*> updating, animating, lateUpdating, guiComponents;
    std::vector<TimedDestroy> timers;
    // Destroyed, or with a removed component; may hold an object more than once.
    std::vector<SceneObject*> garbage;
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
void ForEachOf(const std::vector<Component*>& components, Visit visit) {
    // The size is read anew at each step, so a component added by a hook is still visited in the
    // same pass.
    for (std::size_t i = 0; i < components.size(); ++i) visit(*components[i]);
}

}  // namespace

SceneObject& Scene::Create(std::string name, SceneObject* parent, const Placement& placement) {
    SceneObject& object = *State().objects.emplace_back(new SceneObject(std::move(name)));
    // Set before the parent, which is then joined with Keep::Local, so the placement counts
    // relative to the parent.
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
    // Includes destroyed objects until FreeDestroyed has run, unlike Roots.
    return State().objects.size();
}

const std::vector<Component*>& Scene::Components() {
    return State().components;
}

void Scene::Register(Component& component, Phases phases) {
    State().components.push_back(&component);
    if (phases.update) State().updating.push_back(&component);
    if (phases.animate) State().animating.push_back(&component);
    if (phases.lateUpdate) State().lateUpdating.push_back(&component);
    if (phases.gui) State().guiComponents.push_back(&component);
}

void Scene::ScheduleDestroy(SceneObject& object, float gameSeconds) {
    State().timers.push_back({object, gameSeconds});
}

void Scene::NoteGarbage(SceneObject& object) {
    State().garbage.push_back(&object);
}

void Scene::Run(Component& component, void (Component::*hook)()) {
    if (!component.ActiveAndEnabled()) return;
    // Marked as started before Start is called, so a Start that throws is not tried again, and the
    // hook still follows it. Start may also disable or destroy its own component, hence the second
    // check.
    if (!std::exchange(component.started, true)) {
        Guarded(component, [&] { component.Start(); });
        if (!component.ActiveAndEnabled()) return;
    }
    Guarded(component, [&] { (component.*hook)(); });
}

void Scene::RunAll(const std::vector<Component*>& components, void (Component::*hook)()) {
    ForEachOf(components, [&](Component& component) { Run(component, hook); });
}

void Scene::Update() {
    // Timers run out before any Update hook. With frames of 0.016 s, a timer of 0.05 s has 0.002 s
    // left after three updates and destroys its object in the fourth.
    for (TimedDestroy& timer : State().timers) {
        timer.secondsLeft -= Time::Delta();
        if (timer.object && timer.secondsLeft <= 0) timer.object->Destroy();
    }
    std::erase_if(State().timers, [](const TimedDestroy& timer) {
        return !timer.object || timer.secondsLeft <= 0;
    });
    RunAll(State().updating, &Component::Update);
}

void Scene::Animate() {
    RunAll(State().animating, &Component::Animate);
}

void Scene::LateUpdate() {
    RunAll(State().lateUpdating, &Component::LateUpdate);
}

std::vector<Component*> Scene::GuiComponents() {
    // A copy, so the caller's list is unaffected by components added during the GUI pass. RunGui
    // checks again whether each one is still running.
    std::vector<Component*> running = State().guiComponents;
    std::erase_if(running, [](const Component* one) { return !one->ActiveAndEnabled(); });
    return running;
}

void Scene::RunGui(Component& component) {
    Run(component, &Component::OnGui);
}

void Scene::NotifyPause(bool paused) {
    ForEachOf(State().components, [&](Component& component) {
        // The component's own enabled flag is not asked, so a disabled one is told too, and Start
        // is not run first.
        if (component.removed || !component.object->active) return;
        Guarded(component, [&] { component.OnPause(paused); });
    });
}

void Scene::NotifyQuit() {
    ForEachOf(State().components, [](Component& component) {
        if (component.removed || !component.object->active) return;
        Guarded(component, [&] { component.OnQuit(); });
    });
}

// By index: one component's farewell may destroy another's object.
void Scene::NotifyDestroyed() {
    const std::vector<SceneObject*>& garbage = State().garbage;
    for (std::size_t next = 0; next < garbage.size(); ++next) {
        const SceneObject& object = *garbage[next];
        for (std::size_t i = 0; i < object.components.size(); ++i) {
            Component& component = *object.components[i];
            // If only a component was removed, its siblings live on and are passed over. The
            // notified flag keeps the farewell to one call, though an object may be in the garbage
            // several times.
            const bool doomed = component.removed || object.destroyed;
            if (!doomed || std::exchange(component.notified, true)) continue;
            Guarded(component, [&] { component.OnDestroy(); });
        }
    }
}

// In a fight something ends in every frame, so this reads no object or component that lives on:
// the lists are swept by address alone.
void Scene::FreeDestroyed() {
    SceneState& state = State();
    if (state.garbage.empty()) return;
    NotifyDestroyed();

    // Destructors run only once the lists are whole again, since they may call into the scene.
    std::vector<std::unique_ptr<SceneObject>> freedObjects;
    // Declared after freedObjects and so destroyed before it: a component's destructor can still
    // reach its object.
    std::vector<std::unique_ptr<Component>> freedComponents;
    std::unordered_set<const void*> freed;
    // The list is emptied at the start, so whatever a destructor notes as garbage waits for the
    // next call.
    for (SceneObject* object : std::exchange(state.garbage, {})) {
        for (auto& component : object->components) {
            // Only what has had its farewell is freed.
            if (!component->notified) continue;
            freed.insert(component.get());
            freedComponents.push_back(std::move(component));
        }
        // Done at once, since a second entry for the same object would otherwise meet the emptied
        // pointers and read through null.
        std::erase(object->components, nullptr);
        if (!object->destroyed) continue;
        freed.insert(object);
        // A parent that is itself destroyed goes in the same way, so its list of children needs no
        // repair.
        if (object->parent && !object->parent->destroyed) {
            std::erase(object->parent->children, object);
        }
    }

    for (auto* list : {&state.components, &state.updating, &state.animating, &state.lateUpdating,
                       &state.guiComponents}) {
        std::erase_if(*list, [&](const Component* one) { return freed.contains(one); });
    }
    for (auto& object : state.objects) {
        if (freed.contains(object.get())) freedObjects.push_back(std::move(object));
    }
    std::erase(state.objects, nullptr);
    // Frees them from first to last while their objects still exist; the objects follow at the end
    // of the function.
    for (auto& component : freedComponents) component.reset();
}

void Scene::Reset() {
    // Repeated because a farewell or a destructor may create new objects, which the next round
    // then destroys.
    while (!State().objects.empty()) {
        for (SceneObject* root : Roots()) root->Destroy();
        FreeDestroyed();
    }
    State().timers.clear();
}

}  // namespace kvr
