/*
 * Checks how rewards reach the inventory while the interface presents them: as tokens that fly to
 * a counter, as icons in a popup and as the amount on an item icon. The common rule is that the
 * credit doesn't hang on the show: a reward is granted once whether tokens fly, the effect is
 * switched off, or the popup is opening, closing or gone. The token fixtures call the effect
 * directly or claim through a button, while the popup fixtures run a window manager and step time
 * to reach a given moment. Tests that install the player economy end with a null PlayerProgress
 * install, so that it isn't left behind for the next test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "activities/expeditions/Expedition.h"
#include "activities/minirewards/MiniRewardComponent.h"
#include "activities/minirewards/MiniRewardType.h"
#include "activities/minirewards/MiniRewardsManager.h"
#include "core/App.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/Player.h"
#include "core/config/ConfigManager.h"
#include "core/items/ItemConfig.h"
#include "core/rewards/ItemReward.h"
#include "core/rewards/PlayerProgress.h"
#include "core/rewards/ShipReward.h"
#include "economy/PlayerEconomy.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "presentation/effects/ParticleToTarget.h"
#include "presentation/effects/RewardPresentation.h"
#include "presentation/effects/RewardTweenComponent.h"
#include "presentation/effects/UIIcon.h"
#include "presentation/effects/UIRewardPopup.h"
#include "presentation/ui/Accessibility.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/windows/WindowManager.h"
#include "tests/presentation/ScreenPanelTest.h"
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
        // The counters sit in opposite top corners, so a token's horizontal position alone tells
        // which of them it is heading for.
        coins = &ui::Node(canvas, "Coins", ui::Pinned({0, 1}, {40, -40}, {300, 100}));
        gems = &ui::Node(canvas, "Gems", ui::Pinned({1, 1}, {-40, -40}, {300, 100}));
        effect = &ui::Stretch(canvas, "Effects").AddComponent<ParticleToTarget>();
        effect->softCurrencyTarget = coins;
        effect->hardCurrencyTarget = gems;
        // From zero, the held amount is the credit itself, and tests can compare the two without a
        // subtraction.
        App::Player->inventory.SetAmount(kCoins, 0);
        App::Player->inventory.SetAmount(kGems, 0);
    }

    // How far from the point the farthest token is, in screen pixels; tokens start at most 49 canvas units
    // from the point they rise from.
    float FarthestTokenFrom(engine::Vec2 point) const {
        // With no token in the air the result stays 0, which passes any upper limit. A test that
        // limits the distance has to check first that tokens are there.
        float farthest = 0;
        for (const auto& token : effect->Owner().Children())
            farthest = std::max(farthest, (CentreOf(*token) - point).Length());
        return farthest;
    }
    // Turns a limit in canvas units into screen pixels, the unit in which the distances above are
    // measured, so that the limit holds at any canvas scale.
    float PixelsPerUnit() const { return engine::RectTransform::PlacementOf(effect->Owner()).pixelsPerUnit; }

    engine::SceneObject* coins = nullptr;
    engine::SceneObject* gems = nullptr;
    ParticleToTarget* effect = nullptr;
};

// No frame is stepped between the call and the checks, so the credit has to happen inside
// PlayCurrency and can't wait for a token to land.
TEST_F(RewardTokensTest, TheAmountIsCreditedBeforeAnyTokenFlies) {
    ParticleToTarget::PlayCurrency(Item(kCoins), 250, 15);

    EXPECT_EQ(Held(kCoins), 250);
    EXPECT_EQ(effect->FlyingTokens(), 15);
}

// Without tokens there is no landing that could report the end later. The callback therefore has
// to run inside the call, or a caller that waits for it would wait for good.
TEST_F(RewardTokensTest, WithReducedMotionTheAmountIsCreditedAndNoTokenFlies) {
    accessibility::SetReducedMotion(true);
    bool over = false;

    ParticleToTarget::PlayCurrency(Item(kCoins), 250, 15, 1, {}, [&over] { over = true; });

    EXPECT_EQ(Held(kCoins), 250);
    EXPECT_EQ(effect->FlyingTokens(), 0);
    EXPECT_TRUE(over) << "the caller hears at once that the effect is over";
}

// The first two numbers are what the effect is asked for, the last two what must come of it. The
// credit differs from the amount wherever the amount isn't a whole number.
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

// Amounts are rounded to whole numbers, with a half going to the even neighbour: 2.5 credits 2 and
// 3.5 credits 4. An amount of 0.4 becomes 0, and then no token flies either. Asking for 10 tokens
// for 3 coins gives a single token rather than three, and asking for none still gives one, so a
// credit above zero is seen.
INSTANTIATE_TEST_SUITE_P(RewardTokens, RewardTokenCounts,
                         ::testing::Values(TokenCase{"FewerCoinsThanTokensFlyAsOne", 3, 10, 3, 1},
                                           TokenCase{"BelowOneFliesNothing", 0.4, 5, 0, 0},
                                           TokenCase{"HalfRoundsDownToEven", 2.5, 1, 2, 1},
                                           TokenCase{"HalfRoundsUpToEven", 3.5, 1, 4, 1},
                                           TokenCase{"NoTokensAskedFliesOne", 50, 0, 50, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RewardTokensTest, TokensPopUpATenthApartAndEachLandingPulsesTheCounter) {
    // The end callback sets this in one go: 0 means the effect is still running and 5 that it is
    // over. It is not a count of single landings.
    int landed = 0;
    ParticleToTarget::PlayCurrency(Item(kCoins), 100, 5, 1, std::nullopt, [&] { landed = 5; });
    const auto tokens = effect->Owner().Children().size();
    // The checks below index the scales by token, so the test must stop here if fewer tokens were
    // made.
    ASSERT_EQ(tokens, 5u);
    std::vector<float> scales;
    // Starts are 0.1 s apart: at 0.15 s the tokens due at 0 and 0.1 s have begun to grow, while
    // the third, due at 0.2 s, still has a scale of 0.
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
    // The token has to be well on its way, so that it is nearer to its own counter, but not yet
    // landed. A landed token is no longer among the effect's children, and front() would have
    // nothing to return; the assertion below guards that.
    StepSeconds(0.4 + 0.9);
    ASSERT_EQ(effect->FlyingTokens(), 1);
    const engine::Vec2 token = CentreOf(*effect->Owner().Children().front());

    EXPECT_LT(std::abs(token.x - CentreOf(*gems).x), std::abs(token.x - CentreOf(*coins).x));
}

TEST_F(RewardTokensTest, WithoutAScreenTheCreditStillHappensAndTheCallerHearsTheEnd) {
    // Switches off the object that carries the effect, as when the main screen isn't there. No
    // frame is stepped after the call, so the credit and the callback both have to come from Play
    // itself.
    effect->Owner().SetActive(false);
    bool over = false;

    ParticleToTarget::Play(10, *coins, Item(kCoins), 30, [&] { over = true; });

    EXPECT_EQ(Held(kCoins), 30);
    EXPECT_TRUE(over);
}

TEST_F(RewardTokensTest, ATreasureFoundOnTheIslandSendsItsTokensFromWhereItStands) {
    InstallPlayerEconomy();
    // The treasure stands in the world and the tokens rise on the canvas, so a main camera is
    // needed to turn the one position into the other.
    engine::SceneManager::CreateObject("Camera").AddComponent<engine::Camera>();
    auto& treasures = engine::SceneManager::CreateObject("MiniRewards").AddComponent<MiniRewardsManager>();
    auto& spotObject = engine::SceneManager::CreateObject("Spot");
    spotObject.GetTransform().localPosition = {3.4f, -4, 0};
    auto& spot = spotObject.AddComponent<MiniRewardComponent>();
    Step();
    // The current treasure is set by hand, so the test doesn't depend on when or where the manager
    // would place one.
    treasures.currentReward = &spot;

    treasures.RewardFound();

    // At least one token must exist, because FarthestTokenFrom gives 0 for none and the distance
    // check would then pass without testing anything.
    ASSERT_GE(effect->FlyingTokens(), 1);
    const engine::Vec2 standsAt = engine::Camera::Main()->WorldToScreen(spot.Position());
    // The limit is one unit above the 49 at which a token may start. It is checked before any
    // frame passes, while the tokens are still where they started.
    EXPECT_LE(FarthestTokenFrom(standsAt), 50 * PixelsPerUnit());
    PlayerProgress::Install(nullptr);
}

// The main screen's counters and tokens with the game's reward presentation, and a claim button that
// claims a quest, an achievement or an expedition the way their panels do. Five animals have been found and
// the expedition is back.
enum class Claimed { Quest, Achievement, Expedition };

// The item and amount are the one credit that is checked, while the token count covers the whole
// claim. The expedition case checks only its 20 planks, yet its 10 tokens include those of the
// coins.
struct ClaimCase {
    const char* name;
    Claimed claimed;
    uint64_t id;
    uint64_t item;
    double amount;
    int tokens;
};
// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// failure messages instead of the bytes of the struct.
void PrintTo(const ClaimCase& claim, std::ostream* out) {
    *out << claim.name;
}

class ClaimTokensTest : public RewardTokensTest, public ::testing::WithParamInterface<ClaimCase> {
protected:
    ClaimTokensTest() {
        BuildRewardPresentation(ui::Stretch(canvas, "Windows"));
        button =
            &ui::Button(canvas, "Claim", ui::Centered({300, 128}, {200, -500}), ButtonType::Green, "Claim");
        click = button->onClick.Add([this] { Claim(); });
        App::Player->inventory.SetAmount(kPlanks, 0);
        for (int found = 0; found < 5; ++found) Events::OnMiniRewardFound.Raise(MiniRewardType::Animal);
        if (GetParam().claimed == Claimed::Expedition) {
            InstallPlayerEconomy();
            // The record is put into its claimable state directly, which spares the test a whole
            // voyage before the claim.
            App::Player->expeditions.GetData(GetParam().id)->state = ExpeditionState::ReadyForClaim;
        }
        // Added after the SetAmount above, so that the setup isn't counted. The comparison adds 1
        // for the item of the case and 0 for others, such as the coins that come with the
        // expedition's planks.
        credits = Events::OnItemChanged.Add([this](uint64_t id) { creditsOfItem += id == GetParam().item; });
    }

    ~ClaimTokensTest() override { PlayerProgress::Install(nullptr); }

    void Claim() {
        switch (GetParam().claimed) {
            case Claimed::Quest:
                App::Player->quests.Claim(GetParam().id);
                break;
            case Claimed::Achievement:
                App::Player->achievements.Claim(GetParam().id);
                break;
            case Claimed::Expedition:
                App::Player->expeditions.ClaimRewards(GetParam().id);
                break;
        }
    }

    MButton* button = nullptr;
    engine::Subscription click;
    engine::Subscription credits;
    int creditsOfItem = 0;
};

TEST_P(ClaimTokensTest, TappingClaimCreditsOnceAndTokensRiseFromTheButton) {
    const double before = Held(GetParam().item);

    Tap(button->Owner());

    EXPECT_EQ(Held(GetParam().item), before + GetParam().amount);
    // The whole amount has to arrive as one change. If the 15 planks of the quest were credited
    // token by token, the total would be the same, but this would read 5.
    EXPECT_EQ(creditsOfItem, 1);
    ASSERT_EQ(effect->FlyingTokens(), GetParam().tokens);
    EXPECT_LE(FarthestTokenFrom(CentreOf(button->Owner())), 50 * PixelsPerUnit());

    // Long enough for the tokens to land. The amount and the number of credits are then checked
    // again, because a second credit on landing would show only now.
    StepSeconds(2);

    EXPECT_EQ(effect->FlyingTokens(), 0);
    EXPECT_EQ(Held(GetParam().item), before + GetParam().amount) << "landing tokens credit nothing";
    EXPECT_EQ(creditsOfItem, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Claims, ClaimTokensTest,
    ::testing::Values(ClaimCase{"QuestOfPlanks", Claimed::Quest, 638400000000015003, kPlanks, 15, 5},
                      ClaimCase{"AchievementOfGems", Claimed::Achievement, 638400000000016001, kGems, 3, 1},
                      // Planks and coins: five tokens each.
                      ClaimCase{"ExpeditionOfPlanksAndCoins", Claimed::Expedition, 638400000000014101,
                                kPlanks, 20, 10}),
    [](const auto& param) { return std::string(param.param.name); });

// The main screen's tokens with the game's reward presentation, and no window manager to open a popup.
using PresentationWithoutWindowsTest = RewardTokensTest;

// The reward asks for a popup, but nothing can open one. Claim must then grant the 6 gems itself
// and leave nothing waiting, since a reward that stayed in the queue could be granted again by a
// later popup.
TEST_F(PresentationWithoutWindowsTest, APopupRewardIsGrantedDirectlyWhenThereIsNoPopup) {
    BuildRewardPresentation(ui::Stretch(canvas, "Windows"));
    ItemReward reward;
    reward.item = ConfigRef<ItemConfig>(kGems);
    reward.amount = 6;
    reward.useRewardPopup = true;

    reward.Claim();

    EXPECT_EQ(Held(kGems), 6);
    EXPECT_EQ(UIRewardPopup::WaitingCount(), 0u);
}

// The game's reward popup and presentation in a running window manager, over an interface that a prestige
// can hide and a mini-game can switch off.
class RewardPopupTest : public ScreenPanelTest {
protected:
    RewardPopupTest() {
        BuildRewardPresentation(windows);
        popup = windows.GetComponentInChildren<UIRewardPopup>(true);
        StartWindowManager();
        manager->canvasGroup = &canvas.AddComponent<engine::CanvasGroup>();
        App::Player->inventory.SetAmount(kPlanks, 0);
        // Subscribed after the SetAmount above, so that plankCredits counts only the grants a test
        // causes.
        credits = Events::OnItemChanged.Add([this](uint64_t id) { plankCredits += id == kPlanks; });
    }

    // A popup reward can be granted many frames after it was claimed, so the fixture owns it until
    // the test ends. Each reward has its own allocation, and the returned references stay valid
    // when the vector grows.
    const ItemReward& Planks(double amount) {
        auto& reward = rewards.emplace_back(std::make_unique<ItemReward>());
        reward->item = ConfigRef<ItemConfig>(kPlanks);
        reward->amount = amount;
        reward->useRewardPopup = true;
        return *reward;
    }

    // Asks each icon for its own switch and not for its visibility, so the count doesn't depend on
    // whether the popup around the icons is hidden at that moment.
    int IconsShown() const {
        int shown = 0;
        for (const auto& icon : popup->icons) shown += icon->Owner().ActiveSelf() ? 1 : 0;
        return shown;
    }

    std::vector<std::unique_ptr<ItemReward>> rewards;
    // One of the moments below destroys the popup's object, after which a test must no longer go
    // through this.
    engine::Ref<UIRewardPopup> popup;
    engine::Subscription credits;
    int plankCredits = 0;
};

// Two rewards of the same item keep an icon each, x10 and x5, and aren't merged into x15. Closing
// the popup afterwards must not grant them again, hence the second look at the 15 planks.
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

// The popup has three icons for four rewards. The one without an icon still counts: 1 + 2 + 3 + 4
// = 10 planks.
TEST_F(RewardPopupTest, MoreRewardsThanIconsAreAllGranted) {
    for (double amount : {1, 2, 3, 4}) UIRewardPopup::AddReward(Planks(amount));

    manager->Open(WindowID::RewardPopup);
    StepSeconds(0.5);

    EXPECT_EQ(IconsShown(), 3);
    EXPECT_EQ(Held(kPlanks), 10);
}

// No frame is stepped after the second AddReward. The open popup has to grant the reward within
// that call, give it the next icon and leave the queue empty.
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
    // With false the popup takes time to close, and the next reward arrives while it is still
    // doing so.
    manager->Close(WindowID::RewardPopup, false);

    UIRewardPopup::AddReward(Planks(7));
    // The closing popup must not take the new reward, so the total stays at 10. Within the next
    // second a popup opens for the 7 planks alone, which is why a single icon is expected below.
    EXPECT_EQ(Held(kPlanks), 10);
    StepSeconds(1);

    EXPECT_TRUE(manager->IsOpened(WindowID::RewardPopup));
    EXPECT_EQ(Held(kPlanks), 17);
    EXPECT_EQ(IconsShown(), 1);

    manager->Close(WindowID::RewardPopup, true);
    StepSeconds(1);
    EXPECT_EQ(Held(kPlanks), 17);
}

// Open and Close fall in the same frame, so the popup never gets to show or grant anything. The
// test doesn't open the window a second time: the waiting reward has to find its own way to the
// player within the next second, and only once.
TEST_F(RewardPopupTest, APopupClosedBeforeItShowedKeepsItsRewardsForTheNextOpening) {
    UIRewardPopup::AddReward(Planks(4));
    manager->Open(WindowID::RewardPopup);
    manager->Close(WindowID::RewardPopup, true);
    StepSeconds(1);

    EXPECT_EQ(Held(kPlanks), 4);
    EXPECT_EQ(UIRewardPopup::WaitingCount(), 0u);
}

TEST_F(RewardPopupTest, AClaimedShipJoinsTheFleetWhenThePopupShowsIt) {
    constexpr uint64_t kSloop = 638400000000014002;
    InstallPlayerEconomy();
    const int before = App::Player->ships.data.Find(kSloop)->amount;
    // Nothing on this reward asks for the popup, unlike the item rewards, which set
    // useRewardPopup; a ship goes there all the same.
    ShipReward sloop;
    sloop.config = ConfigRef<ShipConfig>(kSloop);

    sloop.Claim();
    EXPECT_EQ(App::Player->ships.data.Find(kSloop)->amount, before) << "it waits for the popup";
    // The test never opens the window, so it is the claim that has to bring the popup up and, with
    // it, the ship.
    StepSeconds(0.5);

    EXPECT_TRUE(manager->IsOpened(WindowID::RewardPopup));
    EXPECT_EQ(App::Player->ships.data.Find(kSloop)->amount, before + 1);
    EXPECT_EQ(popup->icons[0]->txtAmount->text, "x1");
    PlayerProgress::Install(nullptr);
}

// The pause is raised in the frame of the claim, before the popup could show, so the grant has to
// happen inside the event. The popup may still play afterwards, and the single credit at the end
// shows that it doesn't pay the 10 planks again.
TEST_F(RewardPopupTest, ARewardWaitingWhenTheGameGoesToTheBackgroundIsGrantedBeforeTheSave) {
    Planks(10).Claim();
    ASSERT_EQ(UIRewardPopup::WaitingCount(), 1u);

    Events::OnAppPaused.Raise(true);

    EXPECT_EQ(Held(kPlanks), 10);
    StepSeconds(1);
    EXPECT_EQ(Held(kPlanks), 10);
    EXPECT_EQ(plankCredits, 1);
}

// The moments at which a second reward is claimed while the first one goes through the popup.
enum class Moment {
    TogetherWithTheFirst,
    WhileOpeningBeforeItShows,
    WhileOpeningAfterItShows,
    WhileOpen,
    WhileClosing,
    WhileClosingBeforeItShowed,
    WhileAPrestigeHidesTheClosingPopup,
    WhileAMiniGameSwitchesTheInterfaceOff,
    WhileTheInterfaceIsOffBeforeItShowed,
    AfterThePopupIsGone,
};

struct MomentCase {
    const char* name;
    Moment moment;
};
void PrintTo(const MomentCase& moment, std::ostream* out) {
    *out << moment.name;
}

class RewardPopupMoments : public RewardPopupTest, public ::testing::WithParamInterface<MomentCase> {
protected:
    // Starts in the frame in which the first reward was claimed and stops at the wanted moment, so
    // that the second claim falls exactly there. One frame is still before the popup shows its
    // reward, 0.1 s is just after it, and a full second leaves the popup open and at rest.
    void BringTo(Moment moment) {
        switch (moment) {
            case Moment::TogetherWithTheFirst:
                break;
            case Moment::WhileOpeningBeforeItShows:
                Step();
                break;
            case Moment::WhileOpeningAfterItShows:
                StepSeconds(0.1);
                break;
            case Moment::WhileOpen:
                StepSeconds(1);
                break;
            case Moment::WhileClosing:
                StepSeconds(1);
                manager->Close(WindowID::RewardPopup, false);
                Step();
                break;
            case Moment::WhileClosingBeforeItShowed:
                Step();
                // Only one frame has passed, so the first reward is still waiting when its popup
                // is closed.
                manager->Close(WindowID::RewardPopup, true);
                Step();
                break;
            case Moment::WhileAPrestigeHidesTheClosingPopup:
                StepSeconds(1);
                manager->Close(WindowID::RewardPopup, false);
                // No frame follows here: the second claim comes while the popup has only begun to
                // close and the interface has just been hidden.
                manager->HideUI();
                break;
            case Moment::WhileAMiniGameSwitchesTheInterfaceOff:
                StepSeconds(1);
                manager->EnableUI(false);
                Step();
                break;
            case Moment::WhileTheInterfaceIsOffBeforeItShowed:
                Step();
                // As in the case above, but after a single frame, so the first reward has not been
                // granted yet when the interface goes off.
                manager->EnableUI(false);
                Step();
                break;
            case Moment::AfterThePopupIsGone:
                StepSeconds(1);
                manager->Close(WindowID::RewardPopup, true);
                StepSeconds(1);
                // Removes the popup itself while the window manager stays, so the second claim
                // finds a manager but no popup to show it. The frame after it lets the removal
                // take effect.
                popup->Owner().Destroy();
                Step();
                break;
        }
    }

    // A while passes as it is, then the interface comes back and the player closes every popup that shows.
    void PlayOn() {
        StepSeconds(1);
        // Both ways of hiding are undone whatever the moment was, so all the cases can share the
        // same ending.
        manager->EnableUI(true);
        manager->ShowUI();
        // Each of the two rewards may get a popup of its own, one after the other, so a single
        // close might not be enough. Three rounds leave one to spare.
        for (int closing = 0; closing < 3; ++closing) {
            StepSeconds(1);
            manager->Close(WindowID::RewardPopup, true);
        }
        StepSeconds(1);
    }
};

// A lost reward would leave 7 or 10 planks and a doubled one 24 or 27. The count of two credits
// adds that each reward came in a change of its own.
TEST_P(RewardPopupMoments, EachClaimedRewardIsGrantedExactlyOnce) {
    Planks(10).Claim();
    BringTo(GetParam().moment);

    Planks(7).Claim();
    PlayOn();

    EXPECT_EQ(Held(kPlanks), 17);
    EXPECT_EQ(plankCredits, 2);
    EXPECT_EQ(UIRewardPopup::WaitingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Popup, RewardPopupMoments,
    ::testing::Values(
        MomentCase{"TogetherWithTheFirst", Moment::TogetherWithTheFirst},
        MomentCase{"WhileOpeningBeforeItShows", Moment::WhileOpeningBeforeItShows},
        MomentCase{"WhileOpeningAfterItShows", Moment::WhileOpeningAfterItShows},
        MomentCase{"WhileOpen", Moment::WhileOpen}, MomentCase{"WhileClosing", Moment::WhileClosing},
        MomentCase{"WhileClosingBeforeItShowed", Moment::WhileClosingBeforeItShowed},
        MomentCase{"WhileAPrestigeHidesTheClosingPopup", Moment::WhileAPrestigeHidesTheClosingPopup},
        MomentCase{"WhileAMiniGameSwitchesTheInterfaceOff", Moment::WhileAMiniGameSwitchesTheInterfaceOff},
        MomentCase{"WhileTheInterfaceIsOffBeforeItShowed", Moment::WhileTheInterfaceIsOffBeforeItShowed},
        MomentCase{"AfterThePopupIsGone", Moment::AfterThePopupIsGone}),
    [](const auto& param) { return std::string(param.param.name); });

// An icon on the new player's coins.
class UIIconTest : public UiCanvasTest<ShippedContentTest> {
protected:
    UIIconTest() {
        auto& object = ui::Node(canvas, "Icon", ui::Centered({200, 200}));
        icon = &object.AddComponent<UIIcon>();
        icon->txtAmount = &ui::Label(object, "Amount", ui::Centered({200, 60}), "", 40, {});
        // Three different colours let a check tell which rule coloured the amount. The price cases
        // below repeat the values because they are created before a fixture exists.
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

    // With an amount, the icon shows a price and colours it by what the player holds. Without one,
    // as in the last test, it shows the held amount itself.
    icon->Set(Item(kCoins), 100);

    EXPECT_EQ(icon->txtAmount->text, "x100");
    EXPECT_EQ(icon->txtAmount->color, GetParam().expected);
}

// Holding exactly 100 for a price of 100 counts as enough, so the comparison includes equality.
INSTANTIATE_TEST_SUITE_P(UIIcon, UIIconPrice,
                         ::testing::Values(PriceCase{"Enough", 150, engine::Color::FromRgb(0x00ff00)},
                                           PriceCase{"Exactly", 100, engine::Color::FromRgb(0x00ff00)},
                                           PriceCase{"Missing", 50, engine::Color::FromRgb(0xff0000)}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(UIIconTest, AHeldAmountFollowsTheInventoryAndNoItemHidesTheIcon) {
    App::Player->inventory.SetAmount(kCoins, 1200);
    icon->Set(Item(kCoins));

    // The icon isn't set again after this, so it has to follow the inventory by itself: 1200 + 300
    // = 1500, written as x1.5K. It stays white because there is no price to compare with.
    App::Player->inventory.AddItem(kCoins, 300);
    EXPECT_EQ(icon->txtAmount->text, "x1.5K");
    EXPECT_EQ(icon->txtAmount->color, icon->whiteColor);

    // The cast gives the null a type and so picks the overload of Set that takes an item config.
    icon->Set(static_cast<const ItemConfig*>(nullptr));
    EXPECT_FALSE(icon->Owner().ActiveSelf());
}

}  // namespace
