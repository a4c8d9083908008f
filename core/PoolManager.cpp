/*
 * Places a new instance at a world position once it exists, and destroys instances handed back,
 * ignoring null.
 */
#include "core/PoolManager.h"

engine::SceneObject& PoolManager::Spawn(const engine::Prefab& prefab, engine::Vec3 position) {
    engine::SceneObject& instance = prefab.Instantiate();
    instance.GetTransform().SetWorldPosition(position);
    return instance;
}

void PoolManager::Despawn(engine::SceneObject* object) {
    if (object) object->Destroy();
}
