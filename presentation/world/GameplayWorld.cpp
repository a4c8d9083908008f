/*
 * Assembles the gameplay scene's world in one pass: camera rig, sea, touch handling, building
 * overlays, swipe combo, clouds and screen effects. The parts are joined here by references: the
 * camera asks the tap controller whether it is held, and the island transition drives the camera
 * and the clouds. The overlay and effect managers are handed to the GM hub, and are built only
 * when a hub exists.
 */
#include "presentation/world/GameplayWorld.h"

#include "core/GM.h"
#include "core/WindowID.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "presentation/camera/CameraController.h"
#include "presentation/camera/CameraShake.h"
#include "presentation/camera/SwipeTrail.h"
#include "presentation/camera/TapController.h"
#include "presentation/island/IslandPalette.h"
#include "presentation/island/SeaBackground.h"
#include "presentation/island/UISwipeCombo.h"
#include "presentation/ui/UIOverlayManager.h"
#include "presentation/ui/effects/ScreenEffects.h"
#include "presentation/ui/effects/UIEffectManager.h"
#include "presentation/world/IslandTransitionView.h"
#include "presentation/world/UICloudCoveragePanel.h"

namespace {

constexpr float kStartZoomSize = 7.9f;
// The island's centre stands this far below the middle of the screen, so the part of the map between the
// prestige tracker and the menu holds every building's price label and claim bubble (scripts/islands.py
// places them within that band).
constexpr float kStartViewHeight = 0.85f;

// Returns the controller on the rig, not the camera. The camera is a child of the rig, so it
// follows the rig's movement while the shake component sits on the camera's own object.
CameraController& BuildCameraRig(engine::Scene& scene) {
    engine::SceneObject& rig = scene.CreateObject("Camera Rig");
    // Raising the rig by 0.85 is what lowers the island on the screen: a point at height 0 appears
    // 0.85 units below the middle of the view.
    rig.GetTransform().localPosition = {0, kStartViewHeight, 10};
    auto& controller = rig.AddComponent<CameraController>();
    // In the upgrade mode the focused panel stands over its building: the camera looks a little above it.
    controller.windowsToOffset = {WindowID::BuildingUpgrade};
    controller.viewOffset = {0, 1.6f, 0};
    engine::SceneObject& cameraObject = rig.CreateChild("Main Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = kStartZoomSize;
    camera.background = island_palette::kDeepSea;
    cameraObject.AddComponent<CameraShake>();
    return controller;
}

void BuildSwipeCombo(engine::SceneObject& interfaceRoot) {
    engine::SceneObject& panel = interfaceRoot.CreateChild("Swipe Combo");
    auto& rect = panel.AddComponent<engine::RectTransform>();
    // Both anchors are the middle of the top edge, so the panel keeps its 300 by 120 size on any
    // screen and its position is counted from that edge, 330 units down.
    rect.anchorMin = rect.anchorMax = {0.5f, 1};
    rect.sizeDelta = {300, 120};
    rect.SetAnchoredPosition({0, -330});
    auto& background = panel.AddComponent<engine::Image>();
    background.sprite = "overlays/combo_panel";
    // The panel is only a display; as a raycast target it would catch taps and swipes meant for
    // the island beneath it.
    background.raycastTarget = false;
    engine::SceneObject& label = panel.CreateChild("Label");
    label.AddComponent<engine::RectTransform>().StretchToParent();
    auto& text = label.AddComponent<engine::Text>();
    text.fontSize = 60;
    text.alignment = engine::TextAlign::Center;
    text.color = engine::Color::FromRgb(0xffffff);
    auto& combo = panel.AddComponent<UISwipeCombo>();
    combo.txtLabel = &text;
    combo.parent = &panel;
}

}  // namespace

void BuildGameplayWorld(engine::Scene& scene, engine::SceneObject& interfaceRoot) {
    CameraController& rig = BuildCameraRig(scene);
    scene.CreateObject("Sea").AddComponent<SeaBackground>();

    engine::SceneObject& fingers = scene.CreateObject("Tap Controller");
    auto& tap = fingers.AddComponent<TapController>();
    tap.swipeEffect = &fingers.AddComponent<SwipeTrail>();
    // The lambda holds a Ref and tests it on each call, so once the tap controller is gone the
    // answer is false and the camera is not left held.
    rig.panHeld = [tapRef = engine::Ref<TapController>(&tap)] { return tapRef && tapRef->HoldsCamera(); };

    engine::SceneObject& overlays = interfaceRoot.CreateChild("Building Overlays");
    overlays.AddComponent<engine::RectTransform>().StretchToParent();
    // The first sibling is drawn before the others, which keeps the overlays beneath the windows
    // already under the interface root.
    overlays.SetAsFirstSibling();
    // The build call stands inside the condition: without a hub the overlay layer stays an empty
    // stretched object.
    if (GM* hub = GM::Instance()) hub->uiOverlay = &UIOverlayManager::Build(overlays);
    BuildSwipeCombo(interfaceRoot);

    // Their own canvas above the interface, which hides while the islands change.
    engine::SceneObject& cloudCanvas = scene.CreateObject("Clouds");
    cloudCanvas.AddComponent<engine::Canvas>();
    auto& transition = scene.CreateObject("Island Transition").AddComponent<IslandTransitionView>();
    // The view can be wired after it is added, because on enabling it only subscribes; it reads
    // both references when an island event arrives.
    transition.cameraRig = &rig;
    transition.clouds = &UICloudCoveragePanel::Create(cloudCanvas);
    if (GM* hub = GM::Instance()) hub->uiEffects = &BuildScreenEffects(scene);
}
