#pragma once

#include <string>
#include <vector>

#include "core/App.h"
#include "core/Events.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/windows/UIWindow.h"
#include "presentation/windows/WindowManager.h"
#include "tests/support/HeadlessEngine.h"

// A small interface for window tests: the manager under an application object, and a canvas whose windows
// node holds the popup background and the windows each test adds before it starts the manager. Every window
// event is written down in `events`.
class WindowSceneTest : public HeadlessEngineTest {
protected:
    WindowSceneTest() {
        canvas = &engine::SceneManager::CreateObject("Canvas");
        mainCanvas = &canvas->AddComponent<engine::Canvas>();
        uiGroup = &canvas->AddComponent<engine::CanvasGroup>();
        windowsRoot = &canvas->CreateChild("Windows");
        popupBG = &windowsRoot->CreateChild("PopupBG");
        popupBG->SetActive(false);
        managerObject = &engine::SceneManager::CreateObject("App").CreateChild("WindowManager");
        managerObject->SetActive(false);
        openEvents = Events::OnWindowOpen.Add([this](WindowID id) { events.push_back(Opened(id)); });
        closedEvents = Events::OnWindowClosed.Add([this](WindowID id) { events.push_back(Closed(id)); });
    }

    ~WindowSceneTest() override { App::Windows = nullptr; }

    // A window under the windows node, closed unless startOpen.
    template <class T = UIWindow>
    T& AddWindow(WindowID id, WindowType type, bool startOpen = false) {
        auto& object = windowsRoot->CreateChild("Window " + std::to_string(static_cast<int>(id)));
        object.SetActive(startOpen);
        T& window = object.AddComponent<T>();
        window.id = id;
        window.type = type;
        return window;
    }

    // Creates the manager, which collects the windows added so far.
    WindowManager& StartManager() {
        manager = &managerObject->AddComponent<WindowManager>();
        manager->parent = windowsRoot;
        manager->canvasGroup = uiGroup;
        manager->mainCanvas = mainCanvas;
        manager->popupBG = popupBG;
        managerObject->SetActive(true);
        App::Windows = manager;
        return *manager;
    }

    static std::string Opened(WindowID id) { return "opened " + std::to_string(static_cast<int>(id)); }
    static std::string Closed(WindowID id) { return "closed " + std::to_string(static_cast<int>(id)); }
    static bool IsShown(const UIWindow& window) { return window.GameObject().ActiveSelf(); }
    static int Order(const engine::SceneObject& object) { return object.SiblingIndex(); }
    static int Order(const UIWindow& window) { return window.GameObject().SiblingIndex(); }

    engine::SceneObject* canvas = nullptr;
    engine::Canvas* mainCanvas = nullptr;
    engine::CanvasGroup* uiGroup = nullptr;
    engine::SceneObject* windowsRoot = nullptr;
    engine::SceneObject* popupBG = nullptr;
    engine::SceneObject* managerObject = nullptr;
    WindowManager* manager = nullptr;
    std::vector<std::string> events;
    engine::Subscription openEvents;
    engine::Subscription closedEvents;
};
