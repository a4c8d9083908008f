#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/GM.h"
#include "core/Player.h"
#include "core/config/ConfigManager.h"
#include "core/items/ItemConfig.h"
#include "core/rewards/ItemReward.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/effects/ParticleToTarget.h"
#include "presentation/effects/RewardTweenComponent.h"
#include "presentation/effects/UIIcon.h"
#include "presentation/effects/UIRewardPopup.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/windows/WindowManager.h"
#include "presentation/windows/WindowScaleTween.h"
#include "tests/presentation/UiCanvasTest.h"
#include "tests/support/ShippedContentTest.h"

namespace {

constexpr uint64_t kCoins = 638400000000002001;
constexpr uint64_t kGems = 638400000000002002;
constexpr uint64_t kPlanks = 638400000000002011;

const ItemConfig* Item(uint64_t id) {
    return App::Configs->Get<ItemConfig>(id);
}
double Held(uint64_t id) {
    return App::Player->inventory.GetAmount(id);
}

// The shipped game's new player with a main screen: the coin and gem counters at the top and the fly
// effect over everything.
class RewardTokensTest : public UiCanvasTest<ShippedContentTest> {
protected:
    RewardTokensTest() {
        auto& hub = engine::SceneManager::CreateObject("GM").AddComponent<GM>();
        hub.softCurrencyConfig = App::Configs->Get<ItemConfig>(kCoins);
        hub.hardCurrencyConfig = App::Configs->Get<ItemConfig>(kGems);
        coins = &ui::Node(canvas, "Coins", ui::Pinned({0, 1}, {40, -40}, {300, 100}));
        gems = &ui::Node(canvas, "Gems", ui::Pinned({1, 1}, {-40, -40}, {300, 100}));
        effect = &ui::Stretch(canvas, "Effects").AddComponent<ParticleToTarget>();
        effect->softCurrencyTarget = coins;
        effect->hardCurrencyTarget = gems;
        App::Player->inventory.SetAmount(kCoins, 0);
        App::Player->inventory.SetAmount(kGems, 0);
    }

