#pragma once

#include <functional>
#include <vector>

#include "core/MonoBase.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// One authored tween of a juicy sequence: a scale, rotation, move or fade of its target, or switching it on
// or off.
struct JuiceTween {
    enum class TweenType { Scale = 0, Rotation = 1, Fade = 2, Move = 3, Activate = 4 };
    enum class TweenMode { Append = 0, Join = 1 };

    engine::Ref<engine::SceneObject> target;
    TweenType tweenType = TweenType::Scale;
    float duration = 1;
    engine::Ease ease = engine::Ease::Linear;
    bool loop = false;
    engine::LoopType loopType = engine::LoopType::Restart;
    int loopCount = 1;
    TweenMode tweenMode = TweenMode::Append;
    // Starts from where the target is instead of the start value.
    bool fromCurrentValue = false;
    // Moves end up to randomOffset away from the end value on each axis.
    bool randomEndValue = false;
    engine::Vec3 vector3StartValue;
    engine::Vec3 vector3EndValue;
    engine::Vec3 randomOffset;
    float floatStartValue = 0;
    float floatEndValue = 1;
    bool boolValue = true;

    // A new tween of this kind; an empty handle when the target is gone.
    engine::Tween Create() const;
};

// A short authored list of tweens played as one timeline, built on the first play and replayed after.
struct JuicySequence {
    std::vector<JuiceTween> tweens;
    engine::Sequence current;
    std::function<void()> OnStart;
    std::function<void()> OnEnd;

    void Play();
    bool IsPlaying() const { return current.IsPlaying(); }
};

// Plays its juicy sequence each time its object becomes active: the small pop of a badge or a button.
class TheJuicer : public MonoBase {
public:
    JuicySequence sequence;
    std::function<void()> OnStart;
    std::function<void()> OnEnd;

    void Play();

protected:
    void OnEnable() override;
};
