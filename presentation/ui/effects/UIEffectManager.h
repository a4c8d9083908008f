#pragma once

#include <vector>

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "presentation/ui/effects/UIEffect.h"

class SkillEffect;

// Plays the full-screen effects by kind; while active it announces every skill the player unlocks and plays
// the time warp of every paid time skip.
class UIEffectManager : public MonoBase {
public:
    engine::Ref<SkillEffect> skillEffect;
    std::vector<engine::Ref<UIEffect>> effects;

    // Plays the first effect of the kind; nothing, with a warning, when there is none.
    void Play(EffectType type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription skillUnlocked_;
    engine::Subscription timeSkipped_;
};
