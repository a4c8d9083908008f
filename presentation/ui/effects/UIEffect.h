#pragma once

#include <cstdint>
#include <functional>

#include "core/MonoBase.h"
#include "engine/tween/Tween.h"

// The full-screen effects the interface plays. The numbers are fixed: content may name them.
enum class EffectType : int32_t { TimeWarp = 0, SkillUnlocked = 1 };

// One short full-screen effect: playing shows its object and runs its animation, which hides the object
// again when it is done.
class UIEffect : public MonoBase {
public:
    EffectType type = EffectType::TimeWarp;
    // Builds the effect's animation afresh each time it plays, from the look it has while hidden.
    std::function<engine::Sequence(UIEffect&)> sequence;

    // Starts the effect, from the beginning when it is already playing.
    void Play();
    // Stops the animation where it is and hides the effect.
    void Hide();
    bool IsPlaying() const { return playing_.IsPlaying(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartSequence();

    engine::Sequence playing_;
};
