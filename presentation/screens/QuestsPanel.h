#pragma once

#include "activities/quests/QuestListState.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "presentation/ui/UITList.h"
#include "presentation/windows/UIWindow.h"

class MButton;
class UIIcon;
namespace engine {
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

// One daily quest: what to do, how far the player got, its reward and the claim button once it is reached.
class UIQuestSlot : public UITSlot<QuestRow> {
public:
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::RectTransform> barFill;
    engine::Ref<UIIcon> rewardIcon;
    engine::Ref<MButton> btnClaim;
    engine::Ref<engine::SceneObject> objDone;

    void Set() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription claim_;
};

// The day's quests, those to claim first, then those in progress by how far they got, the claimed ones last.
class UIQuestsList : public UITList<QuestRow, UIQuestSlot> {
public:
    // The rows the list shows; the window fills them before each build.
    QuestPopupState state;

protected:
    std::vector<QuestRow*> GetItems() override;
    void OnComplete() override;
};

// The daily quests window: the list, the main reward for claiming every quest of the day, and the time
// until the quests start over.
class UIQuestPopup : public UIWindow {
public:
    engine::Ref<UIQuestsList> list;
    engine::Ref<engine::Text> txtCompleted;
    engine::Ref<engine::Text> txtTimer;
    engine::Ref<engine::RectTransform> mainBarFill;
    engine::Ref<UIIcon> mainRewardIcon;
    engine::Ref<MButton> btnClaimMain;
    engine::Ref<MButton> btnClose;
    // Leads to the lifetime achievements.
    engine::Ref<MButton> btnAchievements;

    void Redraw();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowTimer();

    std::vector<engine::Subscription> subscriptions_;
};

// The quests window under the windows node, closed.
UIQuestPopup& BuildQuestsPanel(engine::SceneObject& windows);
