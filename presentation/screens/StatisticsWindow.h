#pragma once

#include <vector>

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "presentation/windows/UIWindow.h"

struct StatisticsLine;
class MButton;
namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// One line of the statistics window: what is counted and its two figures.
class UIStatisticsRow : public MonoBase {
public:
    engine::Ref<engine::Text> txtCaption;
    engine::Ref<engine::Text> txtSinceStart;
    engine::Ref<engine::Text> txtOnThisIsland;

    void Set(const StatisticsLine& line);
};

// The statistics window: what the player has done since the first start and on this island, one line a
// figure, in a list that slides when it is longer than the window, and the way to the fish collection.
class UIStatisticsWindow : public UIWindow {
public:
    // The node that slides; the rows are its children, one per line.
    engine::Ref<engine::SceneObject> content;
    std::vector<engine::Ref<UIStatisticsRow>> rows;
    engine::Ref<MButton> btnFishCollection;
    engine::Ref<MButton> btnClose;

    // Shows the figures as they are now.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    UIStatisticsRow& AddRow();

    engine::Subscription close_;
    engine::Subscription fishCollection_;
    engine::Subscription everySecond_;
};

// The statistics window under the windows node, closed.
UIStatisticsWindow& BuildStatisticsWindow(engine::SceneObject& windows);
