/*
 * Checks the shop's two offers, a time skip paid in gems and a daily ladder of free gems for
 * watching videos, along with the panel that shows them and the validation of their configuration.
 * The fixture wires up the globals the shop works with and keeps pointers to the shop, its
 * configuration and the video service, so tests can change them and read the results. The ladder's
 * state is a count of videos used and the time of the next reset. Reading the timeout is what
 * renews it, so tests that depend on a fresh day make that read first.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/Epoch.h"
#include "core/GM.h"
#include "core/Player.h"
#include "core/TimersManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/ContentTypes.h"
#include "core/config/MasterConfig.h"
#include "core/items/ItemConfig.h"
#include "core/items/ItemDatabase.h"
#include "economy/shop/Shop.h"
#include "economy/shop/ShopConfig.h"
#include "economy/shop/ShopPanelState.h"
#include "engine/Scene.h"
#include "services/notifications/Toast.h"
#include "tests/presentation/WindowTestScene.h"
#include "tests/support/InstantRewardedVideo.h"

namespace {

constexpr uint64_t kGems = 12;
constexpr double kSkipPrice = 20;
constexpr int kSkipHours = 4;
// One step per video of the day; a full climb pays 5 + 10 + 20 = 35 gems.
const std::vector<double> kLadder{5, 10, 20};

// A player with a shop selling a 4-hour skip for 20 gems and a ladder of 5, 10 and 20 free gems, the
// missing-currency window, and videos that end at once. Toasts are written down in `toasts`.
class ShopTest : public WindowSceneTest {
protected:
    ShopTest() {
        RegisterContentTypes();
        auto master = std::make_unique<MasterConfig>();
        auto gems = std::make_unique<ItemConfig>();
        gems->id = kGems;
        gems->name = "Gems";
        master->Add(std::move(gems));
        auto shopConfig = std::make_unique<ShopConfig>();
        shopConfig->id = 30;
        shopConfig->skipOnePrice = kSkipPrice;
        shopConfig->skipOneHours = kSkipHours;
        shopConfig->freeGemAmounts = kLadder;
        // Taken before ownership moves into the master configuration, so tests can still change
        // the shop's values afterwards.
        config = shopConfig.get();
        master->Add(std::move(shopConfig));
        App::Configs =
            &engine::SceneManager::CreateObject("Configs").AddComponent<ConfigManager>(std::move(master));
        App::Timers = &timers;
        // Built from App::Configs, so it has to come after that global is set.
        database.emplace(App::Configs);
        App::Items = &*database;
        GM& hub = engine::SceneManager::CreateObject("GM").AddComponent<GM>();
        hub.hardCurrencyConfig = App::Configs->Get<ItemConfig>(kGems);
        AddWindow(WindowID::NoCurrency, WindowType::Popup);
        StartManager();
        auto service = std::make_unique<InstantRewardedVideo>();
        // Kept as a plain pointer because Install takes ownership in the next step.
        videos = service.get();
        RewardedVideo::Install(std::move(service));
        player.emplace();
        App::Player = &*player;
        shop = &player->shop;
        toastHeard = Toast::OnShown.Add([this](const std::string& text) { toasts.push_back(text); });
        Step();
    }

    ~ShopTest() override {
        RewardedVideo::Install(nullptr);
        // Cleared before the player is destroyed, so that the global never points to a dead
        // player.
        App::Player = nullptr;
        player.reset();
        App::Items = nullptr;
        App::Timers = nullptr;
        App::Configs = nullptr;
    }

    double Gems() const { return player->inventory.GetAmount(kGems); }

    // Moves the wall clock to a moment and lets the game clock see it.
    void SetClock(double unixSeconds) {
        clock.SetUnixSeconds(unixSeconds);
        Step();
    }

    ShopConfig* config = nullptr;
    TimersManager timers;
    std::optional<ItemDatabase> database;
    InstantRewardedVideo* videos = nullptr;
    std::optional<Player> player;
    Shop* shop = nullptr;
    std::vector<std::string> toasts;
    // Declared after toasts and thus destroyed before it, so the list outlives the subscription
    // whose listener appends to it.
    engine::Subscription toastHeard;
};

struct SkipCase {
    const char* name;
    double gemsHeld;
    double gemsAfter;
    bool skipped;
};

// gtest calls this to print a parameter, so a failure shows the case's name.
void PrintTo(const SkipCase& skip, std::ostream* out) {
    *out << skip.name;
}

class ShopSkipTest : public ShopTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(ShopSkipTest, ATimeSkipIsPaidInFullOrRefusedWithTheMissingCurrencyWindow) {
    const SkipCase skip = GetParam();
    if (skip.gemsHeld > 0) player->inventory.AddItem(kGems, skip.gemsHeld);

    shop->SkipTime(kSkipPrice, kSkipHours);

    EXPECT_EQ(Gems(), skip.gemsAfter);
    // Window and toast exclude each other: a refused skip opens the window and says nothing, a
    // paid one does the reverse.
    EXPECT_EQ(manager->IsOpened(WindowID::NoCurrency), !skip.skipped);
    EXPECT_EQ(toasts, skip.skipped ? std::vector<std::string>{"Skipped 4H!"} : std::vector<std::string>{});
}

// With 25 gems 5 are left, with exactly 20 none. 19 is one short and stays 19, so nothing is taken
// in part.
INSTANTIATE_TEST_SUITE_P(Skips, ShopSkipTest,
                         ::testing::Values(SkipCase{"MoreThanThePrice", 25, 5, true},
                                           SkipCase{"ExactlyThePriceLeavesNothing", kSkipPrice, 0, true},
                                           SkipCase{"OneGemShortSpendsNothing", kSkipPrice - 1,
                                                    kSkipPrice - 1, false},
                                           SkipCase{"NoGemsAtAll", 0, 0, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ShopTest, ANegativePriceIsRefusedAndGivesNothing) {
    player->inventory.AddItem(kGems, 5);

    // Subtracting a price of -100 would raise the 5 gems to 105, so the amount must stay as it
    // was.
    shop->SkipTime(-100, kSkipHours);

    EXPECT_EQ(Gems(), 5);
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "[Shop]"));
}

TEST_F(ShopTest, ADayOfVideosClimbsTheLadderThenCountsDownToTheReset) {
    ShopPanelState panel(*shop);
    panel.Show();
    std::vector<double> paid;
    for (std::size_t video = 0; video < kLadder.size(); ++video) {
        // A timeout of 0 means that a video can be collected now; it has to hold before each step
        // of the ladder.
        ASSERT_EQ(shop->FreeAdGamesTimeout(), 0);
        const double before = Gems();
        panel.CollectFree();
        // Records the gain of each video rather than the total, so the order of the steps is
        // checked too.
        paid.push_back(Gems() - before);
    }

    EXPECT_EQ(paid, kLadder);
    EXPECT_EQ(panel.counterText, "Collected: 3/3");
    EXPECT_TRUE(panel.timerVisible);
    EXPECT_FALSE(panel.freeButtonVisible);
    EXPECT_EQ(shop->FreeAdGamesTimeout(), Epoch::Duration(player->GlobalResetTimestamp()));
    EXPECT_GT(shop->FreeAdGamesTimeout(), 0);
}

TEST_F(ShopTest, AtTheTopOfTheLadderNoVideoIsOffered) {
    // Renews the ladder first, so that no pending renewal is left to undo the count written next.
    shop->FreeAdGamesTimeout();
    shop->usedAdGems = shop->MaxFreeAdGems();

    shop->AddHCForAd();

    EXPECT_TRUE(videos->placements.empty());
    EXPECT_EQ(Gems(), 0);
}

TEST_F(ShopTest, ASkippedVideoPaysNothingAndDoesNotCount) {
    videos->skipEveryVideo = true;

    shop->AddHCForAd();

    // The video was requested, so the missing gems come from skipping it and not from a refusal to
    // show it.
    EXPECT_EQ(videos->placements, std::vector<std::string>{"add_hc_for_ad"});
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(shop->usedAdGems, 0);
}

TEST_F(ShopTest, TheFirstReadAfterTheDailyResetStartsTheLadderAgain) {
    shop->FreeAdGamesTimeout();
    for (std::size_t video = 0; video < kLadder.size(); ++video) shop->AddHCForAd();
    const Timestamp reset = player->GlobalResetTimestamp();

    // One second past the reset the fixture's player had for that day.
    SetClock(static_cast<double>(reset) + 1);

    EXPECT_EQ(shop->usedAdGems, 3) << "the ladder renews only when its timeout is read";
    EXPECT_EQ(shop->FreeAdGamesTimeout(), 0);
    EXPECT_EQ(shop->usedAdGems, 0);
    EXPECT_EQ(shop->CurrentFreeHCToCollect(), kLadder.front());
}

// From 2038-01-18, the day before a 32-bit count of seconds ends, the ladder renews on each of three days.
TEST_F(ShopTest, TheLadderRenewsEveryDayAcross2038) {
    // Noon UTC on 2038-01-18, a little over 15 hours before the largest signed 32-bit second
    // count, 2,147,483,647.
    SetClock(2'147'385'600 + 12 * 3600);
    Epoch::ForceUpdateGlobalResetTime();
    std::vector<double> gemsAtEachDay;
    for (int day = 0; day < 3; ++day) {
        shop->FreeAdGamesTimeout();
        for (std::size_t video = 0; video < kLadder.size(); ++video) shop->AddHCForAd();
        gemsAtEachDay.push_back(Gems());
        // Stepping just past the current reset starts the next day. Each day adds a full ladder of
        // 35, hence 35, 70 and 105.
        SetClock(static_cast<double>(player->GlobalResetTimestamp()) + 1);
    }

    EXPECT_EQ(gemsAtEachDay, (std::vector<double>{35, 70, 105}));
    // The stored reset itself must lie beyond the 32-bit limit, which a narrower field could not
    // hold.
    EXPECT_GT(shop->resetTimeStamp, std::numeric_limits<int32_t>::max());
}

TEST_F(ShopTest, MovingTheClockBackDoesNotRenewTheLadderEarly) {
    shop->FreeAdGamesTimeout();
    for (std::size_t video = 0; video < kLadder.size(); ++video) shop->AddHCForAd();
    const double now = clock.UnixSeconds();

    // Three days back, the stored reset is still ahead, so the wait goes on and the three used
    // videos stay counted.
    SetClock(now - 3 * 86400);

    EXPECT_GT(shop->FreeAdGamesTimeout(), 0);
    EXPECT_EQ(shop->usedAdGems, 3);
}

TEST_F(ShopTest, MovingTheClockDaysForwardRenewsTheLadderOnlyOnce) {
    shop->FreeAdGamesTimeout();
    for (std::size_t video = 0; video < kLadder.size(); ++video) shop->AddHCForAd();
    const double gemsOfOneDay = Gems();

    SetClock(clock.UnixSeconds() + 5 * 86400);
    // Five days have passed, but the first read renews the ladder once. Three of the ten tries are
    // paid and the rest find it used up, so the total is 2 × 35 = 70.
    for (int tries = 0; tries < 10; ++tries) {
        shop->FreeAdGamesTimeout();
        shop->AddHCForAd();
    }

    EXPECT_EQ(Gems(), 2 * gemsOfOneDay);
}

TEST_F(ShopTest, ThePanelShowsThePricesInPlainNumbers) {
    // Large enough to tell plain digits from a shortened form such as 2.5K.
    config->skipOnePrice = 2500;
    ShopPanelState panel(*shop);

    panel.Show();

    EXPECT_EQ(panel.skipButtonText, "<sprite=2> 2500");
    EXPECT_EQ(panel.freeButtonCaption, "Collect 5");
    EXPECT_EQ(panel.counterText, "Collected: 0/3");
    EXPECT_TRUE(panel.freeButtonVisible);
    EXPECT_FALSE(panel.timerVisible);
}

TEST_F(ShopTest, TheLadderIsSaved) {
    shop->FreeAdGamesTimeout();
    shop->AddHCForAd();

    EXPECT_EQ(shop->usedAdGems, 1);
    // The reset is stored along with the count, so that a later read can tell whether the used
    // video belongs to the current day.
    EXPECT_EQ(shop->resetTimeStamp, player->GlobalResetTimestamp());
}

struct ConfigFault {
    const char* name;
    // A plain function pointer, so the lambdas in the cases can't capture anything.
    void (*breakIt)(ShopConfig&);
    const char* field;
};

void PrintTo(const ConfigFault& fault, std::ostream* out) {
    *out << fault.name;
}

class ShopConfigFaultTest : public ::testing::TestWithParam<ConfigFault> {};

TEST_P(ShopConfigFaultTest, ABrokenShopStopsStartUpNamingTheField) {
    // Starts from valid values and breaks one of them, so the error can only be about that field.
    // An empty master configuration is enough for this check.
    ShopConfig shopConfig;
    shopConfig.skipOnePrice = kSkipPrice;
    shopConfig.skipOneHours = kSkipHours;
    shopConfig.freeGemAmounts = kLadder;
    GetParam().breakIt(shopConfig);
    std::string error;

    EXPECT_FALSE(shopConfig.Validate(MasterConfig{}, error));
    EXPECT_NE(error.find(GetParam().field), std::string::npos) << error;
}

// The ladder needs at least one step and each step must pay something: a 0 between 5 and 20 is
// reported with its index, freeGemAmounts[1].
INSTANTIATE_TEST_SUITE_P(
    Faults, ShopConfigFaultTest,
    ::testing::Values(
        ConfigFault{"EmptyLadder", [](ShopConfig& c) { c.freeGemAmounts.clear(); }, "freeGemAmounts"},
        ConfigFault{"ZeroStep", [](ShopConfig& c) { c.freeGemAmounts[1] = 0; }, "freeGemAmounts[1]"},
        ConfigFault{"NegativePrice", [](ShopConfig& c) { c.skipOnePrice = -1; }, "skipOnePrice"},
        ConfigFault{"NoHours", [](ShopConfig& c) { c.skipOneHours = 0; }, "skipOneHours"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
