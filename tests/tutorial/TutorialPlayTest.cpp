/*
 * Plays the tutorial as a new player would, by following its pointer, and then checks what the
 * game opens up afterwards. The first test walks a table with one row for each step: it waits for
 * the step, compares the task and the pointer's target, plays until the task is done and compares
 * the reward once the step is recorded. The second test watches the task bar frame by frame as the
 * first step gives way to the next. Objects of the screen are looked up by name, and only among
 * those that are shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "activities/minirewards/MiniRewardsManager.h"
#include "core/App.h"
#include "core/Events.h"
#include "core/NumberUtils.h"
#include "core/Player.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "presentation/buildings/BuildingComponent.h"
#include "presentation/buildings/UIBuildingBuy.h"
#include "presentation/buildings/UIBuildingUpgrade.h"
#include "presentation/screens/DockPanel.h"
#include "presentation/ui/MButton.h"
#include "presentation/windows/WindowManager.h"
#include "tests/tutorial/TutorialPlayer.h"
#include "tutorial/TutorialComponent.h"
#include "tutorial/TutorialStep.h"

namespace {

constexpr uint64_t kCoins = 638400000000002001;
constexpr uint64_t kGems = 638400000000002002;
constexpr uint64_t kFishingHut = 638400000000003001;
constexpr uint64_t kCoconutGrove = 638400000000003002;

using Type = TutorialManager::Type;

// Searches depth first and returns the first match in child order. An inactive child is skipped
// with everything below it, since a hidden parent hides its children too. The parent itself is
// neither compared nor checked for being shown. Gives null when nothing matches.
engine::SceneObject* ShownBelow(const engine::SceneObject& parent, std::string_view name) {
    for (const auto& child : parent.Children()) {
        if (!child->ActiveSelf()) continue;
        if (child->Name() == name) return child.get();
        if (engine::SceneObject* found = ShownBelow(*child, name)) return found;
    }
    return nullptr;
}

// An object of the main screen (the bars, the menu and what stands beside them), when it is shown.
engine::SceneObject* OnMainScreen(std::string_view name) {
    for (engine::Scene* scene : engine::SceneManager::Loaded()) {
        for (const auto& root : scene->Roots()) {
            if (root->Name() != "UI") continue;
            // The first shown MainScreen settles the answer: when the name isn't below it, the
            // result is null and the remaining scenes aren't searched.
            if (engine::SceneObject* screen = ShownBelow(*root, "MainScreen"))
                return ShownBelow(*screen, name);
        }
    }
    return nullptr;
}

class TutorialPlayTest : public TutorialPlayerTest {
protected:
    static std::string TaskText() { return Tutorial().txtTaskDesc->text; }
    static std::string ProgressText() { return Tutorial().txtTaskProgress->text; }

    // False, not a crash, while the generator has no building or the building has no buy button.
    static bool OnBuyButtonOf(uint64_t generator, engine::Vec2 point) {
        const BuildingComponent* building = TutorialComponent::Building(generator);
        return building && building->uiBuy && Contains(building->uiBuy->Owner(), point);
    }
    static bool OnMenuButton(std::string_view name, engine::Vec2 point) {
        const engine::SceneObject* button = OnMainScreen(name);
        return button && Contains(*button, point);
    }

    // What the pointer stood on at each tap of the expedition's step.
    std::vector<std::string> expeditionTaps;
};

// What the tutorial must show for one step, how the player carries it out and what the step must
// pay.
struct StepPlay {
    Type type;
    std::string description;
    // The progress text when the step begins; empty: the coins held against the target.
    std::string progress;
    // Read only when the progress text is empty; the other rows repeat the number their text ends
    // with.
    double target;
    bool swipe;
    std::function<bool(engine::Vec2)> pointsAtTheTarget;
    uint64_t rewardItem;
    // How much the item must grow between the finished task and the recorded step. 0 requires that
    // the step pays nothing.
    double reward;
};

TEST_F(TutorialPlayTest, ANewPlayerFollowsThePointerThroughEveryStepAndTheGameOpensUpAfterwards) {
    ASSERT_FALSE(App::Player->tutorial.IsCompleted());
    // Null means not shown; the object may well exist but be inactive.
    EXPECT_EQ(OnMainScreen("Ships"), nullptr) << "the ships wait for their step";
    EXPECT_EQ(OnMainScreen("PrestigeTracker"), nullptr) << "prestige waits for its step";

    // The rows stand in the order in which the steps must come, because the loop waits for each in
    // turn. The pointer checks look their objects up when they are called and not here, as some,
    // such as the ships' button, aren't shown yet.
    const std::vector<StepPlay> steps = {
        {Type::BuildFirstBuilding, "Tap the fishing hut to build it", "0/1", 1, false,
         [](engine::Vec2 at) { return OnBuyButtonOf(kFishingHut, at); }, kCoins, 15},
        {Type::CollectToUpgrade, "Swipe over the fishing hut to collect coins", "", 40, true,
         [](engine::Vec2 at) { return BuildingUnder(at) == kFishingHut; }, kCoins, 0},
        {Type::UpgradeHouse, "Open Upgrades and bring the fishing hut to level 5", "1/5", 5, false,
         [](engine::Vec2 at) { return OnMenuButton("Upgrades", at); }, kCoins, 30},
        {Type::CollectToBuildSecondBuilding, "Collect coins for a coconut grove", "", 100, true,
         [](engine::Vec2 at) { return BuildingUnder(at) == kFishingHut; }, kCoins, 0},
        {Type::BuildSecondBuilding, "Build the coconut grove", "1/2", 2, false,
         [](engine::Vec2 at) { return OnBuyButtonOf(kCoconutGrove, at); }, kCoins, 120},
        {Type::UpgradeFarm, "Bring the coconut grove to level 3", "1/3", 3, false,
         [](engine::Vec2 at) { return OnMenuButton("Upgrades", at); }, kGems, 20},
        {Type::CompleteExpedition, "Send a ship to the reef and bring its catch home", "0/1", 1, false,
         [](engine::Vec2 at) { return OnMenuButton("Ships", at); }, kCoins, 50},
        {Type::CollectToBuyResearch, "Collect coins for your first research", "", 5000, true,
         [](engine::Vec2 at) { return BuildingUnder(at) == kCoconutGrove; }, kCoins, 0},
        {Type::BuyResearch, "Research better tools for the fishing hut", "0/1", 1, false,
         [](engine::Vec2 at) { return OnMenuButton("Research", at); }, kGems, 10},
        {Type::ShowOfflineStorage, "See what the storage keeps while you are away", "0/1", 1, false,
         [](engine::Vec2 at) { return OnMenuButton("OfflineStorage", at); }, kCoins, 100},
        {Type::ShowPrestige, "Look at the next island you can sail to", "0/1", 1, false,
         [](engine::Vec2 at) {
             // The search for Open starts at the tracker, so another object of that name elsewhere
             // on the screen can't be taken for it.
             const engine::SceneObject* tracker = OnMainScreen("PrestigeTracker");
             const engine::SceneObject* open = tracker ? ShownBelow(*tracker, "Open") : nullptr;
             return open && Contains(*open, at);
         },
         kGems, 10},
    };
    const double startedAt = engine::Time::GameTime();
    for (const StepPlay& step : steps) {
        SCOPED_TRACE(step.description);
        ASSERT_TRUE(WaitForStep(step.type)) << "the step never began";
        EXPECT_EQ(TaskText(), step.description);
        // An empty progress text stands for the coins held against the target, so a collecting
        // step expects the current coins, a slash and, in the second row, 40. The text is built
        // before another frame can change the coins.
        const std::string progress =
            step.progress.empty() ? NumberUtils::Format(Held(kCoins)) + "/" + NumberUtils::Format(step.target)
                                  : step.progress;
        EXPECT_EQ(ProgressText(), progress);
        const std::optional<engine::Vec2> pointer = WaitForPointer(5);
        // Stops the test here, because the next lines read the pointer's position.
        ASSERT_TRUE(pointer.has_value()) << "no pointer";
        EXPECT_TRUE(step.pointsAtTheTarget(*pointer))
            << "the pointer stands at " << pointer->x << ", " << pointer->y;

        ASSERT_TRUE(PlayUntilDone(step.swipe)) << "the player never finished the task";
        // Read once the task is done, so that coins spent or collected on the way don't count as
        // reward.
        const double before = Held(step.rewardItem);
        // Allows 120 frames for the step to be recorded, with no taps or swipes in between. The
        // loop ends on the very frame that records it, which keeps later income out of the exact
        // comparison below.
        for (int frame = 0; frame < 120 && !Recorded(step.type); ++frame) Step();
        ASSERT_TRUE(Recorded(step.type));
        EXPECT_DOUBLE_EQ(Held(step.rewardItem) - before, step.reward) << "the reward";
        EXPECT_FLOAT_EQ(Tutorial().TaskBarFill(), 1.f);
        // Out of the upgrade mode again, as a player would leave it once the building is upgraded.
        if (App::Windows->IsOpened(WindowID::Upgrades)) {
            StepSeconds(1.5);
            TapOn(*OnMainScreen("Upgrades"));
            StepSeconds(0.6);
        }
    }
    // Measured in game time, so the speed of the machine that runs the test doesn't matter.
    const double minutes = (engine::Time::GameTime() - startedAt) / 60;
    EXPECT_LT(minutes, 6) << "the tutorial should take a new player a few minutes";

    StepSeconds(2);
    EXPECT_TRUE(App::Player->tutorial.IsCompleted());
    EXPECT_FALSE(Tutorial().Owner().ActiveInHierarchy()) << "the task bar and pointer go with the tutorial";
    for (const char* button : {"Upgrades", "Research", "Skills", "Quests", "Ships", "Shop"})
        EXPECT_NE(OnMainScreen(button), nullptr) << button << " stays hidden after the tutorial";

    // The games and the treasures the tutorial held back start.
    int offers = 0;
    auto offered = Events::OnMiniGameAvailable.Add([&offers](uint64_t) { ++offers; });
    bool treasure = false;
    // Waits at most 600 seconds and ends as soon as both have been seen. A treasure seen once
    // stays noted, even if it is gone a second later.
    for (int second = 0; second < 600 && (offers == 0 || !treasure); ++second) {
        StepSeconds(1);
        const MiniRewardsManager* rewards = MiniRewardsManager::Instance();
        treasure = treasure || (rewards && rewards->currentReward);
    }
    EXPECT_GT(offers, 0) << "no mini-game was offered in ten minutes";
    EXPECT_TRUE(treasure) << "no treasure showed up in ten minutes";

    // Two hours away: the offline income waits in its popup on the way back.
    engine->SetPaused(true);
    // The clock jumps while the game is paused, so the two hours count as time away and not as
    // play.
    clock.Advance(2 * 3600);
    engine->SetPaused(false);
    StepSeconds(2);
    EXPECT_TRUE(App::Windows->IsOpened(WindowID::OfflineIncomePopup));
}

TEST_F(TutorialPlayTest, TheTaskBarComesInGlowsWhenItsTaskIsDoneAndGoesOutBeforeTheNextComesIn) {
    ASSERT_TRUE(WaitForStep(Type::BuildFirstBuilding));
    const engine::SceneObject& bar = *Tutorial().taskBar;
    const engine::SceneObject& glow = *Tutorial().taskCompletePs;
    const auto opacity = [&bar] { return bar.GetComponent<engine::CanvasGroup>()->alpha; };
    Step(2);
    EXPECT_FLOAT_EQ(opacity(), 1);
    EXPECT_FLOAT_EQ(bar.GetTransform().localScale.x, 1);
    EXPECT_FALSE(glow.ActiveSelf());

    ASSERT_TRUE(PlayUntilDone(false));
    bool glowed = false;
    float faintest = 1;
    // Having no current step counts as still being on the first one, so the loop runs on through a
    // gap between the two steps.
    const auto onTheFirstStep = [] { return !Current() || Current()->type == Type::BuildFirstBuilding; };
    // Runs for at most 600 frames. The glow and the lowest opacity are gathered on every frame,
    // because both may be over by the time the next step has begun.
    for (int frame = 0; frame < 10 * 60 && onTheFirstStep(); ++frame) {
        Step();
        glowed = glowed || glow.ActiveSelf();
        faintest = std::min(faintest, opacity());
    }
    ASSERT_TRUE(Current() && Current()->type == Type::CollectToUpgrade);
    EXPECT_TRUE(glowed) << "the finished bar glows";
    EXPECT_LT(faintest, 0.05f) << "and goes out before the next task";
    EXPECT_FALSE(glow.ActiveSelf());

    // The extra 0.05 seconds put the check just past the end of the bar's entrance, when opacity
    // and scale must have reached 1.
    StepSeconds(TutorialComponent::kShowSeconds + 0.05);
    EXPECT_FLOAT_EQ(opacity(), 1) << "the next task's bar has come in";
    EXPECT_FLOAT_EQ(bar.GetTransform().localScale.x, 1);
}

}  // namespace
