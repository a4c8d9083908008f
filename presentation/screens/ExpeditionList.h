#pragma once

#include <vector>

#include "activities/expeditions/Expedition.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "presentation/ui/UITList.h"

class MButton;
class UIIcon;
namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

// One expedition that can be started: its picture, name, base time and what it brings back. Choosing it
// opens the ship list for it.
class UIExpeditionSlot : public UITSlot<Expedition> {
public:
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtTime;
    std::vector<engine::Ref<UIIcon>> rewardIcons;
    engine::Ref<MButton> btnSelect;

    void Set() override;
    void OnClickSelect();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription select_;
};

// The expeditions that can be started today, shortest first; once all of them are done, the paid reset with
// the time until the day renews them.
class UIExpeditionList : public UITList<Expedition, UIExpeditionSlot> {
public:
    engine::Ref<engine::SceneObject> objResetGroup;
    engine::Ref<MButton> btnReset;
    engine::Ref<engine::Text> txtResetTimer;
    // Shown while nothing can be started and the reset is not offered: every expedition is under way.
    engine::Ref<engine::SceneObject> objAllUnderWay;
    float rowStep = 0;

    void OnClickReset();

protected:
    std::vector<Expedition*> GetItems() override;
    void OnComplete() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowResetTimer();

    std::vector<engine::Subscription> subscriptions_;
};
