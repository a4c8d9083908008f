/*
 * Turns the level events into camera moves and cloud animations. A started transition locks the
 * controls, sends the camera up and closes the clouds; a loaded island brings the camera down and
 * parts the clouds over the island's name; the completed animation gives the controls back. The
 * camera and the clouds are each optional, and one plays without the other.
 */
#include "presentation/world/IslandTransitionView.h"

#include <string>

#include "core/App.h"
#include "core/Events.h"
#include "core/Player.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/camera/CameraController.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/world/UICloudCoveragePanel.h"
#include "presentation/world/WorldManager.h"

void IslandTransitionView::OnEnable() {
    subscriptions_.push_back(Events::OnLevelAnimationStarted.Add([this] { OnTransitionStarted(); }));
    subscriptions_.push_back(Events::OnLevelLoaded.Add([this] { OnIslandLoaded(); }));
    subscriptions_.push_back(Events::OnLevelAnimationComplete.Add([this] {
        if (cameraRig) cameraRig->EnableControls();
    }));
}

// Dropping the subscriptions here keeps a later OnEnable from handling each event twice.
void IslandTransitionView::OnDisable() {
    subscriptions_.clear();
}

void IslandTransitionView::OnTransitionStarted() {
    if (cameraRig) {
        cameraRig->DisableControls();
        cameraRig->PlayPrestigeIn();
    }
    if (clouds) {
        // The length is set before the play, since the panel reads it when it starts its tween.
        clouds->inSeconds = static_cast<float>(WorldManager::kCloudsCloseSeconds);
        clouds->PlayIn({});
    }
}

void IslandTransitionView::OnIslandLoaded() {
    if (cameraRig) {
        // Locks the controls again, so that the intro is also covered when an island loads with no
        // transition started before it.
        cameraRig->DisableControls();
        cameraRig->PlayPrestigeOut();
    }
    if (clouds) {
        // Must come before PlayOut, which writes the island's name into whichever text
        // txtIslandName refers to at that moment.
        SetNameOnPlate();
        clouds->outSeconds = static_cast<float>(WorldManager::kIntroSeconds);
        clouds->PlayOut(App::Player ? App::Player->prestige.GetCurrentIslandName() : std::string(), {});
    }
}

// The plate and the new name are children of the clouds' name, so they grow and fade with it; the name the
// clouds were built with stays switched off.
void IslandTransitionView::SetNameOnPlate() {
    // Runs its work once; a second pass would nest another plate and label inside the first new
    // name.
    if (nameOnPlate_ || !clouds->txtIslandName) return;
    nameOnPlate_ = true;
    engine::Text& bare = *clouds->txtIslandName;
    const auto* rect = bare.Owner().GetComponent<engine::RectTransform>();
    const engine::Vec2 size = rect ? rect->Size() : engine::Vec2{900, 140};
    // The plate adds 60 to the width and 40 to the height: a text of 900 by 140 gets a plate of
    // 960 by 180, with 90, half its height, as the last argument.
    auto& plate = ui::Panel(bare.Owner(), "Plate", ui::Centered(size + engine::Vec2{60, 40}),
                            ui_palette::kTopBar, (size.y + 40) / 2);
    plate.raycastTarget = false;
    engine::Text& name =
        ui::Label(bare.Owner(), "Name", ui::Centered(size), "", bare.fontSize, ui_palette::kWhite);
    // Only the text component is switched off, not its object, so the plate and the label beneath
    // it still show.
    bare.SetEnabled(false);
    clouds->txtIslandName = &name;
}
