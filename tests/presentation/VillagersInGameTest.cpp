/*
 * Runs the whole game to test the villagers and the ideas they bring. Buildings and their
 * sub-levels set how many villagers are wanted, and the manager spawns them up to a cap once the
 * island's path points have been handed over. When every gate is open one villager carries an idea
 * marker; tapping it opens a popup that pays coins, or more of them for a video. Tests that need
 * an idea buy a building, open the gates, step just over a second and tap the marker. The last
 * test reloads the island and follows the villagers out and back in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "activities/minigames/CocoSliceGame.h"
#include "activities/minigames/FishingConfig.h"
#include "activities/minigames/MonsterFightConfig.h"
#include "core/App.h"
#include "core/Epoch.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/NumberUtils.h"
#include "core/Player.h"
#include "core/config/ConfigManager.h"
#include "economy/balance/BalanceConfig.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "engine/world/NavAgent.h"
#include "presentation/buildings/BuildingComponent.h"
#include "presentation/ui/MButton.h"
#include "presentation/villagers/IdeaMarker.h"
#include "presentation/villagers/NPCController.h"
#include "presentation/villagers/NPCManager.h"
#include "presentation/villagers/PathComponent.h"
#include "presentation/villagers/UINPCRewardPopup.h"
#include "presentation/windows/WindowManager.h"
#include "presentation/world/WorldManager.h"
#include "services/ads/RewardedVideo.h"
#include "tests/support/InstantRewardedVideo.h"
#include "tests/support/WholeGameTest.h"

namespace {

constexpr uint64_t kGoodListener = 638400000000016004;

// The whole game on the first island for a new player, the mini-games kept away; videos end at once.
class VillagersInGameTest : public WholeGameTest {
protected:
    VillagersInGameTest() {
        // The mini-games are switched off before the first step, so none of them can start and get
        // in the way of a test.
        App::Configs->Get<MonsterFightConfig>()->isEnabled = false;
        App::Configs->Get<FishingConfig>()->isEnabled = false;
        App::Configs->Get<CocoSliveConfig>()->isEnabled = false;
        MButton::IsVideoReady = [] { return true; };
        auto service = std::make_unique<InstantRewardedVideo>();
        // The pointer is taken before the service is moved into its new owner; the tests use it
        // only to read which placements were shown.
        videos = service.get();
        RewardedVideo::Install(std::move(service));
        // The path points hand themselves over after a delay. Waiting slightly longer means
        // villagers can appear as soon as a test buys a building.
        StepSeconds(PathComponent::kHandOverDelaySeconds + 0.1);
        manager = GM::Instance()->NPCManager();
        for (BuildingComponent* building : GM::Buildings().list) buildings.push_back(building->Config()->id);
    }
    // Both settings are global and would otherwise carry over into the next test.
    ~VillagersInGameTest() override {
        RewardedVideo::Install(nullptr);
        MButton::IsVideoReady = nullptr;
    }

    int Population() const { return static_cast<int>(manager->npcs.size()); }

    void RaiseToSubLevel(uint64_t id, int subLevel) {
        Generator* record = App::Player->generators.GetData(id);
        // The level cap bounds the loop, so a sub-level that is never reached ends in a failed
        // check rather than an endless loop. One upgrade can raise the sub-level by more than one:
        // going from 1 straight to 3, as at level 25, makes a request for 2 fail.
        for (int i = 0; i < Generator::MAX_LEVEL && record->GetSubLevel() < subLevel; ++i)
            App::Player->generators.Upgrade(id, true);
        ASSERT_EQ(record->GetSubLevel(), subLevel);
    }

    // Every gate of the ideas open: the tutorial done, long after the start and after the last idea.
    void OpenTheGatesOfIdeas() {
        App::Player->tutorial.CompleteAll();
        // The two waiting times run on different clocks, the start on the epoch and the last idea
        // on unscaled game time. Each is set an hour back on its own clock.
        App::gameStartedTimestamp = Epoch::Timestamp() - 3600;
        manager->lastRewardTime = engine::Time::UnscaledGameTime() - 3600;
    }

    // Taps the marker's middle once no bubble or button of the interface lies over it: the villager walks on
    // and takes the marker out from under a building's claim bubble.
    void TapTheIdea() {
        // A failed assertion here leaves only this helper; the calling test goes on and fails at
        // its own checks.
        ASSERT_TRUE(manager->rewardParent->ActiveInHierarchy());
        const auto* bubble = manager->rewardParent->GetComponentInChildren<engine::Sprite>();
        ASSERT_NE(bubble, nullptr);
        // The marker grows when it appears, so its place on the screen is read after that has
        // ended.
        StepSeconds(IdeaMarker::kPopSeconds);
        // Gives up after 1800 frames, 30 seconds at 60 frames each, and taps anyway, so a marker
        // that stays covered shows up as a failed test.
        for (int frame = 0;
             frame < 60 * 30 && engine::PointerRouter::IsOverInterface(bubble->ScreenRect().Center());
             ++frame)
            Step();
        // The centre is worked out anew, as the marker has moved with its villager since the wait
        // began.
        Tap(bubble->ScreenRect().Center());
        StepSeconds(1);
    }

    double Coins() const { return App::Player->inventory.GetAmount(App::balance->npcIdea.rewardCurrency); }

    NPCManager* manager = nullptr;
    InstantRewardedVideo* videos = nullptr;
    std::vector<uint64_t> buildings;
};

TEST_F(VillagersInGameTest, EachBoughtBuildingBringsAVillagerAndOneMoreForEachOfItsSubLevels) {
    ASSERT_NE(manager, nullptr);
    ASSERT_GE(buildings.size(), 2u);
    ASSERT_EQ(NPCManager::WantedPopulation(), 0) << "a new player has no building";
    EXPECT_EQ(Population(), 0);

    App::Player->generators.Buy(buildings[0], true);
    // No frame is stepped, so the villager has to come with the purchase itself.
    EXPECT_EQ(Population(), 1);

    // The shipped thresholds give the first sub-level at level 10 and two more at once at level 25.
    App::Player->generators.Buy(buildings[1], true);
    RaiseToSubLevel(buildings[0], 1);
    // Two buildings and one sub-level make 3 villagers. With three sub-levels the same two
    // buildings make 5.
    EXPECT_EQ(Population(), 3);
    RaiseToSubLevel(buildings[0], 3);
    EXPECT_EQ(Population(), 5);
}

TEST_F(VillagersInGameTest, ThePopulationStopsAtFiftyWhateverIsBought) {
    for (const uint64_t id : buildings) App::Player->generators.Buy(id, true);
    for (const uint64_t id : buildings) {
        App::Player->generators.Upgrade(id, true, true);
        // Asks for villagers once more after each upgrade, so the cap is tested against a direct
        // call as well.
        manager->Spawn();
        EXPECT_LE(Population(), NPCManager::MAX_POPULATION);
    }
    // Without more wanted than allowed, reaching the cap exactly would not show that it holds
    // anything back.
    ASSERT_GT(NPCManager::WantedPopulation(), NPCManager::MAX_POPULATION);
    EXPECT_EQ(Population(), NPCManager::MAX_POPULATION);
}

TEST_F(VillagersInGameTest, VillagersWalkBetweenThePathPointsAndNeverLeaveTheWalkableGround) {
    for (const uint64_t id : buildings) App::Player->generators.Buy(id, true);
    // Freshly bought buildings have no sub-level yet, so there is one villager for each.
    ASSERT_EQ(Population(), static_cast<int>(buildings.size()));
    std::vector<engine::Vec3> last;
    // Both vectors go by the index in the manager's list, so the test buys and upgrades nothing
    // while it walks through the frames.
    std::vector<float> walked(manager->npcs.size(), 0.f);
    for (const auto& villager : manager->npcs) last.push_back(villager->Position());
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Step();
        for (std::size_t i = 0; i < manager->npcs.size(); ++i) {
            const NPCController& villager = *manager->npcs[i];
            ASSERT_TRUE(villager.agent->IsOnNavMesh())
                << "a villager stands at " << villager.Position().x << ", " << villager.Position().y;
            // Adds up the way covered frame by frame. The distance between start and end would be
            // near zero for a villager who walked in a circle.
            walked[i] += (villager.Position() - last[i]).Length();
            last[i] = villager.Position();
        }
    }
    // The slowest stroll for 20 seconds covers 6 units, less the moments spent turning at a path point.
    for (const float distance : walked) EXPECT_GT(distance, 3.f) << "every villager keeps walking";
}

struct IdeaGateCase {
    // Becomes the end of the test's name, so it has to be unique and hold only characters that a
    // test name allows.
    std::string name;
    // A plain function pointer, which a lambda without captures converts to; the manager is passed
    // in because the lambda cannot capture it.
    void (*close)(NPCManager& manager);
};

class IdeaGateTest : public VillagersInGameTest, public ::testing::WithParamInterface<IdeaGateCase> {};

TEST_P(IdeaGateTest, NoIdeaShowsWhileOneGateIsClosed) {
    App::Player->generators.Buy(buildings[0], true);
    OpenTheGatesOfIdeas();
    // Closing comes after opening all the gates, so exactly the one under test is shut.
    GetParam().close(*manager);

    // With all gates open an idea shows within 1.1 seconds, so three seconds without one point to
    // the closed gate.
    StepSeconds(3);

    EXPECT_FALSE(manager->rewardActive);
    EXPECT_FALSE(manager->rewardParent->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Gates, IdeaGateTest,
    ::testing::Values(
        IdeaGateCase{"TheTutorialIsNotDone", [](NPCManager&) { App::Player->tutorial = TutorialManager{}; }},
        IdeaGateCase{"TooSoonAfterTheStart",
                     [](NPCManager&) {
                         // The start is put ten seconds short of the required wait. With a wait of
                         // 60 seconds, the game would have been running for 50.
                         App::gameStartedTimestamp =
                             Epoch::Timestamp() - App::balance->npcIdea.minSecondsAfterGameStart + 10;
                     }},
        IdeaGateCase{"TooSoonAfterTheLastIdea",
                     [](NPCManager& manager) {
                         // The same ten seconds short on the game clock: after the three seconds
                         // the test steps, seven are still missing.
                         manager.lastRewardTime = engine::Time::UnscaledGameTime() -
                                                  App::balance->npcIdea.minSecondsBetweenRewards + 10;
                     }},
        IdeaGateCase{"NobodyLivesOnTheIsland", [](NPCManager& manager) { manager.ClearAll(); }}),
    [](const auto& tested) { return tested.param.name; });

TEST_F(VillagersInGameTest, AnIdeaStaysOnItsVillagerUntilTappedAndTheNextWaitsItsTime) {
    App::Player->generators.Buy(buildings[0], true);
    App::Player->generators.Buy(buildings[1], true);
    OpenTheGatesOfIdeas();
    StepSeconds(1.1);
    ASSERT_TRUE(manager->rewardActive);
    // Kept to compare later: the idea has to stay on this very villager, not merely stay shown.
    const NPCController* carrier = manager->rewardNPC.Get();
    ASSERT_NE(carrier, nullptr);

    StepSeconds(5);
    EXPECT_EQ(manager->rewardNPC.Get(), carrier) << "no second idea while one is shown";
    const engine::Vec3 above = manager->rewardParent->GetTransform().WorldPosition() - carrier->Position();
    // The marker and its villager have the same x apart from rounding, although the villager has
    // been walking for several seconds.
    EXPECT_NEAR(above.x, 0, 1e-4);
    EXPECT_GT(above.y, 0) << "the marker floats over its villager";

    TapTheIdea();

    EXPECT_FALSE(manager->rewardActive);
    EXPECT_FALSE(manager->rewardParent->ActiveSelf());
    EXPECT_TRUE(App::Windows->IsOpened(WindowID::NPCRewardPopup));
    App::Windows->Close(WindowID::NPCRewardPopup, true);
    // The tap helper has already let one second pass since the tap. For a wait of W that makes W -
    // 4 seconds here, too early, and W + 2 after the six seconds below, which is enough.
    StepSeconds(App::balance->npcIdea.minSecondsBetweenRewards - 5);
    EXPECT_FALSE(manager->rewardActive) << "the next idea waits its time after the last was tapped";
    StepSeconds(6);
    EXPECT_TRUE(manager->rewardActive);
}

struct PayoutCase {
    // Selects the button to press and with it the amount expected and whether a video is shown.
    std::string name;
    bool withAd;
};

class IdeaPayoutTest : public VillagersInGameTest, public ::testing::WithParamInterface<PayoutCase> {};

TEST_P(IdeaPayoutTest, ThePopupPaysItsAmountAndCountsTheIdea) {
    App::Player->generators.Buy(buildings[0], true);
    OpenTheGatesOfIdeas();
    StepSeconds(1.1);
    TapTheIdea();
    // The window comes back as a general type; the cast gives null if another kind of window is
    // registered, and the next line stops there.
    auto* popup = dynamic_cast<UINPCRewardPopup*>(App::Windows->Get(WindowID::NPCRewardPopup));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(App::Windows->IsOpened(WindowID::NPCRewardPopup));
    const BalanceConfig::NPCIdeaWrapper& idea = App::balance->npcIdea;
    EXPECT_EQ(popup->txtValue->text, "<sprite=0>" + NumberUtils::ToPrice(idea.RewardAmount()));
    EXPECT_EQ(popup->adButton->Value(), "Invest x" + NumberUtils::Format(idea.rewardAmountAdMultiplier));
    const double expected = GetParam().withAd ? idea.RewardAdAmount() : idea.RewardAmount();
    // If the two amounts were equal, the video case would pass even when the popup paid the normal
    // one.
    ASSERT_GT(idea.RewardAdAmount(), idea.RewardAmount());
    // Taken after the tap and just before the button, so the difference is the payout, apart from
    // whatever else might pay in the two seconds after it.
    const double before = Coins();
    const int ideasBefore = App::Player->achievements.data.Find(kGoodListener)->count;

    (GetParam().withAd ? popup->adButton : popup->normalButton)->OnClick();
    StepSeconds(2);

    // The amount is paid as a whole number, rounded to the nearest: 12.4 would pay 12.
    EXPECT_DOUBLE_EQ(Coins() - before, std::nearbyint(expected));
    EXPECT_EQ(App::Player->achievements.data.Find(kGoodListener)->count, ideasBefore + 1);
    // The normal button must not show a video at all, so its list of placements stays empty.
    EXPECT_EQ(videos->placements,
              GetParam().withAd ? std::vector<std::string>{"npc_idea"} : std::vector<std::string>{});
    EXPECT_FALSE(App::Windows->IsOpened(WindowID::NPCRewardPopup));
}

INSTANTIATE_TEST_SUITE_P(Payouts, IdeaPayoutTest,
                         ::testing::Values(PayoutCase{"Normal", false}, PayoutCase{"WithAVideo", true}),
                         [](const auto& tested) { return tested.param.name; });

TEST_F(VillagersInGameTest, FiveIdeasMakeTheGoodListenerClaimable) {
    App::Player->generators.Buy(buildings[0], true);
    const Achievement& listener = *App::Player->achievements.data.Find(kGoodListener);
    for (int idea = 0; idea < 5; ++idea) {
        // Checked before each of the five ideas, so the achievement must still be closed after
        // four and open only with the fifth.
        EXPECT_FALSE(listener.CanBeClaimed());
        // The last tap started the waiting time again, so the gates are opened anew in every
        // round.
        OpenTheGatesOfIdeas();
        StepSeconds(1.1);
        TapTheIdea();
        dynamic_cast<UINPCRewardPopup*>(App::Windows->Get(WindowID::NPCRewardPopup))->Invest();
        StepSeconds(1);
    }
    EXPECT_TRUE(listener.CanBeClaimed());
}

TEST_F(VillagersInGameTest, ANewIslandTakesTheVillagersAwayAndItsPathPointsBringThemBack) {
    App::Player->generators.Buy(buildings[0], true);
    App::Player->generators.Buy(buildings[1], true);
    OpenTheGatesOfIdeas();
    StepSeconds(1.1);
    ASSERT_TRUE(manager->rewardActive);
    WorldManager& world = *GM::Instance()->WorldManager();

    // What a prestige does to the island: the buildings go back to plots and the island scene is loaded anew.
    App::Player->generators.Prestige();
    // Bought before the island loads, so one villager is wanted all along. The zero below then
    // comes from the reload and not from a lack of buildings.
    App::Player->generators.Buy(buildings[0], true);
    engine::StartRoutine(world, world.LoadLevelCoroutine({}));
    Step(2);

    EXPECT_EQ(Population(), 0) << "the old island's villagers went with it";
    EXPECT_FALSE(manager->rewardParent->ActiveSelf()) << "no idea hangs over a villager who went";
    // The new island's path points hand themselves over after the same delay, and only then does
    // the villager for the one building appear.
    StepSeconds(PathComponent::kHandOverDelaySeconds + 0.1);
    EXPECT_EQ(Population(), 1);
}

}  // namespace
