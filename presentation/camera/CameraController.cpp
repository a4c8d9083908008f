/*
 * Moves the camera rig and zooms the camera beneath it. Position is kept in this object's
 * transform and zoom in the camera's orthographicSize. Drags, pinches and the wheel arrive through
 * Pan and Zoom, while GoToTarget and the prestige methods work with tweens. During a mini game
 * heldView_ holds the view from its start; Pan and Zoom do nothing until ReleaseFromMiniGame puts
 * that view back.
 */
#include "presentation/camera/CameraController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/App.h"
#include "core/Events.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/input/Gestures.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Camera.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/windows/WindowManager.h"

namespace {

// The largest difference from a pinch scale of 1 that still counts as no zoom: 1.000005 is
// ignored, 1.0001 zooms.
constexpr float kSteadyPinch = 1e-5f;

}  // namespace

CameraController* CameraController::Main() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return nullptr;
    // Searches upwards, since the rig may sit on the camera's own object or on one above it;
    // MainCamera searches the other way.
    for (engine::SceneObject* node = &camera->Owner(); node; node = node->Parent()) {
        if (auto* rig = node->GetComponent<CameraController>()) return rig;
    }
    return nullptr;
}

engine::Camera* CameraController::MainCamera() const {
    return Owner().GetComponentInChildren<engine::Camera>(true);
}

void CameraController::Awake() {
    startPosition_ = GetTransform().localPosition;
}

void CameraController::OnEnable() {
    subscriptions_.push_back(engine::Gestures::OnDrag([this](const engine::DragGesture& drag) {
        // panHeld can claim one-finger drags for something else; drags with more fingers still
        // pan.
        if (drag.fingerCount == 1 && panHeld && panHeld()) return;
        Pan(drag.screenDelta);
    }));
    // Spreading the fingers to twice their distance gives scale 2 and so a size factor of 0.5:
    // half the view size, a closer picture. The test for a positive scale also keeps the division
    // from meeting 0.
    subscriptions_.push_back(engine::Gestures::OnPinch([this](const engine::PinchGesture& pinch) {
        // Fingers that kept their distance up to the rounding of their positions pan without zooming: the
        // window then moves its last picture instead of drawing the whole island again.
        if (pinch.scale > 0 && std::abs(pinch.scale - 1) > kSteadyPinch) Zoom(1 / pinch.scale);
    }));
    // Using the steps as a power makes them multiply: two at once zoom as far as two single ones,
    // and a negative step undoes a positive one within the zoom limits.
    subscriptions_.push_back(
        engine::Gestures::OnWheel([this](float steps) { Zoom(std::pow(wheelZoomFactor, steps)); }));
    subscriptions_.push_back(Events::OnMiniGameStarted.Add([this](uint64_t) { HoldForMiniGame(); }));
    subscriptions_.push_back(Events::OnMiniGameEnded.Add([this](uint64_t) { ReleaseFromMiniGame(); }));
    subscriptions_.push_back(Events::OnMiniGameCancelled.Add([this] { ReleaseFromMiniGame(); }));
}

void CameraController::OnDisable() {
    subscriptions_.clear();
    // Once the subscriptions are gone the end of a mini game is no longer heard, so a held view is
    // put back here.
    ReleaseFromMiniGame();
}

void CameraController::HoldForMiniGame() {
    const engine::Camera* camera = MainCamera();
    // A second start keeps the view saved by the first.
    if (heldView_ || !camera) return;
    heldView_ = View{GetTransform().localPosition, camera->orthographicSize};
}

void CameraController::ReleaseFromMiniGame() {
    // Empties heldView_ at once, which unlocks Pan and Zoom even without a camera and makes a
    // repeated call do nothing.
    const std::optional<View> held = std::exchange(heldView_, std::nullopt);
    engine::Camera* camera = MainCamera();
    if (!held || !camera) return;
    if (GetTransform().localPosition != held->position) {
        // A tween still moving the rig would carry it away from the restored position.
        engine::tween::KillTweensOf(GetTransform());
        GetTransform().localPosition = held->position;
    }
    camera->orthographicSize = held->size;
}

void CameraController::Pan(engine::Vec2 screenDelta) {
    const engine::Camera* camera = MainCamera();
    if (!controlsEnabled_ || heldView_ || !camera) return;
    // At 0.01 units per pixel, a drag of {50, 20} moves the view by {-0.5, 0.2}.
    const float units = camera->WorldUnitsPerPixel();
    // The island follows the finger: the view moves the other way; screen y points down, world y up.
    GetTransform().localPosition =
        GetTransform().localPosition + engine::Vec3{-screenDelta.x * units, screenDelta.y * units, 0};
    ClampPosition();
}

void CameraController::Zoom(float sizeFactor) {
    engine::Camera* camera = MainCamera();
    // Written as a negated comparison so that NaN is refused too; sizeFactor <= 0 would let it
    // through.
    if (!controlsEnabled_ || heldView_ || !camera || !(sizeFactor > 0)) return;
    camera->orthographicSize = std::clamp(camera->orthographicSize * sizeFactor, minZoomSize, maxZoomSize);
}

// Works in place on the transform's position. The limits need a width and height of 0 or more,
// because std::clamp requires its lower bound not to exceed the upper one.
void CameraController::ClampPosition() {
    engine::Vec3& position = GetTransform().localPosition;
    position.x = std::clamp(position.x, panLimits.x, panLimits.x + panLimits.width);
    position.y = std::clamp(position.y, panLimits.y, panLimits.y + panLimits.height);
}

void CameraController::GoToTarget(engine::Vec3 target, std::function<void()> onComplete) {
    if (App::Audio) App::Audio->Play("cameraTransition");
    // Keeps the rig's own z, so the glide never changes its depth.
    engine::Vec3 destination{target.x, target.y, GetTransform().localPosition.z};
    if (App::Windows && App::Windows->IsAnyOpened(windowsToOffset)) destination = destination + viewOffset;
    engine::tween::KillTweensOf(GetTransform());
    engine::tween::LocalMove(GetTransform(), destination, moveToTargetDuration)
        .SetEase(moveToTargetEase)
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
}

void CameraController::ZoomTween(float from, float to, engine::Ease ease, std::function<void()> onComplete) {
    engine::Camera* camera = MainCamera();
    // Still calls back without a camera, so a caller waiting for the zoom can go on.
    if (!camera) {
        if (onComplete) onComplete();
        return;
    }
    engine::tween::KillTweensOf(*this);
    engine::tween::FromTo([camera](float size) { camera->orthographicSize = size; }, from, to,
                          kPrestigeSeconds)
        .SetEase(ease)
        .SetLink(*this)
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
}

void CameraController::PlayPrestigeIn(std::function<void()> onComplete) {
    const engine::Camera* camera = MainCamera();
    // Without a camera the starting size is not used, because ZoomTween then goes straight to
    // onComplete.
    ZoomTween(camera ? camera->orthographicSize : maxZoomSize, kPrestigeSize, cloudIn, std::move(onComplete));
}

void CameraController::PlayPrestigeOut(std::function<void()> onComplete) {
    // The rig jumps home at once, and the zoom begins at kPrestigeSize, where PlayPrestigeIn
    // ended, so the size runs on without a jump.
    GetTransform().localPosition = startPosition_;
    ZoomTween(kPrestigeSize, maxZoomSize, cloudOut, std::move(onComplete));
}
