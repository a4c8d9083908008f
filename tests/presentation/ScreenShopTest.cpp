/*
 * Buys the time skip and collects the free gems in the shop, checking prices, held gems and which
 * controls are visible. The panel and the popup for a refused payment are both built before the
 * window manager starts, and the shared hub gets its two currency configs from the game config.
 * The video service and its readiness check are static hooks, installed in the constructor and
 * removed in the destructor so that they do not reach other tests.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/GM.h"
#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "engine/ui/Text.h"
#include "presentation/screens/ShopPanel.h"
#include "presentation/screens/UINoCurrencyPopup.h"
#include "presentation/ui/MButton.h"
#include "tests/presentation/ScreenPanelTest.h"
#include "tests/support/InstantRewardedVideo.h"

namespace {

constexpr uint64_t kGems = 638400000000002002;

// The shop of the shipped game, with its currencies on the scene hub, beside the popup a refused payment
// opens: the time skip costs 20 gems for 4 hours and the free gems climb 5, 10, 20 a day. Videos end at once.
class ScreenShopTest : public ScreenPanelTest {
protected:
    ScreenShopTest() : shop(BuildShopPanel(windows)) {
        const GameConfig* game = App::Configs->Get<GameConfig>();
        GM& hub = engine::SceneManager::CreateObject("GM").AddComponent<GM>();
        hub.softCurrencyConfig = game->softCurrency.Get();
        hub.hardCurrencyConfig = game->hardCurrency.Get();
        MButton::IsVideoReady = [] { return true; };
        auto service = std::make_unique<InstantRewardedVideo>();
        // The raw pointer is taken before ownership moves to RewardedVideo, and is valid only
        // until another service is installed.
        videos = service.get();
        RewardedVideo::Install(std::move(service));
        BuildNoCurrencyPopup(windows);
        StartWindowManager();
        player->GlobalResetTimestamp();
    }
    ~ScreenShopTest() override {
        RewardedVideo::Install(nullptr);
        MButton::IsVideoReady = nullptr;
    }

    UIShopComponent& shop;
    InstantRewardedVideo* videos = nullptr;
};

// Tries the price from both sides: 19 gems are one short, so the popup opens and nothing is taken,
// while exactly 20 are enough and leave 0.
TEST_F(ScreenShopTest, TheSkipCostsItsGemsAndWithoutThemTheNotEnoughPopupOpens) {
    player->inventory.SetAmount(kGems, 19);
    Open(WindowID::ShopPanel);
    EXPECT_EQ(shop.btnSkip->Value(), "<sprite=2> 20");
    EXPECT_EQ(shop.txtSkipHours->DisplayedText(), "Every building produces 4 hours at once");

    Tap(shop.btnSkip->Owner());
    StepSeconds(1);
    EXPECT_TRUE(manager->IsOpened(WindowID::NoCurrency));
    EXPECT_EQ(Held(kGems), 19);

    Tap(manager->Get(WindowID::NoCurrency)->GetComponent<UINoCurrencyPopup>()->btnOk->Owner());
    StepSeconds(1);
    ASSERT_TRUE(manager->IsOpened(WindowID::ShopPanel));
    player->inventory.SetAmount(kGems, 20);
    Tap(shop.btnSkip->Owner());
    StepSeconds(1);
    EXPECT_EQ(Held(kGems), 0);
}

TEST_F(ScreenShopTest, EachVideoClimbsTheFreeGemLadderUntilTheCountdownTakesItsPlace) {
    const double before = Held(kGems);
    Open(WindowID::ShopPanel);
    EXPECT_EQ(shop.btnFree->Value(), "Collect 5");
    EXPECT_EQ(shop.txtCounter->DisplayedText(), "Collected: 0/3");

    // Each pass needs the button still visible, as it gives way to the countdown only after the
    // third video. The three rewards add up to 5 + 10 + 20 = 35 gems.
    for (int video = 0; video < 3; ++video) {
        ASSERT_TRUE(shop.btnFree->Owner().ActiveSelf());
        Tap(shop.btnFree->Owner());
        StepSeconds(1.5);
    }

    EXPECT_EQ(Held(kGems), before + 5 + 10 + 20);
    EXPECT_EQ(videos->placements.size(), 3u);
    EXPECT_EQ(shop.txtCounter->DisplayedText(), "Collected: 3/3");
    EXPECT_FALSE(shop.btnFree->Owner().ActiveSelf());
    EXPECT_TRUE(shop.txtTimer->Owner().ActiveSelf());
}

}  // namespace
