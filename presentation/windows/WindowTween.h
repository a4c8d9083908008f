#pragma once

#include <functional>

#include "core/MonoBase.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// A window's in and out animation. Subclasses build the two sequences; this class plays them and tells the
// window manager whether one is still running.
class WindowTween : public MonoBase {
public:
    // Build each sequence once and replay it, instead of building a new one on every play.
    bool autoCache = false;
    float durationIn = 0.3f;
    float durationOut = 0.3f;
    engine::Ease easeIn = engine::Ease::OutQuad;
    engine::Ease easeOut = engine::Ease::InQuad;

    // Plays from the beginning, interrupting whatever was playing; onComplete runs when it ends.
    void PlayIn(std::function<void()> onComplete = {});
    void PlayOut(std::function<void()> onComplete = {});
    // From the start of a play until its completion.
    bool IsPlaying() const { return isPlaying_; }

protected:
    // Build and return a sequence that has not been played yet.
    virtual engine::Sequence GetInSequence() = 0;
    virtual engine::Sequence GetOutSequence() = 0;

private:
    void Play(engine::Sequence& sequence, std::function<void()> onComplete);

    engine::Sequence inSquence_;
    engine::Sequence outSequence_;
    engine::Sequence currentSequence_;
    bool isPlaying_ = false;
};
