#include <gtest/gtest.h>

#include "tests/presentation/BuildingIsland.h"

namespace {

// The hut and the grove, both built with production waiting, their claim bubbles grown in; a swipe starts
// on the hut, and the camera holds still for it.
class SwipeCollectTest : public BuildingIslandTest {
protected:
    void SetUp() override {
        hut = &BuiltWithProduction(kFishingHut, 3);
        grove = &BuiltWithProduction(kCoconutGrove, 4);
        hutStore = hut->ProducedAmount();
        groveStore = grove->ProducedAmount();
        ASSERT_GT(hutStore, 0);
        ASSERT_GT(groveStore, 0);
        StepSeconds(0.5);
        claims = Events::OnGeneratorClaimed.Add([this](uint64_t id) { claimed.push_back(id); });
    }

    // From the hut's left side through the stops, in short moves.
    static std::vector<engine::Vec2> Across(std::initializer_list<engine::Vec2> stops) {
        engine::Vec2 last = OnTheHut();
        std::vector<engine::Vec2> path{last};
        for (engine::Vec2 stop : stops) {
            for (int step = 1; step <= 4; ++step)
                path.push_back(last + (stop - last) * (static_cast<float>(step) / 4));
            last = stop;
        }
        return path;
    }

    static engine::Vec2 OnTheHut() { return ScreenOf(kFishingHut) + engine::Vec2{-80, 0}; }

    GeneratorComponent* hut = nullptr;
    GeneratorComponent* grove = nullptr;
    double hutStore = 0;
    double groveStore = 0;
    std::vector<uint64_t> claimed;
    engine::Subscription claims;
};

TEST_F(SwipeCollectTest, OneSwipeCollectsEveryBuildingItCrosses) {
    const double before = Coins();

    Swipe(Across({ScreenOf(kFishingHut), ScreenOf(kCoconutGrove)}));

    EXPECT_EQ(claimed, (std::vector<uint64_t>{kFishingHut, kCoconutGrove}));
    EXPECT_EQ(hut->ProducedAmount(), 0);
    EXPECT_EQ(grove->ProducedAmount(), 0);
    EXPECT_NEAR(Coins() - before, hutStore + groveStore, 1) << "credited at once, rounded";
}

TEST_F(SwipeCollectTest, LeavingABuildingAndComingBackCollectsItAgainButStayingOnItOnlyOnce) {
    engine::Input::FingerDown(0, OnTheHut());
    Step();
    for (engine::Vec2 point : Across({ScreenOf(kFishingHut)})) {
        engine::Input::FingerMove(0, point);
        Step();
    }
    Step(10);
    EXPECT_EQ(claimed, std::vector<uint64_t>{kFishingHut}) << "held still on the hut";

    hut->SkipTime(3);
    for (engine::Vec2 point : {ScreenOf(kCoconutGrove), ScreenOf(kFishingHut)}) {
        engine::Input::FingerMove(0, point);
        Step();
    }
    engine::Input::FingerUp(0, ScreenOf(kFishingHut));
    Step();

    EXPECT_EQ(claimed, (std::vector<uint64_t>{kFishingHut, kCoconutGrove, kFishingHut}));
}

TEST_F(SwipeCollectTest, AFingerThatGoesDownOnABuildingHoldsTheCameraFromItsFirstMove) {
    const engine::Vec3 cameraBefore = engine::Camera::Main()->GetTransform().WorldPosition();

    engine::Input::FingerDown(0, ScreenOf(kFishingHut));
    Step();
    for (int move = 1; move <= 6; ++move) {
        engine::Input::FingerMove(0, ScreenOf(kFishingHut) + engine::Vec2{0, 10.0f * move});
        Step();
    }

    EXPECT_EQ(engine::Camera::Main()->GetTransform().WorldPosition(), cameraBefore);
    engine::Input::FingerUp(0, ScreenOf(kFishingHut));
    Step();
}

TEST_F(SwipeCollectTest, NoSwipeStartsWhileTheUpgradesPanelIsOpen) {
    manager->Open(WindowID::Upgrades);
    Step();

    Swipe(Across({ScreenOf(kFishingHut), ScreenOf(kCoconutGrove)}));

    EXPECT_TRUE(claimed.empty());
}

TEST_F(SwipeCollectTest, NothingIsCollectedWhileAMiniGamePlays) {
    Events::OnMiniGameStarted.Raise(1);

    Swipe(Across({ScreenOf(kFishingHut), ScreenOf(kCoconutGrove)}));
    EXPECT_TRUE(claimed.empty());

    Events::OnMiniGameEnded.Raise(1);
    Swipe(Across({ScreenOf(kFishingHut)}));
    EXPECT_EQ(claimed, std::vector<uint64_t>{kFishingHut});
}

TEST_F(SwipeCollectTest, TappingTheClaimBubbleCollectsItsBuilding) {
    const double before = Coins();

    Tap(CenterOf(*Building(kFishingHut).uiClaim));

    EXPECT_EQ(claimed, std::vector<uint64_t>{kFishingHut});
    EXPECT_NEAR(Coins() - before, hutStore, 0.5);
    EXPECT_FALSE(Building(kFishingHut).uiClaim->IconShown()) << "the icon hides until production comes";
}

}  // namespace
