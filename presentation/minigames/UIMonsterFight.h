#pragma once

#include <string>

#include "core/MonsterFightDisplay.h"
#include "engine/Object.h"

class UIAnimSequence;
namespace engine {
class Text;
}

// The fight overlay: the seconds left and the amount earned so far, brought in by its show sequence when the
// fight begins and taken out by its hide sequence, which ends with the overlay inactive, when it is over.
class UIMonsterFight : public MonsterFightDisplay {
public:
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> amountText;
    engine::Ref<UIAnimSequence> showSequence;
    engine::Ref<UIAnimSequence> hideSequence;

    void SetDefaultTexts(int durationSeconds) override;
    void SetAmount(double amount) override;
    void SetTimer(const std::string& text) override;
    void Show() override;
    void Hide() override;
    void ShowTap(engine::SceneObject& fight, engine::Vec3 worldPoint) override;
};
