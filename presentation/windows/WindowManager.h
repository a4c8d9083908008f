#pragma once

#include <vector>

#include "core/MonoBase.h"
#include "core/WindowControl.h"
#include "core/WindowID.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "engine/routine/Routine.h"
#include "presentation/windows/UIWindow.h"
#include "presentation/windows/WindowType.h"

namespace engine {
class Canvas;
class CanvasGroup;
class SceneObject;
}  // namespace engine

// Owns every window of the main scene: opens and closes them by id, plays their animations, dims the
// scene behind popups and announces each change on the event bus. Reached as App::Windows.
class WindowManager : public MonoBase, public WindowControl {
public:
    // The node under which all windows live.
    engine::Ref<engine::SceneObject> parent;
    // Fade group of the whole interface.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // The main canvas, switched off and on to redraw everything when the interface comes back.
    engine::Ref<engine::Canvas> mainCanvas;
    // The shared dimming background behind popups; a button on it closes popups when tapped.
    engine::Ref<engine::SceneObject> popupBG;

    // True when the window was opened by this call.
    bool Open(WindowID id) override;
    // Opens the first window whose component is a T and returns it (also when the open was refused);
    // nullptr when no window is a T.
    template <class T>
    T* Open();
    // mustClose closes the window even while its animation plays.
    void Close(WindowID id, bool mustClose) override;
    void Toggle(WindowID id) override;
    // Closes an open window whatever the condition; opens a closed one only when the condition holds.
    void OpenOrClose(WindowID id, bool condition);
    void OpenWindows(const std::vector<WindowID>& ids) override;
    // Forced close of each.
    void CloseWindows(const std::vector<WindowID>& ids) override;

    // Ids of the open windows, oldest first.
    std::vector<WindowID> GetOpenedWindows() const override;
    bool IsOpened(WindowID id) const override;
    bool IsAnyTypeOpened(WindowType type) const;
    bool IsAnyOpened(const std::vector<WindowID>& ids) const override;
    // The registered window with this id, open or not; nullptr when there is none.
    UIWindow* Get(WindowID id) const override;
    bool OfferMiniGame(WindowID popup, std::function<void()> onPlayNormal,
                       std::function<void()> onPlayBoosted, std::function<void()> onClose) override;

    // While set, Open and Close do nothing.
    bool BlockInteraction() const override { return blockInteraction_; }

    // Fades the whole interface out and blocks window changes until ShowUI fades it back in.
    void HideUI() override;
    void ShowUI() override;
    // Switches the whole interface on or off; while it is off, windows neither open nor close.
    void EnableUI(bool enable) override;

    // The popup background's tap: closes the newest open popup whose closeOnPopupBGTapped is cleared.
    void CloseOpenedPopup();
    void OnPopupBGClicked() { CloseOpenedPopup(); }

    // The back action (a phone's back key, Escape): the newest open window that is not a widget closes as
    // its own close control would close it. Nothing happens while interaction is blocked, while that window
    // is still arriving, or when only widgets are open. True when an open window took the press.
    bool OnBackPressed();

    // Opens every window once, a frame each, and closes again those that were closed, so that each is built
    // and laid out before the player sees the game. Run once while the loading screen still covers it.
    engine::Routine Prewarm();

protected:
    void Awake() override;

private:
    void UpdatePopupBackground();

    std::vector<engine::Ref<UIWindow>> windows_;
    std::vector<engine::Ref<UIWindow>> openedWindows_;
    bool blockInteraction_ = false;
    engine::Subscription popupBGClick_;
    engine::Subscription back_;
};

template <class T>
T* WindowManager::Open() {
    for (const auto& window : windows_) {
        if (T* typed = dynamic_cast<T*>(window.Get())) {
            Open(typed->id);
            return typed;
        }
    }
    return nullptr;
}
