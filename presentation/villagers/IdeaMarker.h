#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "presentation/camera/Tappable.h"

class NPCManager;

// The bubble with a light bulb over a villager who has an idea: it pops up, floats gently, and a tap on it
// hands the idea to the manager.
class IdeaMarker : public engine::Component, public Tappable {
public:
    static constexpr float kPopSeconds = 0.3f;

    engine::Ref<NPCManager> manager;

    void Tap() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tween pop_;
    engine::Tween bob_;
};
