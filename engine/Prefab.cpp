#include "engine/Prefab.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {

SceneObject& Prefab::Instantiate() const {
    return Build(SceneManager::CreateObject(name_));
}

SceneObject& Prefab::Instantiate(SceneObject& parent) const {
    return Build(parent.CreateChild(name_));
}

SceneObject& Prefab::Build(SceneObject& object) const {
    object.SetActive(false);
    if (recipe_) recipe_(object);
    object.SetActive(true);
    return object;
}

}  // namespace engine
