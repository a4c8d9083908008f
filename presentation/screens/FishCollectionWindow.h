#pragma once

#include <vector>

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "presentation/windows/UIWindow.h"

struct FishCollectionEntry;
class MButton;
namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

// One fish of the collection: its picture (a dark shape until it is caught), its name and how often it was
// caught.
class UIFishSlot : public MonoBase {
public:
    engine::Ref<engine::Image> imgFish;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtCount;

    void Set(const FishCollectionEntry& entry);
};

// The fish collection window: every fish of the fishing game, caught or not yet, and the production bonus
// the kinds caught give.
class UIFishCollectionWindow : public UIWindow {
public:
    engine::Ref<engine::Text> txtKinds;
    engine::Ref<engine::Text> txtBonus;
    engine::Ref<engine::Text> txtRule;
    // The node that slides; the fish are its children.
    engine::Ref<engine::SceneObject> content;
    std::vector<engine::Ref<UIFishSlot>> slots;
    engine::Ref<MButton> btnClose;

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    UIFishSlot& AddSlot();

    engine::Subscription close_;
};

// The fish collection under the windows node, closed.
UIFishCollectionWindow& BuildFishCollectionWindow(engine::SceneObject& windows);
