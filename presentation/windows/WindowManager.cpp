/*
 * Opens and closes the interface's windows by id, keeping the open ones in the order they were
 * opened. Awake fills windows_ from the scene and openedWindows_ with those already active; Open
 * appends to that list and Close erases from it, and the popup background, the back press and the
 * lookups of open windows read it. Input to a window is off while its tween plays in and after it
 * is told to close. HideUI and EnableUI(false) set blockInteraction_, which makes Open, Close and
 * back presses do nothing until the interface returns.
 */
#include "presentation/windows/WindowManager.h"

#include <algorithm>

#include "core/Events.h"
#include "engine/SceneObject.h"
#include "engine/input/Gestures.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/minigames/UIMiniGamePopup.h"
#include "presentation/windows/WindowTween.h"

namespace {

constexpr float kInterfaceFadeSeconds = 0.3f;

bool IsAnimating(const UIWindow& window) {
    const WindowTween* tween = window.Tween.Get();
    return tween && tween->IsPlaying();
}

}  // namespace

void WindowManager::Awake() {
    back_ = engine::Gestures::OnBack([this] { return OnBackPressed(); });
    if (popupBG) {
        if (auto* button = popupBG->GetComponent<engine::Button>()) {
            popupBGClick_ = button->onClick.Add([this] { OnPopupBGClicked(); });
        }
    }
    if (!parent) return;
    std::vector<UIWindow*> found;
    parent->GetComponentsInChildren(found, true);
    for (UIWindow* window : found) {
        windows_.emplace_back(window);
        if (window->GameObject().ActiveSelf()) openedWindows_.emplace_back(window);
    }
}

bool WindowManager::Open(WindowID id) {
    if (blockInteraction_) return false;
    UIWindow* window = Get(id);
    // A closing window has left the open list but its tween still runs, so the animation check is
    // what refuses to reopen it until it is gone.
    if (!window || IsOpened(id) || IsAnimating(*window)) return false;

    // The windows it replaces go first: closing the last popup takes the dimmed background away with it.
    const std::vector<WindowID> opened = GetOpenedWindows();
    // Close erases from openedWindows_, so the loop runs over the copied ids, newest first. It is
    // forced, since one of them may still be animating.
    const std::vector<WindowID>& required = window->requiresClosed;
    std::for_each(opened.rbegin(), opened.rend(), [this, &required](WindowID openId) {
        if (std::find(required.begin(), required.end(), openId) != required.end()) Close(openId, true);
    });

    if (window->type == WindowType::Popup && popupBG) {
        // Background last, then window last: the popup ends up directly above the dimming, and
        // popups opened earlier fall beneath it.
        popupBG->SetActive(true);
        popupBG->SetAsLastSibling();
        window->GameObject().SetAsLastSibling();
    }

    window->GameObject().SetActive(true);
    window->SetInteractable(false);
    if (WindowTween* tween = window->Tween.Get()) {
        tween->PlayIn([target = engine::Ref<UIWindow>(window)] {
            if (target) target->SetInteractable(true);
        });
    } else {
        window->SetInteractable(true);
    }

    openedWindows_.emplace_back(window);
    Events::OnWindowOpen.Raise(id);
    return true;
}

void WindowManager::Close(WindowID id, bool mustClose) {
    if (blockInteraction_) return;
    UIWindow* window = Get(id);
    if (!window) return;

    window->SetInteractable(false);
    // An ordinary close gives way to a running animation; a forced one goes ahead and starts
    // PlayOut regardless.
    if (IsAnimating(*window) && !mustClose) return;

    if (WindowTween* tween = window->Tween.Get()) {
        tween->PlayOut([target = engine::Ref<UIWindow>(window)] {
            if (target) target->GameObject().SetActive(false);
        });
    } else {
        window->GameObject().SetActive(false);
    }

    // The window counts as closed from here, though with a tween its object stays active until
    // that ends. The list must shrink before UpdatePopupBackground looks for remaining popups.
    std::erase_if(openedWindows_, [window](const auto& open) { return open.Get() == window; });
    Events::OnWindowClosed.Raise(id);
    UpdatePopupBackground();
}

void WindowManager::Toggle(WindowID id) {
    if (IsOpened(id)) {
        Close(id, false);
    } else {
        Open(id);
    }
}

// The condition guards only the opening; an open window is closed whatever it says.
void WindowManager::OpenOrClose(WindowID id, bool condition) {
    if (IsOpened(id)) {
        Close(id, false);
    } else if (condition) {
        Open(id);
    }
}

void WindowManager::OpenWindows(const std::vector<WindowID>& ids) {
    for (WindowID id : ids) Open(id);
}

void WindowManager::CloseWindows(const std::vector<WindowID>& ids) {
    for (WindowID id : ids) Close(id, true);
}

std::vector<WindowID> WindowManager::GetOpenedWindows() const {
    std::vector<WindowID> ids;
    for (const auto& window : openedWindows_) {
        if (window) ids.push_back(window->id);
    }
    return ids;
}

