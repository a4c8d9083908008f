#pragma once

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The boat moored at the island's shore that offers double profits: it sails in after the island's intro,
// shows the boost's countdown while one runs, bobs and pulses for attention while none does, and a tap on it
// opens the double-profits popup.
class DoubleProfitsAdComponent : public MonoBase, public engine::PointerHandler {
public:
    static constexpr float kArrivalDelaySeconds = 0.1f;
    static constexpr float kArrivalSeconds = 1.2f;

    // The boat's picture, hidden between an island load and the end of its intro.
    engine::Ref<engine::SceneObject> boat;
    // The countdown's plate and its text, shown only while a boost runs.
    engine::Ref<engine::SceneObject> objCountdown;
    engine::Ref<engine::Text> txtCountdown;

    bool IsPulsing() const { return pulse_.IsActive(); }
    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Hide();
    void StopPulse();
    void Arrive();
    void RefreshCountdown();

    engine::Tween pulse_;
    engine::Subscription everySecond_;
    engine::Subscription levelLoaded_;
    engine::Subscription introComplete_;
    engine::Subscription boostChanged_;
};

// The boat at the lower left of the main screen, over the sea.
DoubleProfitsAdComponent& BuildDoubleProfitsBoat(engine::SceneObject& hud);
