#pragma once

#include <vector>

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "presentation/windows/UIWindow.h"
#include "services/leaderboards/LeaderboardList.h"

class MButton;
namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// One row of the leaderboards window: the place, who made the score and the score.
class UILeaderboardSlot : public MonoBase {
public:
    engine::Ref<engine::Text> txtRank;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtScore;

    void Set(int rank, const LeaderboardEntry& entry);
};

// The leaderboards window: the islands reached on this machine, best first, and the way to the statistics.
// Opening it enters the player's own prestige level, which the board keeps when it is their best.
class UILeaderboardsWindow : public UIWindow {
public:
    static constexpr const char* kBoardId = "islands";
    static constexpr const char* kPlayerName = "You";

    LeaderboardList board;
    std::vector<engine::Ref<UILeaderboardSlot>> rows;
    engine::Ref<engine::SceneObject> objLoading;
    engine::Ref<engine::SceneObject> objEmpty;
    // Opens the player's own statistics in its place.
    engine::Ref<MButton> btnStatistics;
    engine::Ref<MButton> btnClose;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowRows();

    engine::Subscription close_;
    engine::Subscription statistics_;
};

// The leaderboards window under the windows node, closed.
UILeaderboardsWindow& BuildLeaderboardsWindow(engine::SceneObject& windows);