    engine::SceneObject* coins = nullptr;
    engine::SceneObject* gems = nullptr;
    ParticleToTarget* effect = nullptr;
};

TEST_F(RewardTokensTest, TheAmountIsCreditedBeforeAnyTokenFlies) {
    ParticleToTarget::PlayCurrency(Item(kCoins), 250, 15);

    EXPECT_EQ(Held(kCoins), 250);
    EXPECT_EQ(effect->FlyingTokens(), 15);
}

struct TokenCase {
    const char* name;
    double amount;
    int tokensAsked;
    double credited;
    int tokensFlying;
};

class RewardTokenCounts : public RewardTokensTest, public ::testing::WithParamInterface<TokenCase> {};

TEST_P(RewardTokenCounts, TokensAndCreditFollowTheAmount) {
    ParticleToTarget::PlayCurrency(Item(kCoins), GetParam().amount, GetParam().tokensAsked);

    EXPECT_EQ(Held(kCoins), GetParam().credited);
    EXPECT_EQ(effect->FlyingTokens(), GetParam().tokensFlying);
}

INSTANTIATE_TEST_SUITE_P(RewardTokens, RewardTokenCounts,
                         ::testing::Values(TokenCase{"FewerCoinsThanTokensFlyAsOne", 3, 10, 3, 1},
                                           TokenCase{"BelowOneFliesNothing", 0.4, 5, 0, 0},
                                           TokenCase{"HalfRoundsDownToEven", 2.5, 1, 2, 1},
                                           TokenCase{"HalfRoundsUpToEven", 3.5, 1, 4, 1},
                                           TokenCase{"NoTokensAskedFliesOne", 50, 0, 50, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RewardTokensTest, TokensPopUpATenthApartAndEachLandingPulsesTheCounter) {
    int landed = 0;
    ParticleToTarget::PlayCurrency(Item(kCoins), 100, 5, 1, std::nullopt, [&] { landed = 5; });
    const auto tokens = effect->Owner().Children().size();
    ASSERT_EQ(tokens, 5u);
    std::vector<float> scales;
    StepSeconds(0.15);
    for (const auto& token : effect->Owner().Children()) scales.push_back(token->GetTransform().localScale.x);

    EXPECT_GT(scales[0], 0);
    EXPECT_GT(scales[1], 0);
    EXPECT_EQ(scales[2], 0);
    EXPECT_EQ(landed, 0);

    StepSeconds(2);

    EXPECT_EQ(landed, 5);
    EXPECT_EQ(effect->FlyingTokens(), 0);
}

TEST_F(RewardTokensTest, GemsFlyToTheGemCounter) {
    ParticleToTarget::PlayCurrency(Item(kGems), 1, 1);
    StepSeconds(0.4 + 0.9);
    ASSERT_EQ(effect->FlyingTokens(), 1);
    const engine::Vec2 token = CentreOf(*effect->Owner().Children().front());

    EXPECT_LT(std::abs(token.x - CentreOf(*gems).x), std::abs(token.x - CentreOf(*coins).x));
}

TEST_F(RewardTokensTest, WithoutAScreenTheCreditStillHappensAndTheCallerHearsTheEnd) {
    effect->Owner().SetActive(false);
    bool over = false;

    ParticleToTarget::Play(10, *coins, Item(kCoins), 30, [&] { over = true; });

    EXPECT_EQ(Held(kCoins), 30);
    EXPECT_TRUE(over);
}

// The reward popup with three icon slots in a running window manager.
class RewardPopupTest : public UiCanvasTest<ShippedContentTest> {
protected:
    RewardPopupTest() {
        auto& windows = ui::Stretch(canvas, "Windows");
        auto& object = ui::Stretch(windows, "RewardPopup");
        object.SetActive(false);
        popup = &object.AddComponent<UIRewardPopup>();
        popup->id = WindowID::RewardPopup;
        popup->type = WindowType::Popup;
        popup->Tween = &object.AddComponent<WindowScaleTween>();
        for (int index = 0; index < 3; ++index) {
            auto& iconObject = ui::Node(object, "Icon", ui::Centered({200, 200}));
            auto& icon = iconObject.AddComponent<UIIcon>();
            icon.txtAmount = &ui::Label(iconObject, "Amount", ui::Centered({200, 60}), "", 40, {});
            popup->icons.emplace_back(&icon);
        }
        auto& managerObject = engine::SceneManager::CreateObject("WindowManager");
        managerObject.SetActive(false);
        manager = &managerObject.AddComponent<WindowManager>();
        manager->parent = &windows;
        managerObject.SetActive(true);
        App::Windows = manager;
        App::Player->inventory.SetAmount(kPlanks, 0);
    }
    ~RewardPopupTest() override { App::Windows = nullptr; }

    const ItemReward& Planks(double amount) {
        auto& reward = rewards.emplace_back(std::make_unique<ItemReward>());
        reward->item = ConfigRef<ItemConfig>(kPlanks);
        reward->amount = amount;
        return *reward;
    }

    int IconsShown() const {
        int shown = 0;
        for (const auto& icon : popup->icons) shown += icon->Owner().ActiveSelf() ? 1 : 0;
        return shown;
    }

    std::vector<std::unique_ptr<ItemReward>> rewards;
    UIRewardPopup* popup = nullptr;
    WindowManager* manager = nullptr;
};

TEST_F(RewardPopupTest, RewardsQueuedBeforeOpeningAreShownAndGrantedOnce) {
    UIRewardPopup::AddReward(Planks(10));
    UIRewardPopup::AddReward(Planks(5));

    manager->Open(WindowID::RewardPopup);
    StepSeconds(0.5);

    EXPECT_EQ(Held(kPlanks), 15);
    EXPECT_EQ(IconsShown(), 2);
    EXPECT_EQ(popup->icons[0]->txtAmount->text, "x10");
    EXPECT_EQ(popup->icons[1]->txtAmount->text, "x5");

    manager->Close(WindowID::RewardPopup, true);
    StepSeconds(1);

    EXPECT_EQ(Held(kPlanks), 15);
    EXPECT_FALSE(manager->IsOpened(WindowID::RewardPopup));
}

TEST_F(RewardPopupTest, MoreRewardsThanIconsAreAllGranted) {
    for (double amount : {1, 2, 3, 4}) UIRewardPopup::AddReward(Planks(amount));

    manager->Open(WindowID::RewardPopup);
    StepSeconds(0.5);

    EXPECT_EQ(IconsShown(), 3);
    EXPECT_EQ(Held(kPlanks), 10);
}

TEST_F(RewardPopupTest, ARewardQueuedWhileTheOpenPopupShowsIsGrantedAtOnce) {
    UIRewardPopup::AddReward(Planks(10));
    manager->Open(WindowID::RewardPopup);
    StepSeconds(0.5);

    UIRewardPopup::AddReward(Planks(7));

    EXPECT_EQ(Held(kPlanks), 17);
    EXPECT_EQ(IconsShown(), 2);
    EXPECT_EQ(UIRewardPopup::WaitingCount(), 0u);
}

TEST_F(RewardPopupTest, ARewardQueuedWhileThePopupClosesGetsItsOwnPopupAndIsGrantedOnce) {
    UIRewardPopup::AddReward(Planks(10));
    manager->Open(WindowID::RewardPopup);
    StepSeconds(0.5);
    manager->Close(WindowID::RewardPopup, false);

    UIRewardPopup::AddReward(Planks(7));
    EXPECT_EQ(Held(kPlanks), 10);
    StepSeconds(1);

    EXPECT_TRUE(manager->IsOpened(WindowID::RewardPopup));
    EXPECT_EQ(Held(kPlanks), 17);
    EXPECT_EQ(IconsShown(), 1);

    manager->Close(WindowID::RewardPopup, true);
    StepSeconds(1);
    EXPECT_EQ(Held(kPlanks), 17);
}

TEST_F(RewardPopupTest, APopupClosedBeforeItShowedKeepsItsRewardsForTheNextOpening) {
    UIRewardPopup::AddReward(Planks(4));
    manager->Open(WindowID::RewardPopup);
    manager->Close(WindowID::RewardPopup, true);
    StepSeconds(1);

    EXPECT_EQ(Held(kPlanks), 4);
    EXPECT_EQ(UIRewardPopup::WaitingCount(), 0u);
}

// An icon on the new player's coins.
class UIIconTest : public UiCanvasTest<ShippedContentTest> {
protected:
    UIIconTest() {
        auto& object = ui::Node(canvas, "Icon", ui::Centered({200, 200}));
        icon = &object.AddComponent<UIIcon>();
        icon->txtAmount = &ui::Label(object, "Amount", ui::Centered({200, 60}), "", 40, {});
        icon->greenColor = engine::Color::FromRgb(0x00ff00);
        icon->redColor = engine::Color::FromRgb(0xff0000);
        icon->whiteColor = engine::Color::FromRgb(0xffffff);
    }

    UIIcon* icon = nullptr;
};

struct PriceCase {
    const char* name;
    double held;
    engine::Color expected;
};

class UIIconPrice : public UIIconTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(UIIconPrice, APriceShowsGreenWhenThePlayerHasEnoughAndRedWhenNot) {
    App::Player->inventory.SetAmount(kCoins, GetParam().held);

    icon->Set(Item(kCoins), 100);

    EXPECT_EQ(icon->txtAmount->text, "x100");
    EXPECT_EQ(icon->txtAmount->color, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(UIIcon, UIIconPrice,
                         ::testing::Values(PriceCase{"Enough", 150, engine::Color::FromRgb(0x00ff00)},
                                           PriceCase{"Exactly", 100, engine::Color::FromRgb(0x00ff00)},
                                           PriceCase{"Missing", 50, engine::Color::FromRgb(0xff0000)}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(UIIconTest, AHeldAmountFollowsTheInventoryAndNoItemHidesTheIcon) {
    App::Player->inventory.SetAmount(kCoins, 1200);
    icon->Set(Item(kCoins));

    App::Player->inventory.AddItem(kCoins, 300);
    EXPECT_EQ(icon->txtAmount->text, "x1.5K");
    EXPECT_EQ(icon->txtAmount->color, icon->whiteColor);

    icon->Set(static_cast<const ItemConfig*>(nullptr));
    EXPECT_FALSE(icon->Owner().ActiveSelf());
}

}  // namespace
