/*
 * Runs the whole game and taps the treasure of each spot, first on the new island and then with
 * every building bought, to show that no interface element lies over it. The fixture keeps a copy
 * of the manager's spot list; ShowAt narrows the list to one spot so that the manager has to
 * choose it, then puts the copy back. The test checks the picture, probes it for covering
 * interface, taps its centre and compares the reward events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/minigames/CocoSliceGame.h"
#include "activities/minigames/FishingConfig.h"
#include "activities/minigames/MonsterFightConfig.h"
#include "activities/minirewards/MiniRewardsManager.h"
#include "core/App.h"
#include "core/Epoch.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/Player.h"
#include "core/config/ConfigManager.h"
#include "engine/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PointerRouter.h"
#include "presentation/buildings/BuildingComponent.h"
#include "presentation/minirewards/TreasureArt.h"
#include "presentation/minirewards/TreasureIdle.h"
#include "tests/support/WholeGameTest.h"

namespace {

// The whole game on the first island for a player past the tutorial, with the main screen and the buildings'
// buttons and bubbles over the island. A treasure shows up on the spot a test asks for, at the first try.
class TreasureInGameTest : public WholeGameTest {
protected:
    TreasureInGameTest() {
        // The three minigames are switched off before time is stepped, and a spawn chance of 100
        // takes luck out of the showing.
        App::Configs->Get<MonsterFightConfig>()->isEnabled = false;
        App::Configs->Get<FishingConfig>()->isEnabled = false;
        App::Configs->Get<CocoSliveConfig>()->isEnabled = false;
        App::Configs->Get<MiniRewardsConfig>()->spawnChance = 100;
        App::Player->tutorial.CompleteAll();
        StepSeconds(1);
        manager = MiniRewardsManager::Instance();
        allSpots = manager->miniRewards;
    }

    ~TreasureInGameTest() override {
        if (manager) manager->miniRewards = allSpots;
    }

    // Shows the treasure of the spot and waits until it has popped up.
    void ShowAt(MiniRewardComponent& spot) {
        // The attempt must not be held back by a treasure still showing, by the time of the last
        // reward or by a recent game start, so all three are cleared before TryShow. The start is
        // moved back an hour, 3600 s.
        manager->ForceHideCurrent();
        manager->lastRewardTimestamp = 0;
        App::gameStartedTimestamp = Epoch::Timestamp() - 3600;
        manager->miniRewards = {engine::Ref<MiniRewardComponent>(&spot)};
        manager->TryShow();
        // The full list returns before the assertion, which leaves this function when it fails.
        manager->miniRewards = allSpots;
        ASSERT_EQ(manager->currentReward.Get(), &spot);
        StepSeconds(TreasureIdle::kPopSeconds + 0.1);
    }

    void BuildEverything() {
        for (BuildingComponent* building : GM::Buildings().list)
            App::Player->generators.Buy(building->Config()->id, true);
        StepSeconds(2);
    }

    MiniRewardsManager* manager = nullptr;
    std::vector<engine::Ref<MiniRewardComponent>> allSpots;
};

TEST_F(TreasureInGameTest, ATapOnTheTreasureOfEverySpotCollectsItBeforeAnyBuildingIsBoughtAndOnceAllAre) {
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(allSpots.empty());
    std::vector<MiniRewardType> found;
    const engine::Subscription counting =
        Events::OnMiniRewardFound.Add([&found](MiniRewardType type) { found.push_back(type); });
    // The order matters: BuildEverything is not undone, so the new island has to come first.
    for (const std::string island : {"the new island", "the island with every building"}) {
        if (island != "the new island") BuildEverything();
        for (const engine::Ref<MiniRewardComponent>& listed : allSpots) {
            MiniRewardComponent& spot = *listed.Get();
            SCOPED_TRACE(island + ", the spot at " + std::to_string(spot.Position().x) + ", " +
                         std::to_string(spot.Position().y));
            ShowAt(spot);
            const engine::Sprite* picture = spot.content.Get()->GetComponent<engine::Sprite>();
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->image, ArtOf(spot.type).image);
            // No frame is stepped between this reading and the tap, so the treasure cannot move
            // out from under the points.
            const engine::Rect rect = picture->ScreenRect();
            // Nine points at the quarters of the picture. For a rectangle starting at x = 100 and
            // 40 wide, the columns are 110, 120 and 130.
            for (const float x : {0.25f, 0.5f, 0.75f}) {
                for (const float y : {0.25f, 0.5f, 0.75f}) {
                    EXPECT_FALSE(engine::PointerRouter::IsOverInterface(
                        {rect.x + rect.width * x, rect.y + rect.height * y}))
                        << "the interface covers the treasure at " << x << ", " << y << " of its picture";
                }
            }
            // Emptied just before the tap, so the comparison below demands exactly one event, of
            // this spot's type, from this tap.
            found.clear();

            Tap(rect.Center());

            EXPECT_EQ(found, std::vector<MiniRewardType>{spot.type})
                << "no button, bubble or panel over the treasure takes the tap";
            EXPECT_FALSE(spot.content.Get()->ActiveSelf());
        }
    }
}

}  // namespace
