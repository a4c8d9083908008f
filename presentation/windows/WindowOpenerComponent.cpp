/*
 * Toggles one window from a button and relays that window's open and close events. The click only
 * asks the window manager; the component's own signals come from the global events, so they also
 * fire when something else opens or closes the window.
 */
#include "presentation/windows/WindowOpenerComponent.h"

#include "core/App.h"
#include "core/Events.h"
#include "engine/ui/Button.h"
#include "presentation/windows/WindowManager.h"

void WindowOpenerComponent::OnClick() {
    if (!App::Windows) return;
    if (App::Windows->IsOpened(windowID)) {
        App::Windows->Close(windowID, false);
    } else {
        App::Windows->Open(windowID);
    }
}

void WindowOpenerComponent::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        buttonClick_ = button->onClick.Add([this] { OnClick(); });
    }
    windowOpen_ = Events::OnWindowOpen.Add([this](WindowID id) {
        if (id == windowID) onWindowOpened.Raise();
    });
    windowClosed_ = Events::OnWindowClosed.Add([this](WindowID id) {
        if (id == windowID) onWindowClosed.Raise();
    });
}
