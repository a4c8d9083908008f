#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

// Base of most game components: quick access to the object's transform, id, interface rectangle and fade
// group.
class MonoBase : public engine::Component {
public:
    uint64_t InstanceID() const { return InstanceId(); }
    engine::Transform& Transform() const { return GetTransform(); }
    engine::SceneObject& GameObject() const { return Owner(); }
    engine::Vec3 Position() const { return GetTransform().WorldPosition(); }
    // The interface rectangle on this object, looked up once and again after it was destroyed; nullptr when
    // none.
    engine::RectTransform* Rect() const;
    // The fade group on this object, looked up the same way.
    engine::CanvasGroup* CanvasGroup() const;

private:
    mutable engine::Ref<engine::RectTransform> rect_;
    mutable engine::Ref<engine::CanvasGroup> canvasGroup_;
};
