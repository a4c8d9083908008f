#include "engine/SceneObject.h"

#include <algorithm>

#include "engine/Scene.h"

namespace engine {

SceneObject::SceneObject(std::string name, Scene& scene, SceneObject* parent)
    : name_(std::move(name)), transform_(*this), scene_(&scene), parent_(parent) {}

SceneObject::~SceneObject() = default;

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* object = this; object; object = object->parent_) {
        if (!object->activeSelf_) return false;
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    SceneManager::MarkStructureChanged();
    if (parentActive && !scene_->IsBuilding()) NotifyActivation(active);
}

void SceneObject::NotifyActivation(bool active) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (active) {
            component.RunAwake();
            if (!activeSelf_) return;  // a hook deactivated the object again
            component.RunEnable();
        } else {
            component.RunDisable();
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        SceneObject& child = *children_[i];
        if (child.activeSelf_) child.NotifyActivation(active);
    }
}

SceneObject& SceneObject::CreateChild(std::string name) {
    children_.push_back(std::make_unique<SceneObject>(std::move(name), *scene_, this));
    SceneManager::MarkStructureChanged();
    return *children_.back();
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::SiblingList() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == parent_) return;
    const bool wasActive = ActiveInHierarchy();
    auto& siblings = SiblingList();
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = parent;
    if (parent) scene_ = parent->scene_;
    SiblingList().push_back(std::move(self));
    SceneManager::MarkStructureChanged();
    const bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) NotifyActivation(nowActive);
}

void SceneObject::MoveToScene(Scene& scene) {
    if (parent_) SetParent(nullptr);
    if (&scene == scene_) return;
    auto& roots = scene_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    roots.erase(it);
    scene.roots_.push_back(std::move(self));
    std::vector<SceneObject*> pending{this};
    while (!pending.empty()) {
        SceneObject* object = pending.back();
        pending.pop_back();
        object->scene_ = &scene;
        for (const auto& child : object->children_) pending.push_back(child.get());
    }
    SceneManager::MarkStructureChanged();
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = SiblingList();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = SiblingList();
    const int current = SiblingIndex();
    const int target = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (current == target) return;
    std::unique_ptr<SceneObject> self = std::move(siblings[static_cast<std::size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + target, std::move(self));
    SceneManager::MarkStructureChanged();
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1);
}

Component& SceneObject::AddComponentInternal(std::unique_ptr<Component> component) {
    component->Attach(*this);
    components_.push_back(std::move(component));
    Component& added = *components_.back();
    SceneManager::MarkStructureChanged();
    if (!scene_->IsBuilding() && ActiveInHierarchy()) {
        added.RunAwake();
        if (added.IsActiveAndEnabled()) added.RunEnable();
    }
    return added;
}

void SceneObject::Destroy() {
    if (destroyPending_) return;
    destroyPending_ = true;
    SceneManager::QueueDestroy(*this);
}

void SceneObject::DestroyNow() {
    if (ActiveInHierarchy()) NotifyActivation(false);
    std::vector<SceneObject*> order{this};
    for (std::size_t i = 0; i < order.size(); ++i) {
        for (const auto& child : order[i]->children_) order.push_back(child.get());
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        for (const auto& component : (*it)->components_) component->RunDestroy();
    }
    auto& siblings = SiblingList();
    auto self =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    SceneManager::MarkStructureChanged();
    if (self != siblings.end()) siblings.erase(self);  // deletes this object
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
    }
    return nullptr;
}

}  // namespace engine
