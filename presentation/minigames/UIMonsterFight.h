#pragma once

#include <string>

#include "core/MonsterFightDisplay.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

// The fight overlay: the seconds left and the amount earned so far, faded in when the fight begins and out
// when it is over.
class UIMonsterFight : public MonsterFightDisplay {
public:
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> amountText;

    void SetDefaultTexts(int durationSeconds) override;
    void SetAmount(double amount) override;
    void SetTimer(const std::string& text) override;
    void Show() override;
    void Hide() override;
    void ShowTap(engine::SceneObject& fight, engine::Vec3 worldPoint) override;
};
