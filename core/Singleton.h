#pragma once

#include <mutex>

#include "core/Log.h"
#include "core/MonoBase.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/TypeName.h"

// One scene component of type T, found in the loaded scenes or created on first use, surviving scene changes.
// Once its object is destroyed or the application quits, Instance is nullptr for the rest of the run.
template <class T>
class Singleton : public MonoBase {
public:
    static T* Instance();
    static bool IsInitialized() { return State().isInitialized; }
    static bool IsShuttingDown() { return State().shuttingDown; }

protected:
    // Derived classes that override these call the base version.
    void OnDestroy() override { MarkShuttingDown(); }
    void OnApplicationQuit() override { MarkShuttingDown(); }

private:
    struct RunState {
        uint64_t engineGeneration = 0;
        T* instance = nullptr;
        bool shuttingDown = false;
        bool isInitialized = false;
    };

    // A new engine is a new run: what the last run left behind does not carry over.
    static RunState& State() {
        static RunState state;
        if (state.engineGeneration != engine::Engine::Generation()) {
            state = RunState{};
            state.engineGeneration = engine::Engine::Generation();
        }
        return state;
    }

    void MarkShuttingDown() {
        RunState& state = State();
        if (state.instance == this) state.shuttingDown = true;
    }

    static std::mutex& Lock() {
        static std::mutex lock;
        return lock;
    }
};

template <class T>
T* Singleton<T>::Instance() {
    RunState& state = State();
    if (state.shuttingDown) {
        Log::Wrn("[Singleton] Instance '" + engine::TypeName<T>() + "' already destroyed. Returning null.");
        return nullptr;
    }
    std::lock_guard lock(Lock());
    if (!state.instance) {
        state.instance = engine::SceneManager::FindObjectOfType<T>(true);
        if (!state.instance) {
            auto& object = engine::SceneManager::CreateObject(engine::TypeName<T>() + " (Singleton)");
            state.instance = &object.template AddComponent<T>();
            engine::SceneManager::DontDestroyOnLoad(object);
        }
    }
    state.isInitialized = true;
    return state.instance;
}
