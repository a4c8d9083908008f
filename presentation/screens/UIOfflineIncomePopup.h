#pragma once

#include <optional>
#include <vector>

#include "economy/offline/OfflineIncomePopupState.h"
#include "engine/Object.h"
#include "presentation/windows/UIWindow.h"

class MButton;
namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The welcome-back popup: what the island made while the player was away, and below it what each building
// made, collected as it is or tripled for a video.
class UIOfflineIncomePopup : public UIWindow {
public:
    engine::Ref<engine::Text> txtHeader;
    engine::Ref<engine::Text> txtDescription;
    engine::Ref<engine::Text> txtAmount;
    engine::Ref<MButton> btnCollect;
    engine::Ref<MButton> btnBoost;
    // "While you were away": one row per building, each a name and an amount, the unused rows hidden.
    engine::Ref<engine::SceneObject> buildingsHeading;
    struct BuildingRow {
        engine::Ref<engine::SceneObject> row;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> amount;
    };
    std::vector<BuildingRow> buildingRows;

    void OnClickClose() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void ShowState();
    void ShowBuildings();

    std::optional<OfflineIncomePopupState> state_;
    int drawnRefreshes_ = -1;
    engine::Subscription collect_;
    engine::Subscription boost_;
};

// The popup under the windows node, closed.
UIOfflineIncomePopup& BuildOfflineIncomePopup(engine::SceneObject& windows);
