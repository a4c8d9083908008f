#pragma once

#include <functional>

#include "core/MonoBase.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The collected amount rising from a building and fading out.
class UIClaimValueTextTween : public MonoBase {
public:
    static constexpr float kRise = 50;
    static constexpr float kRiseSeconds = 0.6f;
    static constexpr float kFadeDelay = 0.4f;
    static constexpr float kFadeSeconds = 0.4f;

    engine::Ref<engine::Text> text;
    // Canvas units from the position given to Play to where the text starts.
    engine::Vec2 offset{0, 0};

    // Shows the formatted value at the position (canvas units in its parent) and plays the rise; onEnd
    // comes when the text has faded out. The object needs a CanvasGroup to fade.
    void Play(engine::Vec2 position, double value, std::function<void()> onEnd);

    // A hidden value text under the parent, placed from the parent's lower-left corner.
    static UIClaimValueTextTween* Create(engine::SceneObject& parent);
};
