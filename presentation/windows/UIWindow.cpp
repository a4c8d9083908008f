/*
 * Gives windows their shared behaviour: while enabled a window listens for map taps, it plays a
 * sound as it comes and goes, and its open and close requests go by id to the window manager,
 * which does the actual showing and hiding.
 */
#include "presentation/windows/UIWindow.h"

#include "core/App.h"
#include "core/Events.h"
#include "engine/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/windows/WindowManager.h"

bool UIWindow::Interactable() const {
    const engine::CanvasGroup* group = CanvasGroup();
    return !group || group->interactable;
}

void UIWindow::SetInteractable(bool interactable) {
    engine::CanvasGroup* group = CanvasGroup();
    // A window without a group counts as interactable, so one is added the first time the flag
    // must be stored.
    if (!group) group = &GameObject().AddComponent<engine::CanvasGroup>();
    group->interactable = interactable;
}

void UIWindow::OnClickClose() {
    if (App::Windows) App::Windows->Close(id, false);
}

void UIWindow::OnClickOpen() {
    if (App::Windows) App::Windows->Open(id);
}

void UIWindow::OnEnable() {
    mapTapped_ = Events::OnMapTapped.Add([this](const engine::RaycastHit&) { OnMapTapped(); });
    PlayWindowSound("windowOpen");
}

void UIWindow::OnDisable() {
    mapTapped_.Reset();
    PlayWindowSound("windowClosed");
}

void UIWindow::OnMapTapped() {
    if (closeOnMapTapped) OnClickClose();
}

void UIWindow::PlayWindowSound(const char* entryName) const {
    // Widgets stay silent, and so does a window disabled while the audio is shutting down.
    if (type == WindowType::Widget || AudioManager::IsShuttingDown() || !App::Audio) return;
    App::Audio->Play(entryName);
}
