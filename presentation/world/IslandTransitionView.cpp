#include "presentation/world/IslandTransitionView.h"

#include <string>

#include "core/App.h"
#include "core/Events.h"
#include "core/Player.h"
#include "presentation/camera/CameraController.h"
#include "presentation/world/UICloudCoveragePanel.h"
#include "presentation/world/WorldManager.h"

void IslandTransitionView::OnEnable() {
    subscriptions_.push_back(Events::OnLevelAnimationStarted.Add([this] { OnTransitionStarted(); }));
    subscriptions_.push_back(Events::OnLevelLoaded.Add([this] { OnIslandLoaded(); }));
    subscriptions_.push_back(Events::OnLevelAnimationComplete.Add([this] {
        if (cameraRig) cameraRig->EnableControls();
    }));
}

void IslandTransitionView::OnDisable() {
    subscriptions_.clear();
}

void IslandTransitionView::OnTransitionStarted() {
    if (cameraRig) {
        cameraRig->DisableControls();
        cameraRig->PlayPrestigeIn();
    }
    if (clouds) {
        clouds->inSeconds = static_cast<float>(WorldManager::kCloudsCloseSeconds);
        clouds->PlayIn({});
    }
}

void IslandTransitionView::OnIslandLoaded() {
    if (cameraRig) {
        cameraRig->DisableControls();
        cameraRig->PlayPrestigeOut();
    }
    if (clouds) {
        clouds->outSeconds = static_cast<float>(WorldManager::kIntroSeconds);
        clouds->PlayOut(App::Player ? App::Player->prestige.GetCurrentIslandName() : std::string(), {});
    }
}
