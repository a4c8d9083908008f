#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/Signal.h"
#include "presentation/windows/UIWindow.h"

class MButton;
class UIExpeditionList;
class UIShipOnExpeditionList;
namespace engine {
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

// The expeditions window: the dock's level, experience and free crew above the expeditions that can be
// started and the ships out at sea.
class UIDockComponent : public UIWindow {
public:
    static constexpr float kBarSeconds = 0.5f;

    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtCrew;
    engine::Ref<engine::Text> txtExperience;
    engine::Ref<engine::RectTransform> barFill;
    engine::Ref<UIExpeditionList> list;
    engine::Ref<UIShipOnExpeditionList> shipsOut;
    engine::Ref<MButton> btnClose;

    // The texts at once; the bar tweens to the dock's progress unless `jump`.
    void Redraw(bool jump = false);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Subscription> subscriptions_;
};

// The expeditions window under the windows node, closed, with the ship list it opens.
UIDockComponent& BuildDockPanel(engine::SceneObject& windows);
