/*
 * Checks that a buy button stays over its building and that its look follows the player's coins.
 * The first fixture records the distance between button and hut at the start, and the tests then
 * move the camera, the zoom, the building or the screen and compare the distance or the button's
 * place again. The second fixture sets exact balances and compares the button's state, sprite and
 * price colour with what the balance can pay for.
 */
#include <gtest/gtest.h>

#include "engine/Screen.h"
#include "engine/ui/Image.h"
#include "presentation/buildings/BuildingPalette.h"
#include "tests/presentation/BuildingIsland.h"

namespace {

// The fishing hut's buy button over the hut, and the distance between them on the screen.
class BuildingOverlayTest : public BuildingIslandTest {
protected:
    void SetUp() override {
        button = Building(kFishingHut).uiBuy.Get();
        ASSERT_NE(button, nullptr);
        offset = Offset();
    }

    // The screen size is global, so the landscape size set by one test would otherwise carry over
    // into the next.
    void TearDown() override { engine::Screen::SetSize(engine::Screen::kVirtualSize); }

    float CanvasScale() const { return engine::Canvas::Of(button->Owner())->ScaleFactor(); }

    engine::Vec2 Offset() const { return CenterOf(*button) - ScreenOf(kFishingHut); }

    // Half a pixel of slack on each axis absorbs float rounding in the projection.
    void ExpectOverTheHut() const {
        EXPECT_NEAR(Offset().x, offset.x, 0.5f);
        EXPECT_NEAR(Offset().y, offset.y, 0.5f);
    }

    UIBuildingBuy* button = nullptr;
    engine::Vec2 offset{};
};

TEST_F(BuildingOverlayTest, TheBuyButtonFollowsTheCameraAcrossTheScreen) {
    const engine::Vec2 before = CenterOf(*button);
    // The camera's parent is moved directly, without the controller, so only the overlay's own
    // following is tested.
    engine::Vec3& rig = engine::Camera::Main()->GetTransform().Parent()->localPosition;
    rig = rig + engine::Vec3{1.5f, -1, 0};
    Step();

    // Without this check a camera that never moved would pass as well, since the distance to the
    // hut would be unchanged.
    EXPECT_NE(CenterOf(*button), before);
    ExpectOverTheHut();
}

TEST_F(BuildingOverlayTest, TheBuyButtonFollowsTheZoomInAndBack) {
    const engine::Vec2 before = CenterOf(*button);
    // A smaller orthographic size shows less of the world, so multiplying by 0.7 zooms in and
    // dividing by 0.7 restores the view up to rounding.
    float& zoom = engine::Camera::Main()->orthographicSize;
    zoom *= 0.7f;
    Step();
    EXPECT_NE(CenterOf(*button), before);

    zoom /= 0.7f;
    Step();
    EXPECT_NEAR(CenterOf(*button).x, before.x, 0.5f);
    EXPECT_NEAR(CenterOf(*button).y, before.y, 0.5f);
}

TEST_F(BuildingOverlayTest, TheBuyButtonFollowsTheBuildingAndTheWindowsShape) {
    engine::Vec3& hut = Building(kFishingHut).GetTransform().localPosition;
    hut = hut + engine::Vec3{0.5f, 0.5f, 0};
    Step();
    ExpectOverTheHut();

    const float portraitScale = CanvasScale();
    engine::Screen::SetSize({1920, 1080});
    Step();
    // The button keeps its place over the hut; its size, and so its middle, follow the canvas' scale.
    offset = offset * (CanvasScale() / portraitScale);
    ExpectOverTheHut();
}

// A buy button's look follows the coins both ways: the new player's 25 coins pay for the hut (10) but not
// for the grove (100).
struct AffordCase {
    uint64_t building;
    // The whole balance after the step, not an amount added to the last one.
    double coinsAfter;
    bool affordable;
};

class BuyButtonLookTest : public BuildingIslandTest {
protected:
    void SetCoins(double amount) {
        // Everything is spent first, so the result is exactly the given amount whatever the step
        // before left behind.
        player->inventory.Spend({ConfigRef<ItemConfig>(kCoins), Coins()});
        player->inventory.AddVisibleCredit(kCoins, amount);
    }

    static void ExpectLook(const UIBuildingBuy& button, bool affordable) {
        EXPECT_EQ(button.LooksAffordable(), affordable);
        EXPECT_EQ(button.background->sprite,
                  affordable ? "overlays/buy_button" : "overlays/buy_button_inactive");
        EXPECT_EQ(button.priceText->color, affordable ? building_palette::kWhite : building_palette::kShort);
    }
};

TEST_F(BuyButtonLookTest, TheLookFollowsEveryChangeOfTheCoins) {
    const UIBuildingBuy& hut = *Building(kFishingHut).uiBuy;
    const UIBuildingBuy& grove = *Building(kCoconutGrove).uiBuy;
    ExpectLook(hut, true);
    ExpectLook(grove, false);

    // Each step flips the look its building had before, so a button that missed a change is
    // caught. With prices of 10 and 100, exactly 100 pays for the grove while 99 does not, and 9.4
    // must not count as 10.
    const AffordCase steps[] = {
        {kCoconutGrove, 100, true}, {kCoconutGrove, 99, false}, {kFishingHut, 9.4, false},
        {kFishingHut, 10, true},    {kCoconutGrove, 1e9, true}, {kFishingHut, 0, false},
    };
    for (const AffordCase& step : steps) {
        SCOPED_TRACE(step.coinsAfter);
        SetCoins(step.coinsAfter);
        // No frame is stepped after the coins change, so the look has to be up to date at once.
        ExpectLook(*Building(step.building).uiBuy, step.affordable);
    }
}

}  // namespace
