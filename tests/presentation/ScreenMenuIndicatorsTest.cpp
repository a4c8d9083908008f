/*
 * Checks when the red dots on the main menu's buttons and on the offline storage opener show and
 * when they go. The fixture builds the whole main screen for a new player; a test then changes the
 * player's record and reads whether the button's "RedDot" child is active. Some dots must follow
 * the change within the same call, while others are refreshed by the OnEverySecond heartbeat,
 * which the tests raise by hand. A second fixture builds another screen while no player is set,
 * and a table of storage states covers the storage dot alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "activities/minirewards/MiniRewardType.h"
#include "core/App.h"
#include "core/Epoch.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/Player.h"
#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "economy/offline/OfflineIncome.h"
#include "engine/SceneObject.h"
#include "presentation/mainscreen/MainScreen.h"
#include "presentation/ui/UIMainMenuButton.h"
#include "presentation/ui/UiBuilder.h"
#include "tests/presentation/UiCanvasTest.h"
#include "tests/support/ShippedContentTest.h"

namespace {

constexpr uint64_t kFindChests = 638400000000015002;
constexpr uint64_t kReefFishing = 638400000000014101;
constexpr uint64_t kRaft = 638400000000014001;

// The main screen's menu of the shipped game for a new player, whose day is settled.
class ScreenMenuIndicatorsTest : public UiCanvasTest<ShippedContentTest> {
protected:
    // The player's day and storage are set up before the screen is built, so the dots start from a
    // settled record. The closing Step lets one frame pass before a test looks at them.
    ScreenMenuIndicatorsTest() {
        const GameConfig* game = App::Configs->Get<GameConfig>();
        auto& hub = engine::SceneManager::CreateObject("GM").AddComponent<GM>();
        hub.softCurrencyConfig = game->softCurrency.Get();
        hub.hardCurrencyConfig = game->hardCurrency.Get();
        player->GlobalResetTimestamp();
        player->offlineIncome.Initialize();
        screen = BuildMainScreen(canvas, ui::Stretch(canvas, "Windows"), game);
        Step();
    }

    // Takes the first menu button that opens the window. If there is none it records a failure and
    // returns false, so an EXPECT_FALSE on a missing button cannot pass unnoticed.
    bool DotShown(WindowID window) const {
        for (const UIMainMenuButton* button : screen.menu) {
            if (button->windowID == window) return button->Owner().FindChild("RedDot")->ActiveSelf();
        }
        ADD_FAILURE() << "no menu button opens window " << static_cast<int>(window);
        return false;
    }

    // The storage opener has a field of its own on the screen, so it is not searched for in the
    // menu.
    bool StorageDotShown() const { return screen.offlineStorage->Owner().FindChild("RedDot")->ActiveSelf(); }
    OfflineIncome& Storage() { return player->offlineIncome; }

    MainScreen screen;
};

TEST_F(ScreenMenuIndicatorsTest, ANewPlayerSeesNoRedDot) {
    for (const WindowID window : {WindowID::Upgrades, WindowID::ResearchPanel, WindowID::SkillsPanel,
                                  WindowID::Quests, WindowID::Expeditions, WindowID::ShopPanel})
        EXPECT_FALSE(DotShown(window)) << static_cast<int>(window);
}

TEST_F(ScreenMenuIndicatorsTest, TheSkillsDotShowsWhileAPointWaits) {
    player->skills.AddSkillPoints(1);
    EXPECT_TRUE(DotShown(WindowID::SkillsPanel));

    // The single point is used up here. No heartbeat or frame comes between the checks, so the dot
    // has to follow the skill calls themselves.
    player->skills.Unlock(638400000000012011);
    EXPECT_FALSE(DotShown(WindowID::SkillsPanel));
}

TEST_F(ScreenMenuIndicatorsTest, TheQuestsDotShowsOnTheHeartbeatAfterAQuestIsReachedAndGoesWithItsClaim) {
    for (int chest = 0; chest < 3; ++chest) Events::OnMiniRewardFound.Raise(MiniRewardType::Chest);
    // Reaching the quest is not enough for this dot: it is read only after a heartbeat, whereas
    // the claim below must clear it at once.
    Events::OnEverySecond.Raise();
    EXPECT_TRUE(DotShown(WindowID::Quests));

    player->quests.Claim(kFindChests);
    EXPECT_FALSE(DotShown(WindowID::Quests));
}

TEST_F(ScreenMenuIndicatorsTest, TheShipsDotShowsWhileAShipIsBackWithItsRewardsAndGoesWithTheClaim) {
    // The ship has to belong to the player before it can be sent out.
    player->ships.AddNewShip(kRaft);
    player->expeditions.StartExpedition(kReefFishing, kRaft);
    EXPECT_FALSE(DotShown(WindowID::Expeditions));

    // Ends the trip directly, so the clock need not run through its length.
    player->expeditions.EndExpedition(kReefFishing);
    EXPECT_TRUE(DotShown(WindowID::Expeditions));

    player->expeditions.ClaimRewards(kReefFishing);
    EXPECT_FALSE(DotShown(WindowID::Expeditions));
}

TEST_F(ScreenMenuIndicatorsTest, TheStorageDotComesBackOnTheHeartbeatOnceTheDayAfterAnInstalmentIsOver) {
    ASSERT_TRUE(StorageDotShown()) << "a new storage waits for its first instalment";
    // The player gets exactly one instalment, in the currency the next stage asks for.
    // GetNextStage is dereferenced unchecked, which holds only below the last stage.
    player->inventory.SetAmount(Storage().GetNextStage()->price.currency.id, Storage().AmountToPay());
    Storage().Upgrade();
    EXPECT_FALSE(StorageDotShown());

    // Time and a frame alone must leave the dot as it was; it is the heartbeat that makes it look
    // at the storage again.
    clock.Advance(OfflineIncome::SECONDS_BETWEEN_PAYMENTS);
    Step();
    EXPECT_FALSE(StorageDotShown()) << "nothing has told the dot yet";
    Events::OnEverySecond.Raise();

    EXPECT_TRUE(StorageDotShown());
}

// The game builds its screen before it loads the player's record.
class EarlyScreenTest : public ScreenMenuIndicatorsTest {
protected:
    // The base fixture has already built its screen with a player; this one is built while
    // App::Player is null, so building it and its first frame must cope without a record.
    EarlyScreenTest() {
        App::Player = nullptr;
        early =
            BuildMainScreen(canvas, ui::Stretch(canvas, "Early windows"), App::Configs->Get<GameConfig>());
        Step();
    }
    // Runs before the base destructors, so they find the player in place again even when a test
    // stopped before restoring it.
    ~EarlyScreenTest() override { App::Player = loaded; }

    static bool Dot(const UIMainMenuButton& opener) {
        return opener.Owner().FindChild("RedDot")->ActiveSelf();
    }
    // Picked by its place in the menu, so the test asserts the window id first in case the order
    // changes.
    UIMainMenuButton& Ships() const { return *early.menu[4]; }

    // Initialised before the constructor's body runs, and so before App::Player is cleared there.
    Player* const loaded = App::Player;
    MainScreen early;
};

TEST_F(EarlyScreenTest, TheStorageDotShowsOnTheFirstHeartbeatAfterTheRecordIsLoaded) {
    EXPECT_FALSE(Dot(*early.offlineStorage));

    App::Player = loaded;
    Events::OnEverySecond.Raise();

    EXPECT_TRUE(Dot(*early.offlineStorage));
}

TEST_F(EarlyScreenTest, AShipThatCameBackWhileTheGameWasClosedShowsItsDotOnceTheIslandIsIn) {
    ASSERT_EQ(Ships().windowID, WindowID::Expeditions);
    // The record is changed through `loaded`, as App::Player is still null, and the dot must stay
    // off until the player is set and the level animation's event is raised.
    loaded->ships.AddNewShip(kRaft);
    loaded->expeditions.StartExpedition(kReefFishing, kRaft);
    loaded->expeditions.EndExpedition(kReefFishing);
    EXPECT_FALSE(Dot(Ships()));

    App::Player = loaded;
    Events::OnLevelAnimationComplete.Raise();

    EXPECT_TRUE(Dot(Ships()));
}

// How the storage stands, and whether its opener shows the red dot then.
struct StorageCase {
    // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::function<void(OfflineIncome&)> given;
    bool dot;
};
// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// case.
void PrintTo(const StorageCase& storage, std::ostream* out) {
    *out << storage.name;
}

class StorageDotTest : public ScreenMenuIndicatorsTest, public ::testing::WithParamInterface<StorageCase> {};

TEST_P(StorageDotTest, TheDotShowsExactlyWhileAnInstalmentCanBePaid) {
    GetParam().given(Storage());
    // The cases write the storage's fields directly, so the change has to be announced by hand
    // before the dot is read.
    Events::OnOfflineIncomeChanged.Raise();

    EXPECT_EQ(StorageDotShown(), GetParam().dot);
}

INSTANTIATE_TEST_SUITE_P(Storage, StorageDotTest,
                         ::testing::Values(StorageCase{"NewStorage", [](OfflineIncome&) {}, true},
                                           StorageCase{"InstalmentPaidAnHourAgo",
                                                       [](OfflineIncome& storage) {
                                                           // The field holds the moment the next payment falls
                                                           // due: one made an hour ago leaves the full wait
                                                           // less 3600 seconds.
                                                           storage.lastTimePayTimestamp =
                                                               Epoch::Timestamp() +
                                                               OfflineIncome::SECONDS_BETWEEN_PAYMENTS - 3600;
                                                       },
                                                       false},
                                           StorageCase{"WaitJustOver",
                                                       [](OfflineIncome& storage) {
                                                           // Due exactly now already counts as payable.
                                                           storage.lastTimePayTimestamp = Epoch::Timestamp();
                                                       },
                                                       true},
                                           StorageCase{"LastStage",
                                                       [](OfflineIncome& storage) {
                                                           while (!storage.IsOnMaxLevel()) ++storage.level;
                                                       },
                                                       false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
