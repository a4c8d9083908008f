/*
 * Turns a shake power into a short position tween on the component's own transform; the static
 * entry finds the main camera's shake and does nothing without one.
 */
#include "presentation/camera/CameraShake.h"

#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Camera.h"
#include "presentation/ui/Accessibility.h"

void CameraShake::Shake(float seconds, float power) {
    // Runs before the reduced-motion check, so a running shake ends even when no new one starts.
    engine::tween::KillTweensOf(GetTransform(), true);
    if (accessibility::ReducedMotion()) return;
    const float strength = power * unitsPerPower;
    engine::tween::ShakePosition(GetTransform(), seconds, {strength, strength, 0}, 10, 90, true)
        .SetEase(ease);
}

void CameraShake::ShakeMain(float seconds, float power) {
    if (engine::Camera* camera = engine::Camera::Main()) {
        if (auto* shake = camera->GetComponent<CameraShake>()) shake->Shake(seconds, power);
    }
}
