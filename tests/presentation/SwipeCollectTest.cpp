/*
 * Swipes a finger over two buildings that have production waiting and checks which ones are
 * claimed, in what order, and whether the camera stays still. Setup builds both, notes their
 * stores, and then listens to the claim event, whose ids form the record that most checks compare.
 * Paths are lists of screen points, worked out from where the buildings and their colliders
 * appear. Where a finger goes down, and what it crosses, decides between collecting and panning;
 * an open panel or a running mini-game turns collecting off.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/world/Physics.h"
#include "presentation/camera/TapController.h"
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
        // With an empty store there would be nothing to claim, so the test stops here instead of
        // failing later for an unclear reason.
        ASSERT_GT(hutStore, 0);
        ASSERT_GT(groveStore, 0);
        StepSeconds(0.5);
        // Subscribed last, so that only claims made by the test itself are recorded.
        claims = Events::OnGeneratorClaimed.Add([this](uint64_t id) { claimed.push_back(id); });
    }

    // From the hut's left side through the stops, in short moves.
    static std::vector<engine::Vec2> Across(std::initializer_list<engine::Vec2> stops) {
        // Every stop is reached in four equal moves from the one before, and the starting point
        // comes first, so two stops give 1 + 2 * 4 = 9 points.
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
    // Open ground the given distance beside the hut's collider, on its side away from the grove.
    static engine::Vec2 BesideTheHut(float gap) {
        const engine::Vec2 apart = ScreenOf(kFishingHut) - ScreenOf(kCoconutGrove);
        const engine::Vec2 away = apart * (1 / apart.Length());
        // Walks from the hut's centre in steps of one pixel, as the direction has length 1, until
        // a cast no longer meets a building. The gap is then counted from the collider's real
        // edge, not from a guessed size.
        engine::Vec2 edge = ScreenOf(kFishingHut);
        while (TapController::BuildingOf(TapController::CastAt(edge))) edge = edge + away;
        return edge + away * gap;
    }
    static engine::Vec3 View() { return CameraController::Main()->GetTransform().localPosition; }
    // From one point to the other in moves of the given length, a frame each.
    static std::vector<engine::Vec2> Line(engine::Vec2 from, engine::Vec2 to, float moveLength) {
        // The division is cut down to a whole number, so moves come out no shorter than asked
        // unless the whole line is: 100 pixels at 45 give two moves of 50. At least one move is
        // made, which keeps the loop from dividing by zero, and both ends are in the path.
        const int moves = std::max(1, static_cast<int>((to - from).Length() / moveLength));
        std::vector<engine::Vec2> path;
        for (int move = 0; move <= moves; ++move)
            path.push_back(from + (to - from) * (static_cast<float>(move) / moves));
        return path;
    }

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
    // Each building's credit may be half a coin off through rounding, so two together may be off
    // by 1.
    EXPECT_NEAR(Coins() - before, hutStore + groveStore, 1) << "credited at once, rounded";
}

TEST_F(SwipeCollectTest, LeavingABuildingAndComingBackCollectsItAgainButStayingOnItOnlyOnce) {
    engine::Input::FingerDown(0, OnTheHut());
    Step();
    for (engine::Vec2 point : Across({ScreenOf(kFishingHut)})) {
        engine::Input::FingerMove(0, point);
        Step();
    }
    // Ten frames without movement show that a building is claimed on entering it, not on every
    // frame the finger is over it.
    Step(10);
    EXPECT_EQ(claimed, std::vector<uint64_t>{kFishingHut}) << "held still on the hut";

    // The first claim emptied the hut, so it needs new production before a second visit can claim
    // anything. Going to the grove in one move is what counts as leaving the hut.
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
    // Six moves of 10 pixels take the finger 60 pixels from where it went down, and the camera has
    // to stay exactly where it was throughout.
    for (int move = 1; move <= 6; ++move) {
        engine::Input::FingerMove(0, ScreenOf(kFishingHut) + engine::Vec2{0, 10.0f * move});
        Step();
    }

    EXPECT_EQ(engine::Camera::Main()->GetTransform().WorldPosition(), cameraBefore);
    engine::Input::FingerUp(0, ScreenOf(kFishingHut));
    Step();
}

// The finger goes down on open ground beside the hut, and the line to the grove leads over the
// hut. In the case with moves of 400, a distance under 800 is covered in one move, so no reported
// point lies on the hut; it is found only if the stretch between two points is searched as well.
TEST_F(SwipeCollectTest, ASwipeFromTheGroundBesideABuildingCollectsWhatItCrossesAndHoldsTheCamera) {
    struct Case {
        const char* name;
        float gap;
        float moveLength;
    };
    for (const Case& swipe : {Case{"just beside, slowly", 20, 12}, Case{"a little further, at speed", 60, 45},
                              Case{"a flick over it in one move", 30, 400}}) {
        SCOPED_TRACE(swipe.name);
        // The cases share one island, so each pass forgets the earlier claims and gives both
        // buildings new production to collect.
        claimed.clear();
        hut->SkipTime(3);
        grove->SkipTime(3);
        const engine::Vec3 viewBefore = View();

        Swipe(Line(BesideTheHut(swipe.gap), ScreenOf(kCoconutGrove), swipe.moveLength));

        EXPECT_EQ(claimed, (std::vector<uint64_t>{kFishingHut, kCoconutGrove}));
        EXPECT_EQ(View(), viewBefore) << "the camera panned under a collecting swipe";
    }
}

TEST_F(SwipeCollectTest, ADragAcrossOpenGroundStillPansOnceItHasGoneThePanDistance) {
    // The path begins 300 pixels higher on the screen than the spot beside the hut and runs 400
    // further up. The loop below first makes sure that no point of it lies on a building, as the
    // drag would otherwise collect instead of panning.
    const engine::Vec2 start = BesideTheHut(20) - engine::Vec2{0, 300};
    for (const engine::Vec2 point : Line(start, start + engine::Vec2{0, -400}, 20))
        ASSERT_EQ(TapController::BuildingOf(TapController::CastAt(point)), nullptr) << "no open ground there";
    const engine::Vec3 viewBefore = View();
    engine::Input::FingerDown(0, start);
    Step();
    for (const engine::Vec2 point : Line(start, start + engine::Vec2{0, -400}, 20)) {
        engine::Input::FingerMove(0, point);
        Step();
        const float dragged = (point - start).Length();
        if (dragged < TapController::kPanDistance) {
            EXPECT_EQ(View(), viewBefore) << "the view moved before the drag was known to be a pan";
        }
    }
    // Read while the finger is still down, because the release goes back to the starting point and
    // must not take part in the measurement.
    const engine::Vec3 viewAfter = View();
    engine::Input::FingerUp(0, start);
    Step();
    EXPECT_LT(viewAfter.y, viewBefore.y) << "the island follows the finger up";
    const float pannedPixels = (viewBefore.y - viewAfter.y) / engine::Camera::Main()->WorldUnitsPerPixel();
    // The pan leaves out the distance used up before the drag was recognised. The points are 20
    // pixels apart, so the threshold may be noticed up to one move late, which the tolerance of 25
    // allows for.
    EXPECT_NEAR(pannedPixels, 400 - TapController::kPanDistance, 25)
        << "the pan follows the finger from where it was known to be one, without a jump";
    EXPECT_TRUE(claimed.empty());
}

TEST_F(SwipeCollectTest, NoSwipeStartsWhileTheUpgradesPanelIsOpen) {
    manager->Open(WindowID::Upgrades);
    Step();

    Swipe(Across({ScreenOf(kFishingHut), ScreenOf(kCoconutGrove)}));

    EXPECT_TRUE(claimed.empty());
}

// The first swipe must leave the production where it is, and this is what lets the second one,
// after the game has ended, claim the hut. The second swipe stays on the hut, so the grove is not
// expected in the record.
TEST_F(SwipeCollectTest, NothingIsCollectedWhileAMiniGamePlays) {
    Events::OnMiniGameStarted.Raise(1);

    Swipe(Across({ScreenOf(kFishingHut), ScreenOf(kCoconutGrove)}));
    EXPECT_TRUE(claimed.empty());

    Events::OnMiniGameEnded.Raise(1);
    Swipe(Across({ScreenOf(kFishingHut)}));
    EXPECT_EQ(claimed, std::vector<uint64_t>{kFishingHut});
}

// The bubble is a second way to the same claim: it raises the same event for the building and
// credits the same store as a swipe.
TEST_F(SwipeCollectTest, TappingTheClaimBubbleCollectsItsBuilding) {
    const double before = Coins();

    Tap(CenterOf(*Building(kFishingHut).uiClaim));

    EXPECT_EQ(claimed, std::vector<uint64_t>{kFishingHut});
    EXPECT_NEAR(Coins() - before, hutStore, 0.5);
    EXPECT_FALSE(Building(kFishingHut).uiClaim->IconShown()) << "the icon hides until production comes";
}

}  // namespace
