#pragma once

#include <vector>

#include "activities/expeditions/Ship.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "presentation/ui/UITList.h"
#include "presentation/windows/UIWindow.h"

class MButton;
class UIAnimSequence;
namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

// One ship in port for the chosen expedition: its speed, crew and run time with the time it saves. A ship
// the free crew can't sail is greyed out with the reason.
class UIShipSlot : public UITSlot<Ship> {
public:
    engine::Ref<engine::Image> imgBg;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtDescription;
    engine::Ref<engine::Text> txtReason;
    engine::Ref<MButton> btnSelect;
    // Started each time the row becomes visible.
    engine::Ref<UIAnimSequence> showSequence;

    void Set() override;
    void OnClickSelect();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription select_;
};

// The ships in port for the selected expedition, quickest first.
class UIShipList : public UITList<Ship, UIShipSlot> {
public:
    float rowStep = 0;

protected:
    std::vector<Ship*> GetItems() override;
    void OnComplete() override;
};

// The window where the player picks the ship that sails on the chosen expedition.
class UIShipListPopup : public UIWindow {
public:
    engine::Ref<engine::Text> txtExpedition;
    engine::Ref<UIShipList> list;
    engine::Ref<MButton> btnClose;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription close_;
};

// The ship list under the windows node, closed.
UIShipListPopup& BuildShipListPopup(engine::SceneObject& windows);
