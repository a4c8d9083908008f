#pragma once

#include <string>

#include "core/MonoBase.h"
#include "engine/Math.h"

namespace engine {
class SceneObject;
}

// What the monster fight shows while it plays: the overlay with the seconds left and the amount earned, and
// a ring where each tap lands. The interface draws it (presentation/minigames/UIMonsterFight).
class MonsterFightDisplay : public MonoBase {
public:
    virtual void SetDefaultTexts(int durationSeconds) = 0;
    virtual void SetAmount(double amount) = 0;
    virtual void SetTimer(const std::string& text) = 0;
    virtual void Show() = 0;
    // Fades out, then deactivates the overlay.
    virtual void Hide() = 0;
    // A ring that grows and fades at a world point, made under the fight's own object.
    virtual void ShowTap(engine::SceneObject& fight, engine::Vec3 worldPoint) = 0;
};
