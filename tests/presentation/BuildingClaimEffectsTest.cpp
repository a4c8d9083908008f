/*
 * Checks the effects around collecting from a building: a coin that bounces out of the claim
 * bubble, a rising amount, a token that flies to the counter, and a helper that hides one object
 * while another is shown. The tweens are first played alone with simple numbers and stepped to the
 * end of each phase. The island tests then collect from a real fishing hut and compare where the
 * effects appear with the bubble's icon. End callbacks are counted, since an effect that ends
 * twice or not at all would not show in its final position.
 */
#include <gtest/gtest.h>

#include "core/MRnd.h"
#include "core/NumberUtils.h"
#include "presentation/buildings/DisableOtherElement.h"
#include "presentation/buildings/UIClaimCoinBounceTween.h"
#include "presentation/buildings/UIClaimValueTextTween.h"
#include "presentation/effects/ParticleToTarget.h"
#include "presentation/ui/UIOverlayManager.h"
#include "presentation/ui/UiBuilder.h"
#include "tests/presentation/BuildingIsland.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// The parameter is whether the other object was visible before, so restoring it is checked for a
// hidden one as well.
class DisableOtherElementTest : public HeadlessEngineTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DisableOtherElementTest, TheOtherHidesWhileShownAndGetsItsVisibilityBack) {
    const bool otherWasShown = GetParam();
    auto& other = engine::SceneManager::CreateObject("Other");
    other.SetActive(otherWasShown);
    auto& element = engine::SceneManager::CreateObject("Element");
    element.SetActive(false);
    // The target is set while the element is inactive, so it is known when activation hides it.
    element.AddComponent<DisableOtherElement>().objToDisable = &other;

    element.SetActive(true);
    EXPECT_FALSE(other.ActiveSelf());

    element.SetActive(false);
    EXPECT_EQ(other.ActiveSelf(), otherWasShown);
}

INSTANTIATE_TEST_SUITE_P(OtherShownOrHidden, DisableOtherElementTest, ::testing::Bool());

// A coin under a plain object, played from (100, 200).
class CoinBounceTest : public HeadlessEngineTest {
protected:
    CoinBounceTest() {
        // The jump's side and reach are random; a fixed seed makes each run draw the same ones.
        MRnd::Seed(7);
        coin = &engine::SceneManager::CreateObject("Coin").AddComponent<UIClaimCoinBounceTween>();
        coin->xOffsetUp = 60;
        coin->xOffsetDown = 20;
        coin->height = 100;
        // Rise, fall and shrink follow one another, so a full bounce takes 0.5 + 0.5 + 0.25 = 1.25
        // s.
        coin->durationUp = 0.5f;
        coin->durationDown = 0.5f;
        coin->durationScaleDown = 0.25f;
        coin->easeUp = coin->easeDown = coin->easeScaleDown = engine::Ease::Linear;
    }

    engine::Vec3 Position() const { return coin->GetTransform().localPosition; }

    static constexpr engine::Vec2 kStart{100, 200};
    UIClaimCoinBounceTween* coin = nullptr;
};

TEST_F(CoinBounceTest, TheCoinJumpsToASideWithinReachAndLandsBackTowardTheStart) {
    // Several bounces on the same coin try different random offsets and also show that Play can
    // start again after a finished one.
    for (int bounce = 0; bounce < 5; ++bounce) {
        coin->Play(kStart, nullptr);
        StepSeconds(coin->durationUp);
        const engine::Vec3 top = Position();
        EXPECT_NEAR(top.y, kStart.y + coin->height, 1);
        // The extra unit allows for the frame steps not meeting the end of a phase exactly.
        EXPECT_LE(std::abs(top.x - kStart.x), coin->xOffsetUp + 1);

        StepSeconds(coin->durationDown);
        const engine::Vec3 landing = Position();
        EXPECT_NEAR(landing.y, kStart.y, 1);
        EXPECT_LE(std::abs(landing.x - top.x), coin->xOffsetDown + 1);
        // The fall goes back toward the start, so the landing may not be farther from it than the
        // top was.
        EXPECT_LE(std::abs(landing.x - kStart.x), std::abs(top.x - kStart.x) + 1) << "drifts back";
        // Lets the shrinking finish, so the next Play starts a new bounce and does not cut this
        // one short.
        StepSeconds(coin->durationScaleDown + 0.05);
    }
}

