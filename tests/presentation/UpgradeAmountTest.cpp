/*
 * Tests the choice of how many levels one press buys, first on a building's upgrade panel and then
 * on the button that cycles through the choice. The choice lives in the key-value store and
 * outlasts a test, so it is deleted before and after use. The panel tests start without coins and
 * hand out exact sums, so the level reached and the coins left over show what was charged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NumberUtils.h"
#include "engine/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "presentation/buildings/UpgradeAmountChoice.h"
#include "presentation/screens/UpgradeModeBar.h"
#include "presentation/ui/MButton.h"
#include "tests/presentation/BuildingIsland.h"
#include "tests/presentation/UiCanvasTest.h"

namespace {

// The fishing hut built on the first island, in the upgrade mode, with no coins.
class UpgradeAmountTest : public BuildingIslandTest {
protected:
    void SetUp() override {
        engine::KeyValueStore::DeleteKey("upgradeAmount");
        player->generators.Buy(kFishingHut, true);
        Step();
        // Starts from nothing, so the coins at each later step are just those the test gave.
        player->inventory.RemoveItem(kCoins, Coins());
        manager->Open(WindowID::BuildingUpgrade);
        // Gives the upgrade mode half a second to open before a test reads or presses the panel.
        StepSeconds(0.5);
    }
    void TearDown() override { engine::KeyValueStore::DeleteKey("upgradeAmount"); }

    // As the mode bar's button does it.
    void Choose(UpgradeAmount amount) {
        while (UpgradeAmountChoice::Current() != amount) UpgradeAmountChoice::Next();
        // The panel gets a frame to take up the new amount before its price is read.
        Step();
    }

    // One press on the price, lifted before the hold repeats.
    void PressThePanel() { Tap(CenterOf(Panel())); }

    static UIBuildingUpgrade& Panel() { return *Building(kFishingHut).uiUpgrade; }
    Generator& Hut() { return *player->generators.GetData(kFishingHut); }
    std::string PriceShown() const { return Panel().priceText->text; }
};

TEST_F(UpgradeAmountTest, ThePanelShowsAndBuysTheLevelsOfTheChosenAmount) {
    Choose(UpgradeAmount::Ten);
    // Read before buying, as the price depends on the current level. Exactly this sum is then
    // given, so ten levels take the hut from 1 to 11 and leave 0 coins.
    const double tenLevels = Hut().GetUpgradePrice(10).amount;
    EXPECT_NE(PriceShown().find(NumberUtils::Format(tenLevels)), std::string::npos) << PriceShown();
    EXPECT_NE(PriceShown().find("+10"), std::string::npos) << PriceShown();
    player->inventory.AddItem(kCoins, tenLevels);
    PressThePanel();
    EXPECT_EQ(Hut().level, 11);
    EXPECT_EQ(Coins(), 0) << "the panel charged what it showed";

    Choose(UpgradeAmount::Max);
    // Priced from level 11. The one extra coin does not pay for a fourth level, so Max comes to
    // three: the hut reaches 14 and 1 coin is left.
    const double threeLevels = Hut().GetUpgradePrice(3).amount;
    player->inventory.AddItem(kCoins, threeLevels + 1);
    Step();
    EXPECT_NE(PriceShown().find("+3"), std::string::npos) << "Max follows the coins: " << PriceShown();
    PressThePanel();
    EXPECT_EQ(Hut().level, 14);
    EXPECT_EQ(Coins(), 1);

    Choose(UpgradeAmount::One);
    // A single level is shown as a plain price, with no count beside it.
    EXPECT_EQ(PriceShown().find('+'), std::string::npos) << PriceShown();
}

using UpgradeModeBarTest = UiCanvasTest<>;

TEST_F(UpgradeModeBarTest, TheAmountButtonCyclesThroughTheAmountsAndTheChoiceIsKept) {
    engine::KeyValueStore::DeleteKey("upgradeAmount");
    UIUpgradeModeBar& bar = BuildUpgradeModeBar(canvas, 230);
    bar.Owner().SetActive(true);
    Step();
    std::vector<std::string> captions{bar.btnAmount->Value()};

    // The caption before the first tap and the four after it make five, and the last one shows the
    // cycle closing.
    for (int i = 0; i < 4; ++i) {
        Tap(bar.btnAmount->Owner());
        captions.push_back(bar.btnAmount->Value());
    }
    // One tap more, so that the kept choice is not the one the test began with.
    Tap(bar.btnAmount->Owner());

    EXPECT_EQ(captions, (std::vector<std::string>{"×1", "×10", "×100", "Max", "×1"}));
    EXPECT_EQ(UpgradeAmountChoice::Current(), UpgradeAmount::Ten) << "kept in the settings";
    // This fixture has no clean-up of its own for the key, so the test removes it.
    engine::KeyValueStore::DeleteKey("upgradeAmount");
}

}  // namespace
