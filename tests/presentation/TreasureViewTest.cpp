/*
 * Shows treasures on the first island and checks their pictures, their tap areas and the farewell
 * that follows them. The fixture creates the presentation and the manager, has the spots placed
 * and then clears what could delay a treasure, so that ShowAt gets the spot it asks for. Tap areas
 * are tested by casting rays at points measured from the picture's current screen rectangle, which
 * moves with the idle animation. Between two treasures a test hides the current one and resets
 * lastRewardTimestamp, as ShowAt does neither.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/minirewards/MiniRewardsManager.h"
#include "core/Epoch.h"
#include "core/config/ConfigManager.h"
#include "engine/render/Sprite.h"
#include "engine/world/Physics.h"
#include "presentation/minirewards/TreasureIdle.h"
#include "presentation/minirewards/TreasurePresentation.h"
#include "tests/presentation/BuildingIsland.h"

namespace {

// The treasures of the shipped first island as the game shows them, under the gameplay camera, fingers and
// building overlays, with the tutorial done and the quiet time after the start over. A treasure shows up on
// the spot a test asks for, at the first try.
class TreasureViewTest : public BuildingIslandTest {
protected:
    TreasureViewTest() {
        // Without a config manager or this config there is nothing to adjust, and the pointer
        // stays null.
        if (auto* shipped = App::Configs ? App::Configs->Get<MiniRewardsConfig>() : nullptr)
            shipped->spawnChance = 100;
        // The presentation is in the scene before the spots are placed, and a frame passes on
        // either side of PlaceSpots, so the new components get their turn before a test looks at
        // them.
        engine::SceneManager::CreateObject("TreasurePresentation").AddComponent<TreasurePresentation>();
        manager = &engine::SceneManager::CreateObject("MiniRewards").AddComponent<MiniRewardsManager>();
        Step();
        manager->PlaceSpots();
        Step();
        player->tutorial.CompleteAll();
        App::gameStartedTimestamp = Epoch::Timestamp() - 3600;
        // The frames above may already have brought up a treasure. It is hidden first and the
        // timestamp reset after it, the same order the tests keep between two treasures.
        manager->ForceHideCurrent();
        manager->lastRewardTimestamp = 0;
        Step();
    }

    static std::vector<MiniRewardComponent*> Spots() {
        return engine::SceneManager::FindObjectsOfType<MiniRewardComponent>();
    }

    static MiniRewardComponent* FirstSpotOf(MiniRewardType type) {
        for (MiniRewardComponent* spot : Spots()) {
            if (spot->type == type) return spot;
        }
        // Records a failure without ending the test, so callers still check for null before they
        // use the spot.
        ADD_FAILURE() << "the island has no spot of kind " << static_cast<int>(type);
        return nullptr;
    }

    // Shows the treasure of the spot and waits until it has popped up.
    void ShowAt(MiniRewardComponent& spot) {
        // With a single entry the manager has no other spot to pick. The list stays narrowed until
        // the next call replaces it.
        manager->miniRewards = {engine::Ref<MiniRewardComponent>(&spot)};
        manager->TryShow();
        ASSERT_EQ(manager->currentReward.Get(), &spot);
        StepSeconds(TreasureIdle::kPopSeconds + 0.1);
    }

    // Needs a spot whose content is already dressed with a sprite; neither pointer is checked
    // here.
    static const engine::Sprite& PictureOf(const MiniRewardComponent& spot) {
        return *spot.content.Get()->GetComponent<engine::Sprite>();
    }

    static bool HitsTreasure(const MiniRewardComponent& spot, engine::Vec2 screenPoint) {
        // All hits along the ray count, not just the nearest, so a building in front of the
        // treasure does not change the answer. This asks where the tap area lies, not who would
        // win the tap.
        const auto hits = engine::Physics::RaycastAll(engine::Camera::Main()->ScreenPointToRay(screenPoint));
        return std::ranges::any_of(
            hits, [&spot](const engine::RaycastHit& hit) { return hit.Object() == spot.content.Get(); });
    }

    static engine::SceneObject* Farewell() {
        for (engine::Scene* scene : engine::SceneManager::Loaded()) {
            for (const auto& root : scene->Roots()) {
                // An object waiting to be destroyed can still be listed among the roots, so it is
                // passed over and counts as gone.
                if (root->Name() == "Treasure Farewell" && !root->IsDestroyPending()) return root.get();
            }
        }
        return nullptr;
    }

    MiniRewardsManager* manager = nullptr;
};

// Screen points around a picture's rectangle: a few pixels inside its edges and corners, and a few outside.
struct EdgePoint {
    std::string name;
    float x;  // 0 the left edge, 1 the right edge
    float y;  // 0 the top edge, 1 the bottom edge
    // Distance away from the rectangle, in pixels; a negative value moves the point inside.
    float pixelsOut;
    bool hits;
};

// The offset points outwards on the side the point belongs to and is zero in the middle. For a
// rectangle at x = 100 and 50 wide, JustLeft gives 100 - 3 = 97, and InsideTheTopRight gives 150 -
// 2 = 148 with y two pixels below the top.
engine::Vec2 PointOf(const engine::Rect& rect, const EdgePoint& point) {
    const float outX = point.x < 0.5f ? -point.pixelsOut : point.x > 0.5f ? point.pixelsOut : 0;
    const float outY = point.y < 0.5f ? -point.pixelsOut : point.y > 0.5f ? point.pixelsOut : 0;
    return {rect.x + rect.width * point.x + outX, rect.y + rect.height * point.y + outY};
}

// The corners are tried from inside, where a round or too small area would miss, and the sides
// from outside, where a too large one would hit.
const std::vector<EdgePoint> kEdgePoints{
    {"TheMiddle", 0.5f, 0.5f, 0, true},       {"InsideTheTopLeft", 0, 0, -2, true},
    {"InsideTheTopRight", 1, 0, -2, true},    {"InsideTheBottomLeft", 0, 1, -2, true},
    {"InsideTheBottomRight", 1, 1, -2, true}, {"JustLeft", 0, 0.5f, 3, false},
    {"JustRight", 1, 0.5f, 3, false},         {"JustAbove", 0.5f, 0, 3, false},
    {"JustBelow", 0.5f, 1, 3, false},
};

struct KindCase {
    MiniRewardType type;
    std::string art;
};

const std::vector<KindCase> kKinds{{MiniRewardType::Chest, "minirewards/chest"},
                                   {MiniRewardType::Animal, "minirewards/crab"}};

TEST_F(TreasureViewTest, EachKindShowsItsPictureAndItsTapAreaIsThatPictureWhileItMoves) {
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(kind.art);
        MiniRewardComponent* spot = FirstSpotOf(kind.type);
        ASSERT_NE(spot, nullptr);
        ShowAt(*spot);
        const engine::Sprite& picture = PictureOf(*spot);
        EXPECT_EQ(picture.image, kind.art);
        EXPECT_TRUE(picture.IsActiveAndEnabled());

        // Through the pop, the pauses and the idle moves, the tap area follows the picture.
        bool moved = false;
        // The pop is over by now, so any later difference from this rectangle comes from the idle
        // moves.
        const engine::Rect still = picture.ScreenRect();
        // Forty looks, five frames apart, cover 200 frames or about 3.3 s, enough to take in
        // pauses as well as moves.
        for (int look = 0; look < 40; ++look) {
            // Measured anew at each look, in the same frame as the rays, so the points belong to
            // the picture as it stands now.
            const engine::Rect rect = picture.ScreenRect();
            moved = moved || !(rect == still);
            for (const EdgePoint& point : kEdgePoints) {
                EXPECT_EQ(HitsTreasure(*spot, PointOf(rect, point)), point.hits)
                    << point.name << " at frame " << look * 5;
            }
            Step(5);
        }
        EXPECT_TRUE(moved) << "a shown treasure moves now and then to catch the eye";
        manager->ForceHideCurrent();
        manager->lastRewardTimestamp = 0;
        Step();
    }
}

TEST_F(TreasureViewTest, EverySpotIsDressedWhileHiddenAndOnlyTheShownTreasureIsOnTheIsland) {
    const std::vector<MiniRewardComponent*> spots = Spots();
    ASSERT_FALSE(spots.empty());
    for (const MiniRewardComponent* spot : spots) {
        ASSERT_NE(spot->content.Get(), nullptr);
        EXPECT_NE(spot->content.Get()->GetComponent<engine::Sprite>(), nullptr);
        EXPECT_FALSE(spot->content.Get()->ActiveSelf());
    }

    ShowAt(*spots.back());

    for (const MiniRewardComponent* spot : spots)
        EXPECT_EQ(spot->content.Get()->ActiveSelf(), spot == spots.back());
}

TEST_F(TreasureViewTest, ATapJustOutsideThePictureLeavesTheTreasureWhereItIs) {
    int found = 0;
    const engine::Subscription counting =
        Events::OnMiniRewardFound.Add([&found](MiniRewardType) { ++found; });
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(kind.art);
        MiniRewardComponent* spot = FirstSpotOf(kind.type);
        ASSERT_NE(spot, nullptr);
        ShowAt(*spot);
        for (const EdgePoint& point : kEdgePoints) {
            // A tap on an inside point would collect the treasure and leave nothing for the
            // remaining points to test.
            if (point.hits) continue;
            // The rectangle is read again for each tap because the treasure may have moved since
            // the last one.
            Tap(PointOf(PictureOf(*spot).ScreenRect(), point));
            EXPECT_TRUE(manager->IsAnyRewardActive()) << point.name;
        }
        manager->ForceHideCurrent();
        manager->lastRewardTimestamp = 0;
    }
    EXPECT_EQ(found, 0);
}

TEST_F(TreasureViewTest, ACollectedTreasureIsSeenOffByAFarewellThatRemovesItself) {
    MiniRewardComponent* spot = FirstSpotOf(MiniRewardType::Chest);
    ASSERT_NE(spot, nullptr);
    ShowAt(*spot);

    // Collects directly, without a tap, and the farewell is looked up before any frame is stepped:
    // it has to exist as soon as the call returns.
    manager->RewardFound();

    engine::SceneObject* farewell = Farewell();
    ASSERT_NE(farewell, nullptr);
    const auto* picture = farewell->GetComponentInChildren<engine::Sprite>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->image, "minirewards/chest");
    // The content keeps its position when it is hidden, so it still tells where the farewell
    // should start.
    EXPECT_EQ(farewell->GetTransform().WorldPosition(), spot->content.Get()->GetTransform().WorldPosition());
    StepSeconds(1);
    EXPECT_EQ(Farewell(), nullptr);
}

TEST_F(TreasureViewTest, ATreasureThatStayedItsTimeShrinksAwayAndTheNextShowsUpAtFullSize) {
    MiniRewardComponent* spot = FirstSpotOf(MiniRewardType::Animal);
    ASSERT_NE(spot, nullptr);
    ShowAt(*spot);
    StepSeconds(1.6);  // in the middle of a scuttle

    // Hiding in mid-move is the hard case: a scale or offset left over from the scuttle would show
    // in the final checks.
    manager->ForceHideCurrent();

    EXPECT_NE(Farewell(), nullptr);
    StepSeconds(1);
    EXPECT_EQ(Farewell(), nullptr);
    manager->lastRewardTimestamp = 0;
    ShowAt(*spot);
    EXPECT_EQ(spot->content.Get()->GetTransform().localScale, (engine::Vec3{1, 1, 1}));
    // Local values, so zero means the content is back exactly on its spot.
    EXPECT_EQ(spot->content.Get()->GetTransform().localPosition, (engine::Vec3{0, 0, 0}));
}

}  // namespace
