#pragma once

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
    virtual void Update() {}
    virtual void LateUpdate() {}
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

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;
};

}  // namespace engine
