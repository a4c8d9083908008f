#pragma once

#include "core/Log.h"
#include "core/MonoBase.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/SceneObject.h"
#include "engine/TypeName.h"

// Creates and destroys scene objects from templates. Nothing is pooled: every spawn creates a new object and
// every despawn destroys it.
class PoolManager : public MonoBase {
public:
    engine::SceneObject& Spawn(const engine::Prefab& prefab) { return prefab.Instantiate(); }
    engine::SceneObject& Spawn(const engine::Prefab& prefab, engine::Vec3 position);
    // A new instance under the parent, returning its component of type T. When the template has no such
    // component the instance is destroyed again and nullptr comes back, with an error logged.
    template <class T>
    T* Spawn(const engine::Prefab& prefab, engine::Transform& parent);
    // Destroys the object at the end of the frame; nullptr is ignored.
    void Despawn(engine::SceneObject* object);
};

template <class T>
T* PoolManager::Spawn(const engine::Prefab& prefab, engine::Transform& parent) {
    engine::SceneObject& instance = prefab.Instantiate(parent.Owner());
    if (T* component = instance.GetComponent<T>()) return component;
    Log::Err("[PoolManager] Template '" + prefab.Name() + "' has no " + engine::TypeName<T>() + ".");
    instance.Destroy();
    return nullptr;
}
