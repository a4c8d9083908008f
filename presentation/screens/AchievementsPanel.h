#pragma once

#include <string>
#include <vector>

#include "activities/achievements/AchievementListState.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "presentation/ui/UITList.h"
#include "presentation/windows/UIWindow.h"

class MButton;
class UIIcon;
namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

// One achievement: its picture, level and goal, the count towards the goal, the reward and the claim button
// once the goal is reached.
class UIAchievementSlot : public UITSlot<AchievementRow> {
public:
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtDescription;
    engine::Ref<UIIcon> rewardIcon;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::RectTransform> barFill;
    engine::Ref<MButton> btnClaim;

    void Set() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription claim_;
};

// Every achievement, the furthest along first; rebuilt whenever one counts past its threshold or is claimed.
class UIAchievementList : public UITList<AchievementRow, UIAchievementSlot> {
protected:
    std::vector<AchievementRow*> GetItems() override;
    void OnComplete() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<AchievementRow> rows_;
    engine::Subscription changed_;
};

// The achievements window: the list and a button that closes it.
class UIAchievementsPopup : public UIWindow {
public:
    engine::Ref<UIAchievementList> list;
    engine::Ref<MButton> btnClose;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription close_;
};

// The achievements window under the windows node, closed.
UIAchievementsPopup& BuildAchievementsPanel(engine::SceneObject& windows);
