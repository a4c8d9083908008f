#pragma once

#include <functional>
#include <string>

#include "presentation/windows/UIWindow.h"

// The start popup of a mini-game: a normal play button, a boosted play button behind a rewarded video, and
// a close button. Whichever way it closes, its close action runs first, so a start always follows a cancel.
class UIMiniGamePopup : public UIWindow {
public:
    // The rewarded-video placement of boosted play; a popup without boosted play leaves it empty.
    std::string placement;

    void Set(std::function<void()> onPlayNormal, std::function<void()> onPlayBoosted,
             std::function<void()> onClose);

    void OnClickClose() override;
    void PlayNormal();
    // Shows a rewarded video; only a video watched to the end closes the popup and starts boosted play.
    void PlayBoosted();

private:
    std::function<void()> onPlayNormal_;
    std::function<void()> onPlayBoosted_;
    std::function<void()> onClose_;
};
