#pragma once

#include <string>
#include <vector>

#include "economy/research/Research.h"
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
namespace ui {
struct Place;
}

// One research of the panel: what it does, the level the next purchase reaches, its price with the materials
// it asks, and the buy button, usable only while the player can pay for all of it.
class UIResearchSlot : public UITSlot<Research> {
public:
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtDescription;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtMarker;
    engine::Ref<MButton> btnBuy;
    std::vector<engine::Ref<UIIcon>> materialIcons;

    void Set() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription buy_;
    engine::Subscription itemChanged_;
};

// The researches the player may buy now, those within reach first, cheapest first, at most five; rebuilt
// after every purchase.
class UIResearchList : public UITList<Research, UIResearchSlot> {
public:
    // Shown while no research is on offer.
    engine::Ref<engine::SceneObject> objEmpty;

protected:
    std::vector<Research*> GetItems() override;
    void OnComplete() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription researchComplete_;
};

// The research panel: the list of researches on offer and a button that closes it.
class UIResearchPanel : public UIWindow {
public:
    engine::Ref<UIResearchList> list;
    engine::Ref<MButton> btnClose;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription close_;
};

// The research panel under the windows node, closed.
UIResearchPanel& BuildResearchPanel(engine::SceneObject& windows);