bool WindowManager::IsOpened(WindowID id) const {
    return std::any_of(openedWindows_.begin(), openedWindows_.end(),
                       [id](const auto& window) { return window && window->id == id; });
}

bool WindowManager::IsAnyTypeOpened(WindowType type) const {
    return std::any_of(openedWindows_.begin(), openedWindows_.end(),
                       [type](const auto& window) { return window && window->type == type; });
}

bool WindowManager::IsAnyOpened(const std::vector<WindowID>& ids) const {
    return std::any_of(ids.begin(), ids.end(), [this](WindowID id) { return IsOpened(id); });
}

UIWindow* WindowManager::Get(WindowID id) const {
    auto found = std::find_if(windows_.begin(), windows_.end(),
                              [id](const auto& window) { return window && window->id == id; });
    return found == windows_.end() ? nullptr : found->Get();
}

bool WindowManager::OfferMiniGame(WindowID popup, std::function<void()> onPlayNormal,
                                  std::function<void()> onPlayBoosted, std::function<void()> onClose) {
    // An unknown id gives null, and casting null gives null, so the check below covers both that
    // and a window of another kind.
    auto* offer = dynamic_cast<UIMiniGamePopup*>(Get(popup));
    if (!offer) return false;
    Open(offer->id);
    offer->Set(std::move(onPlayNormal), std::move(onPlayBoosted), std::move(onClose));
    return true;
}

void WindowManager::CloseOpenedPopup() {
    const auto newest = std::find_if(openedWindows_.rbegin(), openedWindows_.rend(), [](const auto& window) {
        return window && window->type == WindowType::Popup && !window->closeOnPopupBGTapped;
    });
    // Goes through the window's own OnClickClose, so a popup that overrides it can do its work
    // before closing.
    if (newest != openedWindows_.rend()) (*newest)->OnClickClose();
}

// True whenever a window other than a widget is open and requests are not blocked, even if its
// controls are still asleep and nothing gets closed.
bool WindowManager::OnBackPressed() {
    if (blockInteraction_) return false;
    const auto topmost = std::find_if(openedWindows_.rbegin(), openedWindows_.rend(), [](const auto& window) {
        return window && window->type != WindowType::Widget;
    });
    if (topmost == openedWindows_.rend()) return false;
    UIWindow* top = topmost->Get();
    // Its controls wake when its opening animation ends; until then a back press is as early as a tap.
    if (top->Interactable()) top->OnClickClose();
    return true;
}

// Leaves the dimming up while a popup remains and lifts the oldest above it. With A opened, then
// B, the sibling order is A, background, B; closing B puts A last, in front of the background
// again.
void WindowManager::UpdatePopupBackground() {
    if (!popupBG || !popupBG->ActiveSelf()) return;
    auto oldestPopup = std::find_if(openedWindows_.begin(), openedWindows_.end(), [](const auto& window) {
        return window && window->type == WindowType::Popup;
    });
    if (oldestPopup == openedWindows_.end()) {
        popupBG->SetActive(false);
    } else {
        (*oldestPopup)->GameObject().SetAsLastSibling();
    }
}

void WindowManager::HideUI() {
    blockInteraction_ = true;
    if (!canvasGroup) return;
    // A fade still running the other way would fight over the alpha, so it is stopped first.
    engine::tween::KillTweensOf(*canvasGroup);
    engine::tween::Fade(*canvasGroup, 0, kInterfaceFadeSeconds);
}

void WindowManager::ShowUI() {
    blockInteraction_ = false;
    if (mainCanvas) {
        mainCanvas->SetEnabled(false);
        mainCanvas->SetEnabled(true);
    }
    if (!canvasGroup) return;
    engine::tween::KillTweensOf(*canvasGroup);
    engine::tween::Fade(*canvasGroup, 1, kInterfaceFadeSeconds);
}

void WindowManager::EnableUI(bool enable) {
    blockInteraction_ = !enable;
    if (canvasGroup) canvasGroup->Owner().SetActive(enable);
}

engine::Routine WindowManager::Prewarm() {
    // Copied because the loop suspends between windows and the member could change meanwhile.
    const std::vector<engine::Ref<UIWindow>> windows = windows_;
    const std::vector<WindowID> openBefore = GetOpenedWindows();
    const auto wasOpen = [&openBefore](WindowID id) {
        return std::find(openBefore.begin(), openBefore.end(), id) != openBefore.end();
    };
    for (const auto& window : windows) {
        if (!window) continue;
        const WindowID id = window->id;
        const bool wasActive = window->GameObject().ActiveSelf();
        Open(id);
        co_await engine::NextFrame{};
        // Forced, because the opening tween may still be playing after one frame and an ordinary
        // close would be turned away.
        if (!wasActive) Close(id, true);
    }
    // A window may open another as it opens (the upgrade mode opens the buildings' panels): whatever is open
    // now that was not before goes.
    for (const WindowID id : GetOpenedWindows()) {
        if (!wasOpen(id)) Close(id, true);
    }
}
