#pragma once

#include <cstdint>

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"

class UIAnimSequence;

// The full-screen effects the interface plays. The numbers are fixed: content may name them.
enum class EffectType : int32_t { TimeWarp = 0, SkillUnlocked = 1 };

// One short full-screen effect: playing shows its object, which starts the animation sequence on it; when
// that sequence completes the effect hides again.
class UIEffect : public MonoBase {
public:
    EffectType type = EffectType::TimeWarp;
    // The sequence on the effect's own object, found when the effect first comes up.
    engine::Ref<UIAnimSequence> sequence;

    // Starts the effect, from the beginning when it is already playing.
    void Play();
    // Stops the animation where it is and hides the effect.
    void Hide();

protected:
    void Awake() override;

private:
    engine::Subscription completed_;
};
