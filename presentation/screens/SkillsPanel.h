#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "engine/Signal.h"
#include "presentation/windows/UIWindow.h"

class MButton;
namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

// One skill of a tree: a tile that is grey while out of reach, green while a point can unlock it and blue
// once unlocked. A tap opens the skill popup for it.
struct UISkillIcon {
    engine::Ref<engine::SceneObject> root;
    engine::Ref<engine::Image> imgBG;
    // The skill's picture, greyed while the skill is out of reach.
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Button> button;
    // The line up to the next skill of the tree, shown while this one is unlocked.
    engine::Ref<engine::SceneObject> lineToNext;
    uint64_t skillId = 0;
};

// One of the three skill trees: its heading and its skills from the first to the last.
struct UISkillList {
    engine::Ref<engine::Text> txtTitle;
    std::vector<UISkillIcon> icons;
};

// The skills panel: the unspent points and the three trees, redrawn whenever a point is added or spent.
class UISkillsPanel : public UIWindow {
public:
    engine::Ref<engine::Text> txtPoints;
    std::array<UISkillList, 3> trees;
    engine::Ref<MButton> btnClose;

    void Redraw();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Subscription> subscriptions_;
};

// The popup of one skill: what it does, and the unlock button while it is locked, usable while a point and
// the skill before it allow it.
class UISkillPopup : public UIWindow {
public:
    // The skill the popup shows; the panel sets it before it opens the popup.
    static inline uint64_t subjectId = 0;

    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtDescription;
    engine::Ref<MButton> btnUnlock;
    engine::Ref<MButton> btnClose;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Subscription> subscriptions_;
};

// The skills panel and the skill popup under the windows node, closed.
UISkillsPanel& BuildSkillsPanel(engine::SceneObject& windows);
UISkillPopup& BuildSkillPopup(engine::SceneObject& windows);