TEST_F(CoinBounceTest, TheCoinShrinksAwayHidesAndEndsOnce) {
    int ends = 0;
    coin->Play(kStart, [&] { ++ends; });
    EXPECT_TRUE(coin->Owner().ActiveSelf());

    StepSeconds(coin->durationUp + coin->durationDown + coin->durationScaleDown + 0.05);

    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(coin->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(coin->GetTransform().localScale.x, 0);
}

TEST_F(CoinBounceTest, ABounceCutShortByTheNextNeverEnds) {
    int firstEnds = 0;
    int secondEnds = 0;
    coin->Play(kStart, [&] { ++firstEnds; });
    // Still in the rise, which takes half a second. The second Play takes the coin over and the
    // first callback is dropped, not called early.
    StepSeconds(0.2);
    coin->Play(kStart, [&] { ++secondEnds; });

    // Longer than the 1.25 s of a bounce, so the second one has surely ended and a late call from
    // the first would have been counted.
    StepSeconds(2);

    EXPECT_EQ(firstEnds, 0);
    EXPECT_EQ(secondEnds, 1);
}

TEST_F(HeadlessEngineTest, TheValueTextRisesFromItsOffsetFadesOutAndEnds) {
    auto& object = engine::SceneManager::CreateObject("Value");
    auto& label = object.AddComponent<engine::Text>();
    auto& group = object.AddComponent<engine::CanvasGroup>();
    auto& rise = object.AddComponent<UIClaimValueTextTween>();
    rise.text = &label;
    rise.offset = {0, 30};
    int ends = 0;

    rise.Play({10, 20}, 1500, [&] { ++ends; });
    EXPECT_EQ(label.text, NumberUtils::Format(1500));
    EXPECT_FLOAT_EQ(group.alpha, 1);
    // The start is the given position plus the offset: 20 + 30 = 50.
    EXPECT_FLOAT_EQ(object.GetTransform().localPosition.y, 50);

    StepSeconds(UIClaimValueTextTween::kFadeDelay);
    // At the end of the delay the group is still almost opaque; the tolerance covers a frame or so
    // of fading.
    EXPECT_NEAR(group.alpha, 1, 0.05f) << "the fade waits";
    StepSeconds(UIClaimValueTextTween::kFadeSeconds + 0.05);

    EXPECT_NEAR(object.GetTransform().localPosition.y, 50 + UIClaimValueTextTween::kRise, 0.01f);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(BuildingIslandTest, ACollectBouncesACoinAndShowsTheAmountRisingFromTheBubblesIcon) {
    GeneratorComponent& production = BuiltWithProduction(kFishingHut, 60);
    StepSeconds(0.5);
    // Read before collecting, because the label must show what was in the store at that moment.
    const double stored = production.ProducedAmount();
    ASSERT_GT(stored, 0);
    UIClaimGenerator& bubble = *Building(kFishingHut).uiClaim;
    const UIOverlayManager& overlay = *GM::Instance()->UIOverlay();

    Building(kFishingHut).TryCollect();

    // Coin and label live under separate parents of the overlay, not under the building, so they
    // are looked up there.
    auto* coin = overlay.claimWidgetsParent->GetComponentInChildren<UIClaimCoinBounceTween>();
    auto* value = overlay.claimTextValueWidgetParent->GetComponentInChildren<UIClaimValueTextTween>();
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->text->text, NumberUtils::Format(stored));
    const engine::Vec2 icon = CenterOf(*bubble.icon->GetComponent<engine::RectTransform>());
    // No frame has been stepped since the collect, so the coin is still at its starting point and
    // can be compared with the icon.
    EXPECT_NEAR(CenterOf(*coin).x, icon.x, 0.5f) << "the coin jumps out of the bubble's icon";
    EXPECT_NEAR(CenterOf(*coin).y, icon.y, 0.5f);
}

TEST_F(BuildingIslandTest, TheCollectedAmountsTokenRisesFromJustUnderTheBubblesCoin) {
    engine::SceneObject& ui = engine::SceneManager::FindObjectOfType<engine::Canvas>()->Owner();
    auto& effect = ui::Stretch(ui, "Effects").AddComponent<ParticleToTarget>();
    // Both currencies fly to the same node; the test only looks at where the token starts.
    effect.softCurrencyTarget = &ui::Node(ui, "Coins", ui::Pinned({0, 1}, {40, -40}, {300, 100}));
    effect.hardCurrencyTarget = effect.softCurrencyTarget;
    BuiltWithProduction(kFishingHut, 60);
    StepSeconds(0.5);
    // The icon's place is noted before the collect, which may change the bubble.
    const engine::Vec2 coin =
        CenterOf(*Building(kFishingHut).uiClaim->icon->GetComponent<engine::RectTransform>());

    Building(kFishingHut).TryCollect();

    ASSERT_EQ(effect.FlyingTokens(), 1);
    // The drop and the scatter are in canvas units while the centres are in pixels, so both are
    // scaled. A scatter of at most 49 units stays inside the limit of 50.
    const float pixelsPerUnit = engine::RectTransform::PlacementOf(effect.Owner()).pixelsPerUnit;
    const engine::Vec2 token =
        CenterOf(*effect.Owner().Children().front()->GetComponent<engine::RectTransform>());
    // Fifty units under the coin, scattered by at most forty-nine.
    EXPECT_LE((token - (coin + engine::Vec2{0, 50 * pixelsPerUnit})).Length(), 50 * pixelsPerUnit);
}

TEST_F(BuildingIslandTest, TheBubbleShowsNoCoinUntilTheFirstProductionIsStored) {
    player->generators.Buy(kFishingHut, true);
    Step();
    UIClaimGenerator& bubble = *Building(kFishingHut).uiClaim;
    EXPECT_FALSE(bubble.IconShown()) << "nothing made yet";

    // Skipping a minute gives the hut its first stored production without stepping through it; the
    // second after it lets the bubble react.
    Building(kFishingHut).generatorComponent->SkipTime(60);
    StepSeconds(1);
    EXPECT_TRUE(bubble.IconShown());
}

}  // namespace
