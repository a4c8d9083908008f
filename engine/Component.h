#pragma once

#include <cstdint>

#include "engine/Object.h"

namespace engine {

class Renderer;
class SceneObject;
class Transform;

// Where a component's drawing goes: the world is drawn through the camera first, the user interface on top.
enum class DrawLayer { None, World, Interface };

// A piece of behaviour attached to a scene object. The lifecycle hooks run on the main thread:
// Awake once when the object is first active, OnEnable/OnDisable as it becomes active or inactive,
// Start before its first Update, Update and LateUpdate every frame while active, OnDestroy once at the end.
// Update mutates state; Draw only reads it.
class Component : public Object {
public:
    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Another component on the same object (defined in SceneObject.h).
    template <class T>
    T* GetComponent() const;

    virtual DrawLayer Layer() const { return DrawLayer::None; }
    // Back-to-front order of world drawing; larger is drawn later.
    virtual float DrawDepth() const { return 0; }
    virtual void Draw(Renderer&) const {}

    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions do nothing and tell the engine that this kind of component has no use for the hook,
    // so it stops calling it: an override never calls them.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Engine;

    void Attach(SceneObject& owner) { owner_ = &owner; }
    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunDestroy();
    void RunUpdate();
    void RunLateUpdate();
    // How many times a component found it had no use for Update or LateUpdate: the engine's lists of whom to
    // call each frame are out of date when this changed.
    static uint64_t UnusedHooksFound();

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;
    bool updateUnused_ = false;
    bool lateUpdateUnused_ = false;
};

}  // namespace engine
