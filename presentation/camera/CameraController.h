#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/MonoBase.h"
#include "engine/Math.h"
#include "engine/Signal.h"
#include "engine/tween/Ease.h"

enum class WindowID : int32_t;
namespace engine {
class Camera;
}

// The rig of the island's orthographic camera: the player pans it with a finger (or two) and zooms with a
// pinch or the mouse wheel, within the island's limits; the game moves it to points of interest and plays the
// zooms of the island change.
class CameraController : public MonoBase {
public:
    // Pan limits of the rig's position and the camera's orthographic size (the view's half height).
    engine::Rect panLimits{-4, -5.5f, 8, 11};
    float minZoomSize = 3.5f;
    float maxZoomSize = 8.5f;
    // How much a wheel step changes the size.
    float wheelZoomFactor = 0.9f;

    engine::Vec3 viewOffset{0, -1.5f, 0};
    std::vector<WindowID> windowsToOffset;
    float moveToTargetDuration = 0.6f;
    engine::Ease moveToTargetEase = engine::Ease::InOutQuad;
    engine::Ease cloudIn = engine::Ease::InOutQuad;
    engine::Ease cloudOut = engine::Ease::InOutQuad;
    // The size the island change zooms out to, far above the clouds.
    static constexpr float kPrestigeSize = 80;
    static constexpr float kPrestigeSeconds = 3;

    // While it answers true a single finger pans nothing (it is collecting buildings); two fingers always
    // pan.
    std::function<bool()> panHeld;

    // The rig of the main camera, or nullptr.
    static CameraController* Main();
    engine::Camera* MainCamera() const;
    engine::Vec3 StartPosition() const { return startPosition_; }

    void GoToTarget(engine::Vec3 target, std::function<void()> onComplete = {});
    // Zooms out to the prestige size while the clouds close.
    void PlayPrestigeIn(std::function<void()> onComplete = {});
    // From the prestige size down to the largest zoom of the player while the clouds clear.
    void PlayPrestigeOut(std::function<void()> onComplete = {});
    void DisableControls() { controlsEnabled_ = false; }
    void EnableControls() { controlsEnabled_ = true; }
    bool ControlsEnabled() const { return controlsEnabled_; }

    // Moves the view by a screen distance, as a finger drags the island, within the limits.
    void Pan(engine::Vec2 screenDelta);
    // Multiplies the orthographic size (below 1 zooms in), within the limits.
    void Zoom(float sizeFactor);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Where the view was when it was held, to be put back when it is let go.
    struct View {
        engine::Vec3 position;
        float size = 0;
    };

    void ClampPosition();
    // From a mini-game's start to its end the view stays where the player left it; whatever moved it in
    // between is undone when the game ends.
    void HoldForMiniGame();
    void ReleaseFromMiniGame();
    void ZoomTween(float from, float to, engine::Ease ease, std::function<void()> onComplete);

    engine::Vec3 startPosition_;
    bool controlsEnabled_ = true;
    std::optional<View> heldView_;
    std::vector<engine::Subscription> subscriptions_;
};
