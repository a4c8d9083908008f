/*
 * Keeps the actions of a start popup and runs them around closing the window: the popup closes
 * first, then the chosen play action starts.
 */
#include "presentation/minigames/UIMiniGamePopup.h"

#include "core/Log.h"
#include "services/ads/RewardedVideo.h"

void UIMiniGamePopup::Set(std::function<void()> onPlayNormal, std::function<void()> onPlayBoosted,
                          std::function<void()> onClose) {
    onPlayNormal_ = std::move(onPlayNormal);
    onPlayBoosted_ = std::move(onPlayBoosted);
    onClose_ = std::move(onClose);
}

void UIMiniGamePopup::OnClickClose() {
    UIWindow::OnClickClose();
    if (auto close = onClose_) close();
}

void UIMiniGamePopup::PlayNormal() {
    // Copied before closing, because the close action is outside code that may call Set and
    // replace the stored one.
    auto play = onPlayNormal_;
    OnClickClose();
    if (play) play();
}

void UIMiniGamePopup::PlayBoosted() {
    RewardedVideo* videos = RewardedVideo::Current();
    if (!videos || !onPlayBoosted_) {
        Log::Wrn("[MiniGames] No rewarded video can be shown for '" + placement + "'; the popup stays open");
        return;
    }
    videos->Show(
        placement,
        [popup = engine::Ref<UIMiniGamePopup>(this), play = onPlayBoosted_] {
            // The popup may be gone when the video ends, so it is checked through the reference;
            // the play action is the lambda's own copy and runs either way.
            if (popup) popup->OnClickClose();
            play();
        },
        nullptr);
}
