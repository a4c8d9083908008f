/*
 * Tests which building shows its whole upgrade panel while the others show only a level tag. The
 * focus object, reached through the overlay manager, holds the one chosen building. Opening the
 * mode picks the building nearest the middle of the screen; the arrows, a tap on a tag or a direct
 * call then move the choice and bring the panel into sight. The fixture builds three buildings
 * first, and each test opens the mode itself, because some have to place the camera before that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "presentation/buildings/BuildingPalette.h"
#include "presentation/buildings/UpgradePanelFocus.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UIOverlayManager.h"
#include "tests/presentation/BuildingIsland.h"

namespace {

// Three neighbouring buildings of the first island built, in the upgrade mode.
class UpgradeFocusTest : public BuildingIslandTest {
protected:
    static constexpr uint64_t kFruitStall = 638400000000003003;

    void SetUp() override {
        for (uint64_t id : kBuilt) player->generators.Buy(id, true);
        Step();
        focus = GM::Instance()->UIOverlay()->upgradeFocus.Get();
        ASSERT_NE(focus, nullptr);
    }

    void OpenTheMode() {
        manager->Open(WindowID::BuildingUpgrade);
        StepSeconds(0.5);
    }

    static UIBuildingUpgrade& Panel(uint64_t id) { return *Building(id).uiUpgrade; }

    // Hidden panels do not count. The ids come back in the order of kBuilt, and the tests expect
    // exactly one.
    static std::vector<uint64_t> WholePanels() {
        std::vector<uint64_t> whole;
        for (uint64_t id : kBuilt) {
            if (Panel(id).Owner().ActiveInHierarchy() && Panel(id).InFull()) whole.push_back(id);
        }
        return whole;
    }

    static void LookAt(uint64_t id) {
        // The camera's parent is moved, not the camera, and its own z is kept so the viewing
        // distance stays the same.
        engine::Vec3& rig = engine::Camera::Main()->GetTransform().Parent()->localPosition;
        const engine::Vec3 building = Building(id).GetTransform().WorldPosition();
        rig = {building.x, building.y, rig.z};
    }

    static constexpr uint64_t kBuilt[] = {kFishingHut, kCoconutGrove, kFruitStall};
    UpgradePanelFocus* focus = nullptr;
};

TEST_F(UpgradeFocusTest, OneBuildingShowsItsWholePanelAndTheOthersALevelTagWithoutAPrice) {
    OpenTheMode();

    ASSERT_EQ(WholePanels().size(), 1u);
    for (uint64_t id : kBuilt) {
        UIBuildingUpgrade& panel = Panel(id);
        ASSERT_TRUE(panel.Owner().ActiveInHierarchy());
        // Each panel shows either its price or its tag level, never both and never neither.
        EXPECT_EQ(panel.priceText->IsShown(), panel.InFull());
        EXPECT_EQ(panel.tagLevelText->IsShown(), !panel.InFull());
        if (!panel.InFull()) {
            EXPECT_LT(panel.Owner().SiblingIndex(), Panel(WholePanels().front()).Owner().SiblingIndex())
                << "the whole panel is drawn over the tags";
        }
    }
}

TEST_F(UpgradeFocusTest, TheModeOpensOnTheBuildingNearestTheMiddleOfTheScreen) {
    for (uint64_t id : {kCoconutGrove, kFruitStall, kFishingHut}) {
        // The camera is placed before the mode opens, as that is when the nearest building is
        // chosen. The mode is closed at the end of each round so the next opening chooses afresh.
        LookAt(id);
        Step();
        OpenTheMode();
        EXPECT_EQ(WholePanels(), std::vector<uint64_t>{id});
        manager->Close(WindowID::BuildingUpgrade, true);
        Step();
    }
}

TEST_F(UpgradeFocusTest, TheArrowsStepThroughTheBuiltBuildingsAroundTheEndAndEachPanelComesIntoSight) {
    OpenTheMode();
    std::vector<BuildingComponent*> order;
    // The arrows follow the order of the building list, which need not be that of kBuilt, so the
    // expected order is taken from the list.
    for (BuildingComponent* building : GM::Buildings().list) {
        if (building->IsBuild()) order.push_back(building);
    }
    ASSERT_EQ(order.size(), 3u);
    const auto at = [&] {
        return static_cast<int>(std::ranges::find(order, focus->Focused()) - order.begin());
    };
    const int first = at();

    std::vector<int> forward;
    for (int i = 0; i < 3; ++i) {
        // The focus moves with each press, so the panel whose arrow is pressed has to be looked up
        // again every time.
        Panel(focus->Focused()->Config()->id).btnNext->OnClick();
        StepSeconds(1);
        forward.push_back(at());
        EXPECT_TRUE(focus->FocusedPanelInSight());
    }
    // Starting at 1 of the three, the steps give 2, 0, 1: past the end and back to the start.
    EXPECT_EQ(forward, (std::vector<int>{(first + 1) % 3, (first + 2) % 3, first}));

    Panel(focus->Focused()->Config()->id).btnPrevious->OnClick();
    Step();
    // One step back is written as two forward, which keeps the index from going negative: from 0
    // it gives 2.
    EXPECT_EQ(at(), (first + 2) % 3);
    EXPECT_EQ(WholePanels().size(), 1u);
}

TEST_F(UpgradeFocusTest, APanelFocusedOffTheScreenComesIntoSight) {
    OpenTheMode();
    // Picks a building that is not focused yet, so the call below is a real change.
    BuildingComponent* other =
        &Building(focus->Focused() == &Building(kFishingHut) ? kFruitStall : kFishingHut);
    engine::Vec3& rig = engine::Camera::Main()->GetTransform().Parent()->localPosition;
    rig.x += 30;
    Step();

    focus->Focus(other);
    Step();
    // One frame later the panel is still out of sight, which shows that the camera really was far
    // enough away and that the move takes time.
    EXPECT_FALSE(focus->FocusedPanelInSight());
    StepSeconds(1);

    EXPECT_TRUE(focus->FocusedPanelInSight());
}

TEST_F(UpgradeFocusTest, TappingATagBringsItsWholePanelAndUpgradesNothing) {
    OpenTheMode();
    const uint64_t whole = WholePanels().front();
    const uint64_t other = whole == kFishingHut ? kCoconutGrove : kFishingHut;
    // Well below the focused building, so its panel (which stands over it) lies nowhere near the tag.
    const engine::Vec3 below = Building(whole).GetTransform().localPosition + engine::Vec3{0, -3, 0};
    Building(other).GetTransform().localPosition = below;
    // With this many coins an upgrade would go through if the tap reached a price button, so the
    // levels staying at 1 mean something.
    player->inventory.AddVisibleCredit(kCoins, 1e6);
    Step();
    // Makes sure that the badge is the topmost thing under the finger before the tap relies on it.
    const engine::Graphic* touched = engine::PointerRouter::GraphicAt(CenterOf(Panel(other)));
    ASSERT_NE(touched, nullptr);
    ASSERT_EQ(&touched->Owner(), &Panel(other).tagBadge->Owner());

    Tap(CenterOf(Panel(other)));

    EXPECT_EQ(WholePanels(), std::vector<uint64_t>{other});
    EXPECT_EQ(player->generators.GetData(other)->level, 1);
    EXPECT_EQ(player->generators.GetData(whole)->level, 1);
}

TEST_F(UpgradeFocusTest, ATagIsBrightWhileItsUpgradeCanBePaid) {
    OpenTheMode();
    const uint64_t whole = WholePanels().front();
    const uint64_t tagged = whole == kFruitStall ? kFishingHut : kFruitStall;
    UIBuildingUpgrade& tag = Panel(tagged);
    player->inventory.Spend({ConfigRef<ItemConfig>(kCoins), Coins()});
    EXPECT_EQ(tag.tagBadge->color, building_palette::kDimmed);

    // Exactly the price is enough to light the tag. No frame is stepped in between, so the colour
    // has to follow the change of coins at once.
    player->inventory.AddVisibleCredit(kCoins, player->generators.GetData(tagged)->GetUpgradePrice().amount);
    EXPECT_EQ(tag.tagBadge->color, building_palette::kWhite);
}

}  // namespace
