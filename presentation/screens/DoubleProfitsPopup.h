#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Signal.h"
#include "presentation/windows/UIWindow.h"

class MButton;
namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The double-profits popup: the boost time left against the stack of three videos, and the video button
// that adds the next video's hours, never past a full day.
class DoubleProfitsPopup : public UIWindow {
public:
    engine::Ref<engine::Text> txtTimeLeft;
    // "FOR {0}H": the hours the next video adds.
    engine::Ref<engine::Text> txtHours;
    // Scaled along x to the time left against the longest video's hours.
    engine::Ref<engine::SceneObject> barFill;
    // Shaken when the boost changes.
    engine::Ref<engine::SceneObject> content;
    // Shown while the stack is full.
    engine::Ref<engine::SceneObject> objFullStack;
    // One marker per video of the stack, lit once watched.
    engine::Ref<engine::SceneObject> stackMarkers[3];
    engine::Ref<MButton> btnVideo;
    engine::Ref<MButton> btnClose;

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    engine::Subscription changed_;
    engine::Subscription video_;
    engine::Subscription close_;
};

// The popup under the windows node, closed.
DoubleProfitsPopup& BuildDoubleProfitsPopup(engine::SceneObject& windows);
