/*
 * Collects from two producing buildings at chosen intervals and checks the multiplier that quick
 * collections earn. SetUp finds the combo component in the scene and leaves both buildings built
 * and producing, so a test only has to call TryCollect. The effect shows in the component's own
 * state, in the shared GM::SwipeMultiplier and in the coins paid out.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "presentation/island/UISwipeCombo.h"
#include "tests/presentation/BuildingIsland.h"

namespace {

class SwipeComboTest : public BuildingIslandTest {
protected:
    void SetUp() override {
        combo = engine::SceneManager::FindObjectOfType<UISwipeCombo>();
        ASSERT_NE(combo, nullptr);
        hut = &BuiltWithProduction(kFishingHut, 30);
        grove = &BuiltWithProduction(kCoconutGrove, 40);
    }

    UISwipeCombo* combo = nullptr;
    GeneratorComponent* hut = nullptr;
    GeneratorComponent* grove = nullptr;
};

TEST_F(SwipeComboTest, TwoQuickCollectionsStartACombo) {
    Building(kFishingHut).TryCollect();
    StepSeconds(0.2);
    Building(kCoconutGrove).TryCollect();
    Step();

    EXPECT_TRUE(combo->active);
    EXPECT_FLOAT_EQ(GM::SwipeMultiplier, 1.01f);
    EXPECT_EQ(combo->txtLabel->text, "x1.01");
}

TEST_F(SwipeComboTest, CollectionsFarApartStartNothing) {
    Building(kFishingHut).TryCollect();
    StepSeconds(0.5);
    Building(kCoconutGrove).TryCollect();
    Step();

    EXPECT_FALSE(combo->active);
    EXPECT_EQ(GM::SwipeMultiplier, 1);
}

TEST_F(SwipeComboTest, TheComboRaisesTheCollectedAmount) {
    Building(kFishingHut).TryCollect();
    Step();
    Building(kCoconutGrove).TryCollect();
    Step();
    // The first collection may have left the hut empty, so 30 seconds are skipped if nothing is
    // stored. The amount is read before the collection that takes it.
    const double stored =
        hut->ProducedAmount() > 0 ? hut->ProducedAmount() : (hut->SkipTime(30), hut->ProducedAmount());
    const double before = Coins();

    Building(kFishingHut).TryCollect();

    EXPECT_NEAR(Coins() - before, stored * 1.01, 0.5);
}

TEST_F(SwipeComboTest, WithoutCollectionsTheComboDecaysAfterASecondAndSwitchesOff) {
    Building(kFishingHut).TryCollect();
    Step();
    Building(kCoconutGrove).TryCollect();
    Step();
    ASSERT_TRUE(combo->active);

    StepSeconds(0.9);
    EXPECT_FLOAT_EQ(combo->value, 1.01f) << "no decay within the first second";

    // That makes 1.1 s without a collection: the decay has had about 0.1 s and needs only 0.01 /
    // 0.4 = 0.025 s.
    StepSeconds(0.2);
    EXPECT_FALSE(combo->active) << "0.4 per second takes the 0.01 in a frame or two";
    EXPECT_EQ(GM::SwipeMultiplier, 1);
}

TEST_F(SwipeComboTest, TheMultiplierNeverPassesItsCeiling) {
    combo->OnGeneratorClaimed();
    // At 0.01 a claim, 200 claims after the first would reach 1 + 200 * 0.01 = 3, well past the
    // ceiling.
    for (int i = 0; i < 200; ++i) combo->OnGeneratorClaimed();
    Step();

    EXPECT_FLOAT_EQ(GM::SwipeMultiplier, 2);
}

}  // namespace
