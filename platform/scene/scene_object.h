// A named node of the scene: a placement, ordered children and components.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/mat4.h"
#include "platform/math/quat.h"
#include "platform/math/vec3.h"
#include "platform/scene/component.h"

namespace kvr {

// Which placement survives a change of parent.
enum class Keep { Local, World };

// Whether a search enters inactive objects.
enum class Search { Active, All };

// The scene owns every object (see Scene::Create). A reference is good until the end of the frame;
// keep a Handle for longer.
class SceneObject final : public HandleTarget {
public:
    ~SceneObject();

    std::string name;

    // Unique in the process.
    int InstanceId() const { return instanceId; }

    SceneObject* Parent() const { return parent; }
    std::span<SceneObject* const> Children() const { return children; }
    SceneObject& AddChild(std::string childName, const Placement& placement = {});
    void SetParent(SceneObject* newParent, Keep keep);

    // This object and all below it: parents before children, siblings in order.
    std::vector<SceneObject*> Subtree(Search search = Search::Active);
    SceneObject* FindNamed(std::string_view wanted, Search search = Search::Active);

    bool ActiveSelf() const { return activeSelf; }
    bool Active() const { return active; }  // this object and all its ancestors
    void SetActive(bool on);

    // The object and all below it stop at once, and are freed at the end of the frame.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    bool Destroyed() const { return destroyed; }

    const Placement& Local() const { return local; }
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocal(const Placement& placement);
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);  // an all-zero rotation counts as none
    void SetLocalScale(Vec3 scale);
    void Rotate(Quat turn);  // about the object's own axes

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 WorldScale() const;  // the product of the local scales
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Forward() const { return Rotation() * WorldForward; }
    Vec3 Right() const { return Rotation() * WorldRight; }
    Vec3 Up() const { return Rotation() * WorldUp; }

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(
            Attach(std::make_unique<T>(std::forward<Args>(args)...), Phases::Of<T>()));
    }

    // The first component of that type on this object, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* found = As<T>(*component)) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    // The components of that type in the subtree, in its order.
    template <class T>
    std::vector<T*> FindAll(Search search = Search::Active) {
        std::vector<T*> all;
        for (const SceneObject* object : Subtree(search)) {
            for (const auto& component : object->components) {
                if (T* found = As<T>(*component)) all.push_back(found);
            }
        }
        return all;
    }

    template <class T>
    T* Find(Search search = Search::Active) {
        for (const SceneObject* object : Subtree(search)) {
            if (T* found = object->Get<T>()) return found;
        }
        return nullptr;
    }

private:
    friend class Scene;

    explicit SceneObject(std::string name);

    template <class T>
    static T* As(Component& component) {
        return component.removed ? nullptr : dynamic_cast<T*>(&component);
    }

    Component& Attach(std::unique_ptr<Component> component, Phases phases);
    void Collect(Search search, std::vector<SceneObject*>& into);
    void InheritState();
    void Moved();

    int instanceId;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    Placement local;
    mutable Mat4 world;
    mutable bool worldStale = true;
    bool activeSelf = true;
    bool active = true;
    bool destroyed = false;
};

inline bool Component::ActiveAndEnabled() const {
    return enabled && !removed && object->Active();
}

}  // namespace kvr
