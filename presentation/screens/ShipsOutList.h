#pragma once

#include <vector>

#include "activities/expeditions/Ship.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "presentation/ui/UITList.h"

class Expedition;
class MButton;
class UIIcon;
namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

// One ship out at sea: where it went, the time left on a bar that moves every frame, what it brings back,
// the two skips while it sails and the claim once it is back.
class UIShipOnExpeditionSlot : public UITSlot<Ship> {
public:
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::RectTransform> barFill;
    engine::Ref<engine::SceneObject> objComplete;
    std::vector<engine::Ref<UIIcon>> rewardIcons;
    engine::Ref<MButton> btnVideoSkip;
    engine::Ref<MButton> btnGemSkip;
    engine::Ref<MButton> btnClaim;

    void Set() override;
    void SkipForAd();
    void SkipForCurrency();
    void ClaimRewards();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Expedition* Run() const;
    void EverySecond();

    float secondsToEnd_ = 0;
    float progressTimer_ = 0;
    std::vector<engine::Subscription> subscriptions_;
};

// The ships out at sea, in fleet order, or the mark that none is.
class UIShipOnExpeditionList : public UITList<Ship, UIShipOnExpeditionSlot> {
public:
    engine::Ref<engine::SceneObject> objNoExpedition;
    float rowStep = 0;

protected:
    std::vector<Ship*> GetItems() override;
    void OnComplete() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Subscription> subscriptions_;
};
