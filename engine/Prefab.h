#pragma once

#include <functional>
#include <string>

namespace engine {

class SceneObject;

// A template of a scene object: a name and a recipe that fills a new object with its components and children.
// Each instance is built inactive and activated once the recipe is done, so Awake and OnEnable of its
// components see the whole object, as they do for objects of a loaded scene.
class Prefab {
public:
    using Recipe = std::function<void(SceneObject&)>;

    Prefab(std::string name, Recipe recipe) : name_(std::move(name)), recipe_(std::move(recipe)) {}

    const std::string& Name() const { return name_; }
    // A new root object of the active scene.
    SceneObject& Instantiate() const;
    // A new child of the parent.
    SceneObject& Instantiate(SceneObject& parent) const;

private:
    SceneObject& Build(SceneObject& object) const;

    std::string name_;
    Recipe recipe_;
};

}  // namespace engine
