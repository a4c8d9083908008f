#pragma once

#include <vector>

#include "core/MonoBase.h"
#include "core/WindowID.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "presentation/windows/WindowType.h"

class WindowTween;

// A screen element shown and hidden as a unit (panel, popup or widget), always through the window manager.
class UIWindow : public MonoBase {
public:
    WindowType type = WindowType::Panel;
    WindowID id = WindowID::Upgrades;
    // While active, a tap on the map closes the window.
    bool closeOnMapTapped = false;
    // A tap on the popup background closes the newest open popup that has this flag cleared.
    bool closeOnPopupBGTapped = true;
    engine::Ref<WindowTween> Tween;
    // Windows closed (forced) when this one opens.
    std::vector<WindowID> requiresClosed;

    // Whether the window's controls take input: the interactable flag of its fade group.
    bool Interactable() const;
    void SetInteractable(bool interactable);

    // Buttons inside the window are bound to these. Popups that need to do their own work first override
    // OnClickClose.
    virtual void OnClickClose();
    void OnClickOpen();

protected:
    // Subclasses that override these call the base version first.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMapTapped();
    void PlayWindowSound(const char* entryName) const;

    engine::Subscription mapTapped_;
};
