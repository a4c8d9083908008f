#pragma once

#include <optional>

#include "economy/offline/OfflineIncomePopupState.h"
#include "engine/Object.h"
#include "presentation/windows/UIWindow.h"

class MButton;
namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The welcome-back popup: what the island made while the player was away, collected as it is or tripled
// for a video.
class UIOfflineIncomePopup : public UIWindow {
public:
    engine::Ref<engine::Text> txtHeader;
    engine::Ref<engine::Text> txtDescription;
    engine::Ref<engine::Text> txtAmount;
    engine::Ref<MButton> btnCollect;
    engine::Ref<MButton> btnBoost;

    void OnClickClose() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void ShowState();

    std::optional<OfflineIncomePopupState> state_;
    int drawnRefreshes_ = -1;
    engine::Subscription collect_;
    engine::Subscription boost_;
};

// The popup under the windows node, closed.
UIOfflineIncomePopup& BuildOfflineIncomePopup(engine::SceneObject& windows);
