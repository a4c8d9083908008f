#pragma once

#include <functional>
#include <optional>

#include "activities/minigames/FishingConfig.h"
#include "activities/minigames/FishingRound.h"
#include "core/MonoBase.h"
#include "core/config/ConfigRef.h"
#include "engine/Object.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

// Fishing, in its own scene: the player casts, then keeps the catch band over the darting fish with the reel
// button until the catch; time slows down for a moment, then the claim card shows the fish and ends the game.
class FishingController : public MonoBase {
public:
    enum class Mode { Idle, Throw, Attack, Catch };
    // How long the cast takes before the line is out.
    static constexpr float kThrowSeconds = 0.8f;
    static constexpr float kHoverOpacity = 0.7f;

    ConfigRef<FishingConfig> config;
    engine::Ref<engine::SceneObject> btnCast;
    engine::Ref<engine::SceneObject> btnSpin;
    engine::Ref<engine::SceneObject> btnExit;
    // The parent of the fish track, the band and the catch meter.
    engine::Ref<engine::SceneObject> sliders;
    // The full-screen tint of the catch's slow motion.
    engine::Ref<engine::Image> uiHover;

    void Initialize(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }
    void OnGameLoaded() {}
    void TriggerIdle();
    // The cast button.
    void TriggerThrow();
    // The end of the cast: the line is out.
    void OnAttackTriggered();
    // The exit button and the claim card.
    void OnGameEnd();
    void Spin(bool holding) { isHolding_ = holding; }

    Mode CurrentMode() const { return mode_; }
    bool IsHolding() const { return isHolding_; }
    // The fish on the line; nothing before the line is out.
    const FishingRound* Round() const { return round_ ? &*round_ : nullptr; }
    const FishingConfig::Fish* Fish() const { return fish_ ? &*fish_ : nullptr; }
    // Seconds since the cast, for the rod's swing.
    float ThrowProgress() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void TriggerCatch();
    void ShowCatch();
    void ShakeGently();
    void ShakeStrongly();
    void FadeHover(float opacity, float seconds, engine::Ease ease);

    Mode mode_ = Mode::Idle;
    bool isHolding_ = false;
    bool isShaking_ = false;
    float throwElapsed_ = 0;
    std::optional<FishingRound> round_;
    // A copy: a remote value may replace the content's list of fish in the middle of a round.
    std::optional<FishingConfig::Fish> fish_;
    std::function<void()> onEnd_;
};

// The reel button: the band rises while a finger holds it down.
class FishingBtnSpin : public MonoBase, public engine::PointerHandler {
public:
    engine::Ref<FishingController> controller;

    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override;
};
