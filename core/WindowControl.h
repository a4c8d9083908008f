#pragma once

#include <functional>
#include <vector>

#include "core/WindowID.h"

class UIWindow;

// What the rules ask of the windows: open and close them by id, know which are open, hide or show the whole
// interface. The interface's WindowManager is the one implementation; App::Windows is nullptr without it
// (headless tools, tests of the rules alone).
class WindowControl {
public:
    virtual ~WindowControl() = default;

    // True when the window was opened by this call.
    virtual bool Open(WindowID id) = 0;
    // mustClose closes the window even while its animation plays.
    virtual void Close(WindowID id, bool mustClose) = 0;
    virtual void Toggle(WindowID id) = 0;
    virtual void OpenWindows(const std::vector<WindowID>& ids) = 0;
    virtual void CloseWindows(const std::vector<WindowID>& ids) = 0;

    virtual std::vector<WindowID> GetOpenedWindows() const = 0;
    virtual bool IsOpened(WindowID id) const = 0;
    virtual bool IsAnyOpened(const std::vector<WindowID>& ids) const = 0;
    // The window's component, for the interface that fills it; nullptr when the scene has no such window.
    virtual UIWindow* Get(WindowID id) const = 0;

    // Opens a mini-game's start popup with the player's three choices: play, play boosted (none: the popup
    // offers no boost) and close. False, opening nothing, when the scene has no such popup.
    virtual bool OfferMiniGame(WindowID popup, std::function<void()> onPlayNormal,
                               std::function<void()> onPlayBoosted, std::function<void()> onClose) = 0;

    // While set, Open and Close do nothing.
    virtual bool BlockInteraction() const = 0;
    virtual void HideUI() = 0;
    virtual void ShowUI() = 0;
    // Hidden or shown at once, without the fade.
    virtual void EnableUI(bool enable) = 0;
};
