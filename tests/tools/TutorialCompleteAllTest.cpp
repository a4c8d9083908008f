/*
 * Checks that completing the tutorial in one go records each step in the order of the enum, logs
 * one analytics event for each and switches the driver's object off.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/App.h"
#include "core/Player.h"
#include "engine/DataFolder.h"
#include "engine/Scene.h"
#include "services/analytics/AnalConsts.h"
#include "tests/tools/SimulatedGame.h"
#include "tutorial/TutorialComponent.h"

namespace {

using TutorialCompleteAllTest = SimulatedGameTest;

// Counts the journal's lines that hold the event's name between quotes, so a longer name that
// contains it doesn't match. A journal that doesn't exist yet gives 0.
int TutorialEventsLogged() {
    std::ifstream journal(engine::DataFolder::Path() / "analytics.jsonl");
    int events = 0;
    for (std::string line; std::getline(journal, line);)
        events += line.find("\"" + std::string(AnalConsts::TUTORIAL_COMPLETE) + "\"") != std::string::npos;
    return events;
}

// A player who did three steps gets those three recorded again, every step reported once more, and the
// driver, with nothing left to show, goes away.
TEST_F(TutorialCompleteAllTest, RecordsAndReportsEveryStepInOrderThenRetiresTheDriver) {
    StartGame();
    TutorialManager& record = App::Player->tutorial;
    for (auto step : {TutorialManager::Type::BuildFirstBuilding, TutorialManager::Type::CollectToUpgrade,
                      TutorialManager::Type::UpgradeHouse})
        record.Complete(step);
    // Read after the three steps done by hand, so that only the events of CompleteAll enter the
    // difference.
    const int reportedBefore = TutorialEventsLogged();
    TutorialComponent& tutorial = *TutorialComponent::Instance();

    tutorial.CompleteAll();

    // This is the number of steps only while ShowPrestige is the last value and the values run
    // from 0 without gaps.
    const int steps = static_cast<int>(TutorialManager::Type::ShowPrestige) + 1;
    // The list keeps repeated steps: the three done by hand stay in front, and step n of the full
    // run stands at 3 + n.
    ASSERT_EQ(record.completedTutorials.size(), static_cast<std::size_t>(3 + steps));
    for (int step = 0; step < steps; ++step)
        EXPECT_EQ(static_cast<int>(record.completedTutorials[3 + step]), step);
    EXPECT_TRUE(record.IsCompleted());
    EXPECT_EQ(TutorialEventsLogged() - reportedBefore, steps);
    EXPECT_FALSE(tutorial.GameObject().ActiveSelf());
}

}  // namespace
