/*
 * Turns the offer events into opening and closing this button's window, and passes a click to the
 * manager as a game id.
 */
#include "presentation/minigames/MiniGameFloatingButton.h"

#include "activities/minigames/MiniGamesManager.h"
#include "core/App.h"
#include "core/Events.h"
#include "engine/ui/Button.h"
#include "presentation/windows/WindowManager.h"

void MiniGameFloatingButton::Awake() {
    available_ = Events::OnMiniGameAvailable.Add([this](uint64_t offered) {
        if (offered == gameId && App::Windows) App::Windows->Open(id);
    });
    unavailable_ = Events::OnMiniGamesUnavailable.Add([this] {
        if (App::Windows && App::Windows->IsOpened(id)) App::Windows->Close(id, false);
    });
    if (auto* button = GetComponent<engine::Button>()) click_ = button->onClick.Add([this] { OnClick(); });
    // Starts hidden. The subscriptions are dropped only in OnDestroy, so a hidden button still
    // hears the offer that opens it.
    GameObject().SetActive(false);
}

void MiniGameFloatingButton::OnDestroy() {
    available_.Reset();
    unavailable_.Reset();
    click_.Reset();
}

void MiniGameFloatingButton::OnClick() {
    if (manager) manager->Play(gameId);
}
