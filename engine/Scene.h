#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneObject.h"

namespace engine {

// A named set of root objects, loaded and unloaded as a unit.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    SceneObject& CreateObject(std::string name);
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
    // True while the scene's builder runs; lifecycle hooks wait until the whole scene exists.
    bool IsBuilding() const { return building_; }
    bool IsUnloadPending() const { return unloadPending_; }

private:
    friend class SceneObject;
    friend class SceneManager;

    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    bool building_ = false;
    bool unloadPending_ = false;
};

enum class LoadMode { Additive, Single };

// Builds, finds and unloads scenes. A scene is made by a registered builder, the counterpart of a scene
// asset.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static constexpr std::string_view kPersistentSceneName = "DontDestroyOnLoad";

    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    // Builds the scene now; Awake and OnEnable run once all of its objects exist. Nullptr for an unknown
    // name. Single mode unloads every other scene but the persistent one.
    static Scene* Load(std::string_view name, LoadMode mode = LoadMode::Additive);
    // An empty scene made at run time.
    static Scene& Create(std::string name);
    // Unloads at the end of the frame.
    static void Unload(std::string_view name);
    static Scene* Find(std::string_view name);
    static bool IsLoaded(std::string_view name) { return Find(name) != nullptr; }
    static Scene* Active();
    static void SetActive(Scene& scene);
    static std::vector<Scene*> Loaded();

    // A new root object in the active scene (or a new default scene when none is loaded).
    static SceneObject& CreateObject(std::string name);
    // Keeps the object's root alive across scene changes.
    static void DontDestroyOnLoad(SceneObject& object);

    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Counts structural changes (objects or components added, removed, activated), so caches know when to
    // refresh.
    static uint64_t StructureVersion();
    static void MarkStructureChanged();

private:
    friend class Engine;
    friend class SceneObject;

    static void Reset();
    static void QueueDestroy(SceneObject& object);
    static void ProcessEndOfFrame();
    static void UnloadAll();
};

template <class T>
T* SceneManager::FindObjectOfType(bool includeInactive) {
    for (Scene* scene : Loaded()) {
        for (const auto& root : scene->Roots()) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (Scene* scene : Loaded()) {
        for (const auto& root : scene->Roots()) root->GetComponentsInChildren(found, includeInactive);
    }
    return found;
}

}  // namespace engine
