/*
 * Checks the research panel through a single research, the fishing hut's tools: what its slot
 * shows, when its buy button can be tapped and what a purchase takes. The fixture installs the
 * economy, marks the hut as bought and empties the player's coins and planks. Each test then hands
 * out its own amounts and opens the panel; a purchase shows in the research level, the slot and
 * the strip of materials.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "core/App.h"
#include "core/Player.h"
#include "core/items/ItemConfig.h"
#include "core/rewards/PlayerProgress.h"
#include "economy/PlayerEconomy.h"
#include "economy/modifiers/EconomyInputs.h"
#include "engine/ui/Text.h"
#include "presentation/effects/UIIcon.h"
#include "presentation/screens/ResearchPanel.h"
#include "presentation/screens/UIMaterialList.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/windows/WindowManager.h"
#include "tests/presentation/ScreenPanelTest.h"

namespace {

constexpr uint64_t kFishingHut = 638400000000003001;
constexpr uint64_t kHutTools = 638400000000011001;
constexpr uint64_t kCoins = 638400000000002001;
constexpr uint64_t kPlanks = 638400000000002011;

// The research panel of the shipped game for a player who owns the fishing hut, so its tools are on offer
// (50 coins and 5 planks at the first level).
class ScreenResearchTest : public ScreenPanelTest {
protected:
    ScreenResearchTest() {
        InstallPlayerEconomy();
        Generator* hut = player->generators.data.Find(kFishingHut);
        // The tools are offered only to an owner of the hut, so this comes before the panel is
        // built.
        hut->isBought = true;
        player->inventory.SetAmount(kCoins, 0);
        player->inventory.SetAmount(kPlanks, 0);
        panel = &BuildResearchPanel(windows);
        StartWindowManager();
    }
    // Both installs are global and are withdrawn here, before the base destructors run, so that
    // later tests do not inherit them.
    ~ScreenResearchTest() override {
        EconomyInputs::Install(nullptr);
        PlayerProgress::Install(nullptr);
    }

    // Hides the base class's Open(WindowID) within this fixture and its tests.
    void Open() {
        manager->Open(WindowID::ResearchPanel);
        StepSeconds(1);
    }
    // The slot of the fishing hut's tools; the test stops when they are not listed.
    UIResearchSlot& HutTools() {
        for (const auto& slot : panel->list->slots) {
            if (slot->itemID == kHutTools) return *slot;
        }
        // A reference cannot stand for "not found", so an exception ends the test, and GoogleTest
        // reports it as a failure.
        throw std::runtime_error("the fishing hut's tools are not listed");
    }
    // Counts the levels bought, while the slot shows the next one: 0 here goes with "Level 1"
    // there.
    int HutToolsLevel() { return player->researches.data.Find(kHutTools)->level; }

    UIResearchPanel* panel = nullptr;
};

TEST_F(ScreenResearchTest, ASlotShowsTheResearchItsNextLevelAndItsPrice) {
    Open();

    UIResearchSlot& slot = HutTools();
    EXPECT_EQ(slot.txtTitle->DisplayedText(), "Fishing hut tools");
    EXPECT_EQ(slot.txtLevel->DisplayedText(), "Level 1");
    EXPECT_EQ(slot.btnBuy->Value(), "<sprite=0> 50");
    EXPECT_TRUE(slot.materialIcons[0]->Owner().ActiveSelf());
    EXPECT_EQ(slot.materialIcons[0]->txtAmount->DisplayedText(), "x5");
    EXPECT_FALSE(slot.materialIcons[1]->Owner().ActiveSelf()) << "no stone is asked at the first level";
}

TEST_F(ScreenResearchTest, WithoutThePriceTheButtonRefusesTheTap) {
    // One coin short of the price with planks enough, so the coins alone hold the purchase back.
    player->inventory.SetAmount(kCoins, 49);
    player->inventory.SetAmount(kPlanks, 5);
    Open();

    Tap(HutTools().btnBuy->Owner());

    EXPECT_FALSE(HutTools().btnBuy->Interactable());
    EXPECT_EQ(HutToolsLevel(), 0);
    EXPECT_EQ(player->inventory.GetAmount(kPlanks), 5);
}

TEST_F(ScreenResearchTest, TheButtonWakesWhenThePriceArrivesAndATapBuysTheNextLevel) {
    player->inventory.SetAmount(kPlanks, 5);
    Open();
    EXPECT_FALSE(HutTools().btnBuy->Interactable());

    // The coins arrive while the panel is open, and one frame must be enough to wake the button.
    player->inventory.SetAmount(kCoins, 50);
    Step();
    ASSERT_TRUE(HutTools().btnBuy->Interactable());
    Tap(HutTools().btnBuy->Owner());
    StepSeconds(1);

    EXPECT_EQ(HutToolsLevel(), 1);
    EXPECT_EQ(HutTools().txtLevel->DisplayedText(), "Level 2");
    EXPECT_EQ(HutTools().btnBuy->Value(), "<sprite=0> 125");
    // The purchase used up the 50 coins and 5 planks, so the next level at 125 coins is out of
    // reach.
    EXPECT_FALSE(HutTools().btnBuy->Interactable());
}

TEST_F(ScreenResearchTest, TheMaterialStripShowsWhatThePlayerHoldsAndFollowsAPurchase) {
    player->inventory.SetAmount(kPlanks, 12);
    player->inventory.SetAmount(kCoins, 50);
    Open();
    auto* strip = panel->Owner().GetComponentInChildren<UIMaterialList>();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->items.size(), 5u) << "the content's five materials";
    std::size_t shown = 0;
    for (const auto& icon : strip->icons) shown += icon->Owner().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 5u) << "the sixth icon is hidden";
    // Icons match items by position, so the place of the planks among the items is also that of
    // their icon.
    const auto planks = std::ranges::find(strip->items, kPlanks, &ItemConfig::id) - strip->items.begin();
    UIIcon& planksIcon = *strip->icons.at(static_cast<std::size_t>(planks));
    EXPECT_EQ(planksIcon.txtAmount->DisplayedText(), "x12");

    Tap(HutTools().btnBuy->Owner());
    StepSeconds(1);

    // The same icon is read again without reopening the panel: 12 - 5 = 7.
    EXPECT_EQ(planksIcon.txtAmount->DisplayedText(), "x7") << "the tools took 5 planks";
}

}  // namespace
