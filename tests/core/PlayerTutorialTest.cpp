/*
 * Checks how a player's tutorial steps are recorded, reported to analytics and judged complete. A
 * completed step goes into the player's list and also as a line into the analytics journal, a file
 * in the data folder that the tests read back. The fixture publishes the player and analytics
 * through App and gives privacy consent before any step is completed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/Player.h"
#include "engine/DataFolder.h"
#include "services/analytics/Analytics.h"
#include "services/consent/GDRPConsent.h"
#include "tests/support/HeadlessEngine.h"
#include "tutorial/TutorialManager.h"

namespace {

using Type = TutorialManager::Type;

// A player in a running game, who has accepted the privacy terms, whose analytics journal can be read back.
class PlayerTutorialTest : public HeadlessEngineTest {
protected:
    PlayerTutorialTest() {
        GDRPConsent::Set(true);
        App::Player = &player;
        App::Analytics = &analytics;
    }
    // Members are destroyed after this body, so App never points at a dead player or analytics
    // object.
    ~PlayerTutorialTest() override {
        App::Analytics = nullptr;
        App::Player = nullptr;
    }

    // The journal lines of tutorial steps.
    static std::vector<std::string> TutorialEvents() {
        // The file is read afresh on each call, and a journal that does not exist simply gives an
        // empty list.
        std::ifstream journal(engine::DataFolder::Path() / "analytics.jsonl");
        std::vector<std::string> events;
        for (std::string line; std::getline(journal, line);) {
            if (line.find("tutorial_step_completed") != std::string::npos) events.push_back(line);
        }
        return events;
    }

    Player player;
    Analytics analytics;
    // Declared after player, because it is bound to a part of it.
    TutorialManager& tutorial = player.tutorial;
};

// The reported value is the number of the enumerator: 2 for UpgradeHouse, 0 for
// BuildFirstBuilding. Repeating a step is not filtered out, so it appears twice in the list and
// twice in the journal.
TEST_F(PlayerTutorialTest, CompletingAStepRecordsItInOrderAndReportsItsValue) {
    tutorial.Complete(Type::UpgradeHouse);
    tutorial.Complete(Type::BuildFirstBuilding);
    tutorial.Complete(Type::UpgradeHouse);

    EXPECT_EQ(tutorial.completedTutorials,
              (std::vector{Type::UpgradeHouse, Type::BuildFirstBuilding, Type::UpgradeHouse}));
    const std::vector<std::string> events = TutorialEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_NE(events[0].find(R"("value":2)"), std::string::npos) << events[0];
    EXPECT_NE(events[1].find(R"("value":0)"), std::string::npos) << events[1];
    EXPECT_TRUE(tutorial.IsStepCompleted(Type::BuildFirstBuilding));
    EXPECT_FALSE(tutorial.IsStepCompleted(Type::UpgradeFarm));
}

// All eleven steps, 0 to 10, are appended after the one already there, so CollectToUpgrade ends up
// in the list twice. The single journal line comes from the earlier Complete call.
TEST_F(PlayerTutorialTest, CompletingAllAppendsEveryStepInOrderWithoutReports) {
    tutorial.Complete(Type::CollectToUpgrade);

    tutorial.CompleteAll();

    std::vector<Type> expected{Type::CollectToUpgrade};
    for (int value = 0; value <= 10; ++value) expected.push_back(static_cast<Type>(value));
    EXPECT_EQ(tutorial.completedTutorials, expected);
    EXPECT_EQ(TutorialEvents().size(), 1u);
}

// The number of steps plays no part: ten steps without ShowPrestige are not the end, while
// ShowPrestige alone is.
TEST_F(PlayerTutorialTest, TheTutorialIsOverExactlyWhenTheLastStepIsRecorded) {
    const std::vector<std::pair<std::vector<Type>, bool>> cases{
        {{}, false},
        {{Type::BuildFirstBuilding, Type::CollectToUpgrade, Type::UpgradeHouse,
          Type::CollectToBuildSecondBuilding, Type::BuildSecondBuilding, Type::UpgradeFarm,
          Type::CompleteExpedition, Type::CollectToBuyResearch, Type::BuyResearch, Type::ShowOfflineStorage},
         false},
        {{Type::ShowPrestige}, true},
        {{Type::BuildFirstBuilding, Type::ShowPrestige}, true},
    };

    for (const auto& [completed, over] : cases) {
        tutorial.completedTutorials = completed;
        EXPECT_EQ(tutorial.IsCompleted(), over) << completed.size() << " steps";
    }
}

}  // namespace
