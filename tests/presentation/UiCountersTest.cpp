/*
 * Tests two parts of the main screen: the currency counter, which follows the player's inventory,
 * and the menu buttons, whose highlight follows the window-open event. Both are put together on an
 * inactive object and activated once their fields are set. The counter tests change the inventory
 * and then look at the text or count the running tweens. The menu tests raise the event
 * themselves, so no real window is opened.
 */
#include <gtest/gtest.h>

#include "core/App.h"
#include "core/Events.h"
#include "core/Player.h"
#include "core/config/ConfigManager.h"
#include "core/items/ItemConfig.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "presentation/ui/UICurrencyWidget.h"
#include "presentation/ui/UIMainMenuButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "tests/presentation/UiCanvasTest.h"
#include "tests/support/ShippedContentTest.h"

namespace {

constexpr uint64_t kCoins = 638400000000002001;

// The soft-currency counter of the top bar on the shipped content's new player.
class UiCountersTest : public UiCanvasTest<ShippedContentTest> {
protected:
    UiCountersTest() {
        auto& object = ui::Node(canvas, "Coins", ui::Centered({300, 100}));
        // Inactive until the item, the text and the format are set, so the counter never wakes up
        // with empty fields.
        object.SetActive(false);
        widget = &object.AddComponent<UICurrencyWidget>();
        widget->itemConfig = App::Configs->Get<ItemConfig>(kCoins);
        widget->textField = &object.AddComponent<engine::Text>();
        // With rich text on, the sprite tag is markup and is left out of the displayed text, which
        // the tests below rely on.
        widget->textField->richText = true;
        widget->textFormat = "<sprite=0> {0}";
        object.SetActive(true);
    }

    UICurrencyWidget* widget = nullptr;
};

TEST_F(UiCountersTest, TheCounterShowsTheAmountAndFollowsEveryChange) {
    App::Player->inventory.SetAmount(kCoins, 1500);

    App::Player->inventory.AddItem(kCoins, 1000);

    // 1500 + 1000 = 2500, which is shortened to 2.5K and put in place of {0}. The displayed text
    // loses the tag but keeps the space after it.
    EXPECT_EQ(widget->textField->text, "<sprite=0> 2.5K");
    EXPECT_EQ(widget->textField->DisplayedText(), " 2.5K");
}

TEST_F(UiCountersTest, SpendingShakesTheCounterAndEarningDoesNot) {
    App::Player->inventory.SetAmount(kCoins, 1000);
    // Clears whatever the first change started, so the next counts begin at zero. The call returns
    // how many tweens it ended, which makes it the probe for a shake as well.
    engine::tween::KillTweensOf(widget->Transform(), true);

    App::Player->inventory.AddItem(kCoins, 50);
    EXPECT_EQ(engine::tween::KillTweensOf(widget->Transform()), 0);

    App::Player->inventory.Spend(kCoins, 500);
    EXPECT_EQ(engine::tween::KillTweensOf(widget->Transform()), 1);
}

TEST_F(UiCountersTest, ACounterShownBeforeThePlayerLoadsCatchesUpWhenTheIslandLoads) {
    App::Player->inventory.SetAmount(kCoins, 40);
    widget->Owner().SetActive(false);
    // The counter is activated without a player and has to show 0 rather than reach through the
    // null pointer.
    App::Player = nullptr;
    widget->Owner().SetActive(true);
    EXPECT_EQ(widget->textField->DisplayedText(), " 0");

    App::Player = &*player;
    // Putting the pointer back tells the counter nothing; the level event is what makes it read
    // the 40 coins.
    Events::OnLevelLoaded.Raise();

    EXPECT_EQ(widget->textField->DisplayedText(), " 40");
}

TEST_F(UiCountersTest, AHiddenCounterStopsListening) {
    widget->Owner().SetActive(false);

    App::Player->inventory.SetAmount(kCoins, 777);

    // The last amount the counter saw must not be the new one, as the change came while it was
    // hidden.
    EXPECT_NE(widget->LastAmount(), 777);
}

// Two menu buttons for two windows.
class UiMenuButtonTest : public UiCanvasTest<> {
protected:
    UIMainMenuButton& AddMenuButton(const char* name, WindowID id) {
        auto& object = ui::Node(canvas, name, ui::Centered({200, 200}));
        object.SetActive(false);
        auto& menuButton = object.AddComponent<UIMainMenuButton>();
        menuButton.windowID = id;
        // Set before the activation, so the button has its highlight object from its first moment.
        menuButton.objHover = &object.CreateChild("Hover");
        object.SetActive(true);
        return menuButton;
    }

    UIMainMenuButton& quests = AddMenuButton("Quests", WindowID::Quests);
    UIMainMenuButton& shop = AddMenuButton("Shop", WindowID::ShopPanel);
};

TEST_F(UiMenuButtonTest, OpeningAnotherWindowTurnsTheHighlightOffThoughTheFirstStaysOpen) {
    Events::OnWindowOpen.Raise(WindowID::Quests);
    EXPECT_TRUE(quests.Active());
    EXPECT_TRUE(quests.objHover->ActiveSelf());

    // Nothing reports the first window as closed; the opening of another one has to be enough to
    // move the highlight.
    Events::OnWindowOpen.Raise(WindowID::ShopPanel);

    EXPECT_FALSE(quests.Active());
    EXPECT_FALSE(quests.objHover->ActiveSelf());
    EXPECT_TRUE(shop.Active());
}

TEST_F(UiMenuButtonTest, TheMenuButtonPopsBackToItsSizeWhenShown) {
    // A second is enough for the pop to end, after which the scale rests at 1.
    StepSeconds(1);

    EXPECT_FLOAT_EQ(quests.Transform().localScale.x, 1);
}

}  // namespace
