/*
 * Builds the first island in a live scene for the presentation tests and gives them fingers to
 * play it with. The constructor sets up the canvas, the window manager and the input manager, then
 * loads the island's scene and runs one frame, so a test starts with its buildings in place.
 * Lookups go by config id through the global building list, and ScreenOf and CenterOf turn what
 * they find into screen points. Tap and Swipe feed such points to the input queue and step frames,
 * because input is acted on as frames run.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/App.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/InputManager.h"
#include "core/Player.h"
#include "economy/generators/GeneratorComponent.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "presentation/buildings/BuildingComponent.h"
#include "presentation/buildings/BuildingElement.h"
#include "presentation/buildings/UIBuildingBuy.h"
#include "presentation/buildings/UIBuildingUpgrade.h"
#include "presentation/buildings/UIClaimGenerator.h"
#include "presentation/camera/CameraController.h"
#include "presentation/windows/UIWindow.h"
#include "presentation/windows/WindowManager.h"
#include "presentation/world/GameplayWorld.h"
#include "presentation/world/IslandScenes.h"
#include "presentation/world/WorldManager.h"
#include "tests/support/ShippedContentTest.h"

// The first island of the shipped game under the gameplay scene's camera, fingers and interface, with a new
// player's 25 coins; scripted fingers go through the same input queue as the window's mouse and touch.
class BuildingIslandTest : public ShippedContentTest {
protected:
    static constexpr uint64_t kFishingHut = 638400000000003001;
    static constexpr uint64_t kCoconutGrove = 638400000000003002;
    static constexpr uint64_t kCoins = 638400000000002001;
    static constexpr uint64_t kGems = 638400000000002002;

    BuildingIslandTest() {
        auto& ui = engine::SceneManager::CreateObject("UI");
        ui.AddComponent<engine::Canvas>();
        auto& group = ui.AddComponent<engine::CanvasGroup>();
        auto& windows = ui.CreateChild("Windows");
        auto& popupBackground = windows.CreateChild("PopupBackground");
        popupBackground.SetActive(false);
        // Two closed panels stand in for the window prefabs. Both start inactive, so nothing is
        // open when a test begins.
        for (WindowID id : {WindowID::BuildingUpgrade, WindowID::Upgrades}) {
            auto& object = windows.CreateChild("Window " + std::to_string(static_cast<int>(id)));
            object.SetActive(false);
            auto& window = object.AddComponent<UIWindow>();
            window.id = id;
            window.type = WindowType::Panel;
        }
        auto& managerObject = engine::SceneManager::CreateObject("WindowManager");
        // The object stays inactive until the manager's parent, canvas group, canvas and popup
        // background are filled in, so the component is switched on only with all of its
        // references set.
        managerObject.SetActive(false);
        manager = &managerObject.AddComponent<WindowManager>();
        manager->parent = &windows;
        manager->canvasGroup = &group;
        manager->mainCanvas = ui.GetComponent<engine::Canvas>();
        manager->popupBG = &popupBackground;
        managerObject.SetActive(true);
        // Set before the world is built and the island loaded, so that code running during either
        // already finds the window manager.
        App::Windows = manager;
        engine::SceneManager::CreateObject("InputManager").AddComponent<InputManager>();
        BuildGameplayWorld(*engine::SceneManager::Active(), ui);
        RegisterIslandScenes();
        engine::SceneManager::Load(WorldManager::GetLevelSceneName(1));
        Step();
    }

    ~BuildingIslandTest() override {
        // The window manager pointer and the swipe multiplier are globals that outlive the
        // fixture. Left alone, the next test would start with a dangling pointer or with a combo's
        // multiplier.
        App::Windows = nullptr;
        GM::SwipeMultiplier = 1;
    }

    // Buildings without a config are skipped. An unknown id fails the test but still returns the
    // first building, as a reference has to refer to something, so the list must not be empty.
    static BuildingComponent& Building(uint64_t id) {
        for (BuildingComponent* building : GM::Buildings().list) {
            if (building->Config() && building->Config()->id == id) return *building;
        }
        ADD_FAILURE() << "no building " << id << " on the island";
        return *GM::Buildings().list.front();
    }

    // The middle of the building's model on the screen.
    static engine::Vec2 ScreenOf(uint64_t id) {
        const engine::Vec3 foot = Building(id).GetTransform().WorldPosition();
        return engine::Camera::Main()->WorldToScreen(foot + engine::Vec3{0, 0.7f, 0});
    }

    // The overlay's owner must carry a RectTransform, as the result is used without a null check.
    static engine::Vec2 CenterOf(const engine::Component& overlay) {
        return overlay.Owner().GetComponent<engine::RectTransform>()->ScreenRect().Center();
    }

    // A frame runs between press and release, so the two reach the game in separate frames, as
    // with a real finger.
    void Tap(engine::Vec2 point) {
        engine::Input::FingerDown(0, point);
        Step();
        engine::Input::FingerUp(0, point);
        Step();
    }

    // The finger goes down at the first point, moves through the others a frame each, and is lifted.
    void Swipe(const std::vector<engine::Vec2>& path) {
        engine::Input::FingerDown(0, path.front());
        Step();
        for (std::size_t i = 1; i < path.size(); ++i) {
            engine::Input::FingerMove(0, path[i]);
            Step();
        }
        engine::Input::FingerUp(0, path.back());
        Step();
    }

    // Bought outright, with whole cycles waiting in its store.
    GeneratorComponent& BuiltWithProduction(uint64_t id, double seconds) {
        player->generators.Buy(id, true);
        Step();
        GeneratorComponent& production = *Building(id).generatorComponent;
        production.SkipTime(seconds);
        return production;
    }

    double Coins() const { return player->inventory.GetAmount(kCoins); }

    WindowManager* manager = nullptr;
};
