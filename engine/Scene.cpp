#include "engine/Scene.h"

#include <algorithm>
#include <map>

#include "engine/Log.h"

namespace engine {
namespace {

struct SceneRegistry {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::vector<std::unique_ptr<Scene>> loaded;
    Scene* active = nullptr;
    std::vector<Ref<SceneObject>> destroyQueue;
    uint64_t structureVersion = 0;
};

SceneRegistry& Registry() {
    static SceneRegistry registry;
    return registry;
}

}  // namespace

SceneObject& Scene::CreateObject(std::string name) {
    roots_.push_back(std::make_unique<SceneObject>(std::move(name), *this, nullptr));
    SceneManager::MarkStructureChanged();
    return *roots_.back();
}

void SceneManager::Register(std::string name, Builder builder) {
    Registry().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    return Registry().builders.contains(name);
}

Scene* SceneManager::Load(std::string_view name, LoadMode mode) {
    auto& registry = Registry();
    auto builder = registry.builders.find(name);
    if (builder == registry.builders.end()) {
        log::Error("Scene '" + std::string(name) + "' couldn't be loaded: no such scene");
        return nullptr;
    }
    if (mode == LoadMode::Single) {
        for (const auto& scene : registry.loaded) {
            if (scene->Name() != kPersistentSceneName) Unload(scene->Name());
        }
    }
    registry.loaded.push_back(std::make_unique<Scene>(std::string(name)));
    Scene& scene = *registry.loaded.back();
    if (!registry.active || mode == LoadMode::Single) registry.active = &scene;
    scene.building_ = true;
    builder->second(scene);
    scene.building_ = false;
    for (std::size_t i = 0; i < scene.roots_.size(); ++i) {
        SceneObject& root = *scene.roots_[i];
        if (root.ActiveSelf()) root.NotifyActivation(true);
    }
    MarkStructureChanged();
    return &scene;
}

Scene& SceneManager::Create(std::string name) {
    auto& registry = Registry();
    registry.loaded.push_back(std::make_unique<Scene>(std::move(name)));
    if (!registry.active) registry.active = registry.loaded.back().get();
    return *registry.loaded.back();
}

void SceneManager::Unload(std::string_view name) {
    if (Scene* scene = Find(name)) scene->unloadPending_ = true;
}

Scene* SceneManager::Find(std::string_view name) {
    for (const auto& scene : Registry().loaded) {
        if (scene->Name() == name && !scene->unloadPending_) return scene.get();
    }
    return nullptr;
}

Scene* SceneManager::Active() {
    return Registry().active;
}

void SceneManager::SetActive(Scene& scene) {
    Registry().active = &scene;
}

std::vector<Scene*> SceneManager::Loaded() {
    std::vector<Scene*> scenes;
    for (const auto& scene : Registry().loaded) {
        if (!scene->unloadPending_) scenes.push_back(scene.get());
    }
    return scenes;
}

SceneObject& SceneManager::CreateObject(std::string name) {
    Scene* active = Active();
    if (!active || active->unloadPending_) active = &Create("Untitled");
    return active->CreateObject(std::move(name));
}

void SceneManager::DontDestroyOnLoad(SceneObject& object) {
    SceneObject* root = &object;
    while (root->Parent()) root = root->Parent();
    Scene* persistent = Find(kPersistentSceneName);
    if (!persistent) persistent = &Create(std::string(kPersistentSceneName));
    root->MoveToScene(*persistent);
}

uint64_t SceneManager::StructureVersion() {
    return Registry().structureVersion;
}
void SceneManager::MarkStructureChanged() {
    ++Registry().structureVersion;
}

void SceneManager::QueueDestroy(SceneObject& object) {
    Registry().destroyQueue.emplace_back(&object);
}

void SceneManager::ProcessEndOfFrame() {
    auto& registry = Registry();
    // Destroy hooks may destroy more objects; keep going until the queue stays empty.
    while (!registry.destroyQueue.empty()) {
        std::vector<Ref<SceneObject>> queue;
        queue.swap(registry.destroyQueue);
        for (auto& object : queue) {
            if (object) object->DestroyNow();
        }
    }
    for (std::size_t i = 0; i < registry.loaded.size();) {
        Scene& scene = *registry.loaded[i];
        if (!scene.unloadPending_) {
            ++i;
            continue;
        }
        while (!scene.roots_.empty()) scene.roots_.back()->DestroyNow();
        if (registry.active == &scene) registry.active = nullptr;
        registry.loaded.erase(registry.loaded.begin() + static_cast<std::ptrdiff_t>(i));
        MarkStructureChanged();
    }
    if (!registry.active) {
        for (const auto& scene : registry.loaded) {
            if (scene->Name() != kPersistentSceneName) {
                registry.active = scene.get();
                break;
            }
        }
    }
}

void SceneManager::UnloadAll() {
    for (const auto& scene : Registry().loaded) scene->unloadPending_ = true;
    ProcessEndOfFrame();
    Registry().loaded.clear();
    Registry().active = nullptr;
}

void SceneManager::Reset() {
    UnloadAll();
    Registry().destroyQueue.clear();
}

}  // namespace engine
