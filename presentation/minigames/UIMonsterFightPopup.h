#pragma once

#include "activities/minigames/MonsterFightConfig.h"
#include "core/config/ConfigRef.h"
#include "engine/Object.h"
#include "presentation/minigames/UIMiniGamePopup.h"

namespace engine {
class Text;
}

// The monster fight's start popup: shows what one tap earns in normal and in boosted play.
class UIMonsterFightPopup : public UIMiniGamePopup {
public:
    ConfigRef<MonsterFightConfig> config;
    engine::Ref<engine::Text> normalPerTapText;
    engine::Ref<engine::Text> boostedPerTapText;

    // "<sprite=0>11 <size=70%>per tap": what a tap earns at that share of the income per second without the
    // profit boost, just as the fight counts it.
    static std::string PerTapText(float pctPerTap);

protected:
    void OnEnable() override;
};
