#pragma once

#include <functional>

#include "core/App.h"
#include "core/Player.h"
#include "engine/Scene.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/windows/WindowManager.h"
#include "tests/presentation/UiCanvasTest.h"
#include "tests/support/ShippedContentTest.h"

// A screen of the shipped game under a running window manager, for a new player; the test builds its screen
// into `windows`, starts the manager, which takes the windows it finds there, and opens the screen by id.
class ScreenPanelTest : public UiCanvasTest<ShippedContentTest> {
protected:
    ScreenPanelTest() : windows(ui::Stretch(canvas, "Windows")) {}
    ~ScreenPanelTest() override { App::Windows = nullptr; }

    void StartWindowManager() {
        auto& managerObject = engine::SceneManager::CreateObject("WindowManager");
        managerObject.SetActive(false);
        manager = &managerObject.AddComponent<WindowManager>();
        manager->parent = &windows;
        managerObject.SetActive(true);
        App::Windows = manager;
    }

    void Open(WindowID id) {
        manager->Open(id);
        StepSeconds(1);
    }
    double Held(uint64_t item) const { return player->inventory.GetAmount(item); }

    engine::SceneObject& windows;
    WindowManager* manager = nullptr;
};
