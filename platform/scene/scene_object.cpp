/*
 * Keeps the tree of scene objects consistent while they are moved, re-parented, hidden, destroyed
 * and given components. Two kinds of state flow from parent to child: the world matrix, which a
 * change only marks stale and LocalToWorld rebuilds when asked, and the active and destroyed
 * flags, which InheritState pushes down at once. Whatever is destroyed or removed is only marked
 * here and reported to Scene.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "base/error.h"
#include "platform/scene/scene.h"

namespace kvr {
namespace {

int NextInstanceId() {
    static int last = 0;
    return ++last;
}

// A collapsed parent leaves no scale to recover.
Vec3 DivideScale(Vec3 scale, Vec3 by) {
    // Axis by axis: (2, 4, 6) by (2, 0, 3) gives (1, 0, 2).
    for (int axis = 0; axis < 3; ++axis) scale[axis] = by[axis] == 0 ? 0 : scale[axis] / by[axis];
    return scale;
}

}  // namespace

void ThrowEmptyHandle() {
    throw StateError("O objeto de cena já não existe.");
}

SceneObject::SceneObject(std::string name) : name(std::move(name)), instanceId(NextInstanceId()) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::AddChild(std::string childName, const Placement& placement) {
    return Scene::Create(std::move(childName), this, placement);
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (newParent == parent) return;
    // Walks up from the new parent, itself included, before anything changes: a loop in the tree
    // would make the recursions over children endless.
    for (const SceneObject* above = newParent; above; above = above->parent) {
        if (above == this) throw ArgumentError("Um objeto não pode ficar abaixo de si mesmo.");
    }
    if (keep == Keep::World) {
        // Read through the old parent, so this has to come before the links change. Without a new
        // parent, these world values are the local ones.
        local = {Position(), Rotation(), WorldScale()};
        if (newParent) {
            local = {newParent->ToLocal(local.position),
                     glm::conjugate(newParent->Rotation()) * local.rotation,
                     DivideScale(local.scale, newParent->WorldScale())};
        }
    }
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    Moved();
    InheritState();
}

std::vector<SceneObject*> SceneObject::Subtree(Search search) {
    std::vector<SceneObject*> all;
    Collect(search, all);
    return all;
}

// The search's own root always counts, so that a hidden model can still be measured and painted.
void SceneObject::Collect(Search search, std::vector<SceneObject*>& into) {
    into.push_back(this);
    for (SceneObject* child : children) {
        // A living object's destroyed children are left out, but below a destroyed one they are
        // listed, so its subtree can still be walked.
        if (child->destroyed && !destroyed) continue;
        if (search == Search::All || child->activeSelf) child->Collect(search, into);
    }
}

SceneObject* SceneObject::FindNamed(std::string_view wanted, Search search) {
    for (SceneObject* object : Subtree(search)) {
        if (object->name == wanted) return object;
    }
    return nullptr;
}

void SceneObject::SetActive(bool on) {
    if (activeSelf == on) return;
    activeSelf = on;
    InheritState();
}

void SceneObject::Destroy() {
    destroyed = true;
    InheritState();
}

void SceneObject::DestroyAfter(float gameSeconds) {
    Scene::ScheduleDestroy(*this, gameSeconds);
}

void SceneObject::InheritState() {
    // The flag is set here but not cleared, so moving a destroyed object below a living parent
    // does not revive it.
    if (parent && parent->destroyed) destroyed = true;
    active = activeSelf && !destroyed && (!parent || parent->active);
    if (destroyed) Scene::NoteGarbage(*this);
    for (SceneObject* child : children) child->InheritState();
}

void SceneObject::SetLocal(const Placement& placement) {
    local = placement;
    SetLocalRotation(placement.rotation);
}

void SceneObject::SetLocalPosition(Vec3 position) {
    local.position = position;
    Moved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    local.rotation = Normalized(rotation);
    Moved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    local.scale = scale;
    Moved();
}

void SceneObject::Rotate(Quat turn) {
    SetLocalRotation(local.rotation * turn);
}

Vec3 SceneObject::Position() const {
    return Vec3(LocalToWorld()[3]);
}

Quat SceneObject::Rotation() const {
    return parent ? parent->Rotation() * local.rotation : local.rotation;
}

Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * local.scale : local.scale;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // Normalized before the product: an all-zero rotation, which counts as none, would otherwise
    // pass through it as zero and end as no local rotation, leaving the object turned like its
    // parent.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * Normalized(rotation) : rotation);
}

// A stale matrix implies stale matrices all the way down, so the walk can stop there.
void SceneObject::Moved() {
    if (worldStale) return;
    worldStale = true;
    for (SceneObject* child : children) child->Moved();
}

const Mat4& SceneObject::LocalToWorld() const {
    if (worldStale) {
        // Asking the parent first makes every ancestor fresh too, which keeps the rule that Moved
        // relies on: no fresh matrix lies below a stale one.
        world = parent ? parent->LocalToWorld() * local.Matrix() : local.Matrix();
        worldStale = false;
    }
    return world;
}

Mat4 SceneObject::WorldToLocal() const {
    const Mat4& matrix = LocalToWorld();
    // A zero scale on an axis makes the matrix singular, with no inverse to take.
    return glm::determinant(matrix) == 0 ? Mat4(0) : glm::inverse(matrix);
}

Vec3 SceneObject::ToWorld(Vec3 localPoint) const {
    return TransformPoint(LocalToWorld(), localPoint);
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    return TransformPoint(WorldToLocal(), worldPoint);
}

Component& SceneObject::Attach(std::unique_ptr<Component> owned, Phases phases) {
    Component& component = *components.emplace_back(std::move(owned));
    component.object = this;
    Scene::Register(component, phases);
    if (destroyed) Scene::NoteGarbage(*this);
    try {
        component.Awake();
    } catch (...) {
        // The component is still in the list after a failed Awake; marking it removed hides it
        // from searches by type until it is freed.
        component.Remove();
        throw;
    }
    return component;
}

void Component::Remove() {
    removed = true;
    Scene::NoteGarbage(*object);
}

}  // namespace kvr
