#pragma once

#include <string>

#include "core/MonoBase.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

// The fight overlay: the seconds left and the amount earned so far, faded in when the fight begins and out
// when it is over.
class UIMonsterFight : public MonoBase {
public:
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> amountText;

    void SetDefaultTexts(int durationSeconds);
    void SetAmount(double amount);
    void SetTimer(const std::string& text);
    void Show();
    // Fades out, then deactivates the overlay.
    void Hide();
};
