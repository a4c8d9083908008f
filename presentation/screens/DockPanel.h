#pragma once

#include <vector>

#include "activities/expeditions/Expedition.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "presentation/ui/UITList.h"
#include "presentation/windows/UIWindow.h"

class MButton;
namespace engine {
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

// One expedition: its name and time, and the one thing the player can do with it now: send the fastest ship
// in port, skip the rest of the run for gems, or claim what the ship brought back.
class UIExpeditionSlot : public UITSlot<Expedition> {
public:
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<MButton> btnAction;

    void Set() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Act();

    engine::Subscription action_;
};

// Every expedition of the day, shortest first; rebuilt whenever one starts, ends, is skipped or claimed.
class UIExpeditionList : public UITList<Expedition, UIExpeditionSlot> {
protected:
    std::vector<Expedition*> GetItems() override;
    void OnComplete() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Subscription> subscriptions_;
};

// The expeditions window: the dock's level, experience and crew above the expeditions.
class UIDockComponent : public UIWindow {
public:
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtCrew;
    engine::Ref<engine::Text> txtExperience;
    engine::Ref<engine::RectTransform> barFill;
    engine::Ref<UIExpeditionList> list;
    engine::Ref<MButton> btnClose;

    void Redraw();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Subscription> subscriptions_;
};

// The expeditions window under the windows node, closed.
UIDockComponent& BuildDockPanel(engine::SceneObject& windows);
