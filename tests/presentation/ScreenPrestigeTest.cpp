/*
 * Checks how the prestige window, the tracker on the main screen and the player card show the
 * player's progress, and what their buttons set off. The fixture opens no window itself: a test
 * first sets the level, points or multiplier, then opens the window and reads it. A tap that is
 * accepted shows as a running level animation on the world manager, and one refused for lack of
 * gems as the missing-currency popup. Tables cover the rounding of the gain and the texts and ship
 * marker for islands up to and past the last.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/App.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/Player.h"
#include "core/config/GameConfig.h"
#include "core/items/ItemConfig.h"
#include "engine/ui/Text.h"
#include "presentation/screens/PlayerInfo.h"
#include "presentation/screens/PrestigeTracker.h"
#include "presentation/screens/PrestigeWindow.h"
#include "presentation/screens/UINoCurrencyPopup.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/windows/WindowManager.h"
#include "presentation/world/WorldManager.h"
#include "tests/presentation/ScreenPanelTest.h"

namespace {

// The shipped game's prestige window and tracker in a running window manager, with a world manager that
// waits for a prestige request; the player holds no gems.
class ScreenPrestigeTest : public ScreenPanelTest {
protected:
    ScreenPrestigeTest() {
        // A static flag, so the destructor sets it to true again for the tests that follow.
        GM::IsLoadingPanelSkipped = false;
        window = &BuildPrestigeWindow(windows);
        BuildNoCurrencyPopup(windows);
        tracker = &BuildPrestigeTracker(ui::Stretch(canvas, "MainScreen"));
        StartWindowManager();
        world = &engine::SceneManager::CreateObject("World").AddComponent<WorldManager>();
        // The world manager is registered on the GM before any tap, and the tests read the outcome
        // of a prestige from it.
        GM::Instance()->worldManager = world;
        ItemConfig* gems = App::Configs->Get<GameConfig>()->hardCurrency.Get();
        GM::Instance()->hardCurrencyConfig = gems;
        // Set to zero outright, so the super prestige cannot be paid whatever a new player starts
        // with.
        player->inventory.SetAmount(gems->id, 0);
        player->prestige.Initialize();
        Step();
    }
    ~ScreenPrestigeTest() override { GM::IsLoadingPanelSkipped = true; }

    void OpenWindow() {
        manager->Open(WindowID::Prestige);
        StepSeconds(1);
    }
    // Writes the total directly and raises no event, so the tests call it before they open the
    // window.
    void GatherTheRequiredPoints() {
        player->prestige.collectedAmount = player->prestige.GetRequiredPoints();
    }

    UIPrestigeComponent* window = nullptr;
    UIPrestigeTracker* tracker = nullptr;
    WorldManager* world = nullptr;
};

TEST_F(ScreenPrestigeTest, ShortOfThePointsTheWindowShowsTheProgressAndRefusesToPrestige) {
    OpenWindow();

    EXPECT_EQ(window->txtProgress->DisplayedText().find("0/"), 0u) << window->txtProgress->DisplayedText();
    EXPECT_EQ(window->btnPrestige->Value(), "Prestige x1");
    EXPECT_EQ(window->btnSuperPrestige->Value().rfind("Prestige x2", 0), 0u);
    EXPECT_FALSE(window->btnPrestige->Interactable());
    EXPECT_FALSE(window->btnSuperPrestige->Interactable());

    // The tap goes to a button that is not interactable and must change nothing: no island change
    // starts and the window stays open.
    Tap(window->btnPrestige->Owner());

    EXPECT_FALSE(world->levelAnimationPlying);
    EXPECT_TRUE(manager->IsOpened(WindowID::Prestige));
}

TEST_F(ScreenPrestigeTest, WithThePointsPrestigeStartsTheIslandChange) {
    GatherTheRequiredPoints();
    OpenWindow();
    ASSERT_TRUE(window->btnPrestige->Interactable());
    // The multiplier becomes a percentage gain: a next multiplier of 1.5 would give (1.5 - 1) *
    // 100 = 50, shown as "+50%".
    EXPECT_EQ(window->txtGain->DisplayedText(), GainText((player->prestige.GetNextMultiplier() - 1) * 100));

    Tap(window->btnPrestige->Owner());

    // Read straight after the tap, as the flag marks an animation that is still under way.
    EXPECT_TRUE(world->levelAnimationPlying);
    EXPECT_FALSE(world->isSuperPrestige);
}

TEST_F(ScreenPrestigeTest, SuperPrestigeWithoutGemsOpensTheMissingCurrencyPopup) {
    GatherTheRequiredPoints();
    OpenWindow();

    Tap(window->btnSuperPrestige->Owner());
    StepSeconds(1);

    // The points suffice here, so only the missing gems can have stopped the island change.
    EXPECT_FALSE(world->levelAnimationPlying);
    EXPECT_TRUE(manager->IsOpened(WindowID::NoCurrency));
}

struct GainCase {
    double percent;
    const char* text;
};

// Names the case by its percentage in GoogleTest's output.
void PrintTo(const GainCase& gain, std::ostream* out) {
    *out << gain.percent;
}

class PrestigeGainTextTest : public ::testing::TestWithParam<GainCase> {};

TEST_P(PrestigeGainTextTest, RoundsToTheNearestWholePercentHalvesToEven) {
    EXPECT_EQ(GainText(GetParam().percent), GetParam().text);
}

// The pair 2.5 and 3.5 pins down the rule: they give 2 and 4, where rounding halves up would give
// 3 and 4. Both are exact in binary, so they are true halves.
INSTANTIATE_TEST_SUITE_P(Percents, PrestigeGainTextTest,
                         ::testing::Values(GainCase{0, "+0%"}, GainCase{49.4, "+49%"}, GainCase{2.5, "+2%"},
                                           GainCase{3.5, "+4%"}, GainCase{150, "+150%"}));

TEST_F(ScreenPrestigeTest, TheTrackerFollowsTheCoinsAndPulsesOnceTheIslandIsReady) {
    EXPECT_NE(tracker->txtLevel->DisplayedText().find(" - Lvl 1"), std::string::npos);
    EXPECT_FALSE(tracker->IsPulsing());

    const double required = player->prestige.GetRequiredPoints();
    // Coins added to the inventory count towards the prestige, so adding the required number in
    // one go meets the criteria.
    player->inventory.AddItem(App::Configs->Get<GameConfig>()->softCurrency->id, required);
    StepSeconds(1);

    EXPECT_TRUE(player->prestige.AreCriteriaMet());
    EXPECT_NE(tracker->txtPoints->DisplayedText().find(" / "), std::string::npos);
    EXPECT_TRUE(tracker->objReady->ActiveSelf());
    EXPECT_TRUE(tracker->IsPulsing());

    Tap(tracker->btnPrestige->Owner());
    StepSeconds(1);

    EXPECT_TRUE(manager->IsOpened(WindowID::Prestige));
}

// A returning player's tracker: the interface is built before the save is read, and nothing the player
// does on that frame changes the prestige points.
TEST_F(ScreenPrestigeTest, ATrackerBuiltBeforeThePlayerIsReadShowsTheIslandOnItsFirstFrame) {
    ::Player* const read = App::Player;
    // The tracker is built while there is no player. The player is put back before the single
    // frame below, which must be enough to fill in its texts with no event to prompt it.
    App::Player = nullptr;
    UIPrestigeTracker& early = BuildPrestigeTracker(ui::Stretch(canvas, "EarlyScreen"));
    App::Player = read;
    Step();

    EXPECT_NE(early.txtLevel->DisplayedText().find(" - Lvl 1"), std::string::npos);
    EXPECT_NE(early.txtPoints->DisplayedText().find(" / "), std::string::npos);
}

// A prestige level with the texts expected there. `lastIsland` picks the intro that is expected,
// and `shipMarker` says whether the window promises a ship.
struct IslandCase {
    int level;
    const char* trackerLevel;
    bool lastIsland;
    bool shipMarker;
};

void PrintTo(const IslandCase& island, std::ostream* out) {
    *out << "level " << island.level;
}

class ScreenPrestigeIslandTest : public ScreenPrestigeTest,
                                 public ::testing::WithParamInterface<IslandCase> {};

// The shipped content has seven islands, each prestige up to the seventh bringing a ship.
TEST_P(ScreenPrestigeIslandTest, TheWindowAndTheTrackerSayWhereThePrestigeLeads) {
    player->prestige.level = GetParam().level;
    // The level is written directly, so the tracker, already on screen, has to be told; the window
    // is opened only afterwards.
    Events::OnPrestigeUpgraded.Raise();
    OpenWindow();

    EXPECT_EQ(tracker->txtLevel->DisplayedText(), GetParam().trackerLevel);
    EXPECT_EQ(window->txtIntro->DisplayedText(), GetParam().lastIsland ? kLastIslandIntro : kNextIslandIntro);
    EXPECT_EQ(window->objShip->ActiveSelf(), GetParam().shipMarker);
}

// Levels 6 and 7 are the two sides of the boundary: from 6 the prestige still leads to a new
// island with a ship, from 7 it does not. Past the seventh the name stays and the rebuilds are
// counted, so level 9 gives 9 - 7 = 2.
INSTANTIATE_TEST_SUITE_P(Islands, ScreenPrestigeIslandTest,
                         ::testing::Values(IslandCase{1, "Palm Cove - Lvl 1", false, true},
                                           IslandCase{6, "Pearl Atoll - Lvl 6", false, true},
                                           IslandCase{7, "Volcano Crown - Last island", true, false},
                                           IslandCase{9, "Volcano Crown - Rebuilt x2", true, false}));

}  // namespace

// The shipped islands each bring a ship on arrival, up to the seventh and last; the marker promises the ship
// of the island the prestige leads to.
TEST_F(ScreenPrestigeTest, TheNewShipMarkerShowsOnlyWhenTheNextIslandBringsOne) {
    struct Case {
        int level;
        bool promised;
    };
    // The cases share one fixture, so each closes the window and lets a second pass before the
    // next level is set and the window opened again.
    for (const Case& island : {Case{1, true}, Case{6, true}, Case{7, false}, Case{8, false}}) {
        player->prestige.level = island.level;
        OpenWindow();
        EXPECT_EQ(window->objShip->ActiveSelf(), island.promised) << "on island " << island.level;
        // The marker is checked against the reward the prestige itself reports, so the two cannot
        // drift apart.
        EXPECT_EQ(player->prestige.GetNextShipReward() != nullptr, island.promised);
        manager->Close(WindowID::Prestige, true);
        StepSeconds(1);
    }
}

TEST_F(ScreenPrestigeTest, ThePlayerCardShowsTheLevelAndTheBonusRoundedHalfToEven) {
    struct Case {
        int level;
        double multiplier;
        const char* prestige;
        const char* bonus;
    };
    // Looked up once, while the window is still closed, and then reused for each case.
    auto* info = engine::SceneManager::FindObjectOfType<UIPlayerInfo>(true);
    ASSERT_NE(info, nullptr);
    // The bonus is (multiplier - 1) * 100: 1.125 gives 12.5, shown as 12, and 1.375 gives 37.5,
    // shown as 38. Unlike the gain text it carries no plus sign.
    for (const Case& card :
         {Case{1, 1, "Prestige 1", "Prestige Bonus: 0%"}, Case{2, 1.125, "Prestige 2", "Prestige Bonus: 12%"},
          Case{3, 1.375, "Prestige 3", "Prestige Bonus: 38%"},
          Case{5, 3.5, "Prestige 5", "Prestige Bonus: 250%"}}) {
        player->prestige.level = card.level;
        player->prestige.multiplier = card.multiplier;
        OpenWindow();
        EXPECT_EQ(info->txtPrestige->DisplayedText(), card.prestige);
        EXPECT_EQ(info->txtBonus->DisplayedText(), card.bonus);
        manager->Close(WindowID::Prestige, true);
        StepSeconds(1);
    }
}

TEST_F(ScreenPrestigeTest, ThePathShowsTheIslandsPassedTheCurrentOneAndThoseAhead) {
    player->prestige.level = 3;
    OpenWindow();

    std::vector<UIPrestogeSlot*> slots;
    window->Owner().GetComponentsInChildren(slots);
    // Asserted first, since the loop below would check nothing on an empty list.
    ASSERT_EQ(slots.size(), 7u) << "one stop per island";
    for (std::size_t index = 0; index < slots.size(); ++index) {
        // Slots run in island order from index 0, so island 3 is at index 2. Each stop shows
        // exactly one of its three markers: 1 and 2 are passed, 3 is current, 4 to 7 lie ahead.
        const int island = static_cast<int>(index) + 1;
        EXPECT_EQ(slots[index]->prevObj->ActiveSelf(), island < 3) << "island " << island;
        EXPECT_EQ(slots[index]->currentObj->ActiveSelf(), island == 3) << "island " << island;
        EXPECT_EQ(slots[index]->nextObj->ActiveSelf(), island > 3) << "island " << island;
    }
}
