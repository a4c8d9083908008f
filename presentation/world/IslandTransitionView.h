#pragma once

#include <vector>

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"

class CameraController;
class UICloudCoveragePanel;

// What the player sees of the world manager's island changes: at a prestige the camera climbs into closing
// clouds; when an island has loaded the clouds part over it with its name while the camera comes down, and
// the player's camera controls return when the intro is over. The name sits on a dark plate, so it reads
// over the white clouds.
class IslandTransitionView : public MonoBase {
public:
    engine::Ref<CameraController> cameraRig;
    engine::Ref<UICloudCoveragePanel> clouds;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTransitionStarted();
    void OnIslandLoaded();
    void SetNameOnPlate();

    std::vector<engine::Subscription> subscriptions_;
    bool nameOnPlate_ = false;
};
