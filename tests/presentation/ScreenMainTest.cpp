/*
 * Checks the layout and counters of the main screen as built for a new player, without starting a
 * window manager. The fixture fills the hub with the two currencies before the screen is built,
 * gives it an empty layer for windows, and runs one step. Some tests compare counter texts with
 * the player's inventory and follow tokens in flight. The others turn objects into screen
 * rectangles and check their order, size, bounds and overlap.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/App.h"
#include "core/GM.h"
#include "core/NumberUtils.h"
#include "core/Player.h"
#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "core/items/ItemConfig.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/effects/ParticleToTarget.h"
#include "presentation/mainscreen/MainScreen.h"
#include "presentation/ui/UICurrencyWidget.h"
#include "presentation/ui/UIMainMenuButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "tests/presentation/UiCanvasTest.h"
#include "tests/support/ShippedContentTest.h"

namespace {

// The main screen of the shipped game over an empty island, for a new player.
class ScreenMainTest : public UiCanvasTest<ShippedContentTest> {
protected:
    ScreenMainTest() {
        game = App::Configs->Get<GameConfig>();
        auto& hub = engine::SceneManager::CreateObject("GM").AddComponent<GM>();
        hub.softCurrencyConfig = game->softCurrency.Get();
        hub.hardCurrencyConfig = game->hardCurrency.Get();
        screen = BuildMainScreen(canvas, ui::Stretch(canvas, "Windows"), game);
        Step();
    }

    static engine::Rect ScreenRectOf(const engine::SceneObject& object) {
        return engine::RectTransform::PlacementOf(object).rect;
    }
    static engine::Rect ScreenRectOf(const engine::Component& component) {
        return ScreenRectOf(component.Owner());
    }
    // The comparisons are strict, so rectangles that merely touch do not overlap: with a spanning
    // 0 to 100 and b starting at 100, the test 100 < 100 fails.
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
    // Shared edges count as inside, so a rectangle lies inside itself.
    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    }

    std::string Shown(const UICurrencyWidget& counter) const { return counter.textField->DisplayedText(); }
    double Held(const ItemConfig* item) const { return App::Player->inventory.GetAmount(item->id); }

    const GameConfig* game = nullptr;
    MainScreen screen;
};

TEST_F(ScreenMainTest, TheCountersShowTheNewPlayersCoinsAndGems) {
    const ItemConfig* coins = game->softCurrency.Get();
    const ItemConfig* gems = game->hardCurrency.Get();

    // The leading space is what remains on display between the currency's sprite tag and the
    // number, since the tag itself is not part of the displayed text.
    EXPECT_EQ(Shown(*screen.coins), " " + NumberUtils::Format(Held(coins)));
    EXPECT_EQ(Shown(*screen.gems), " " + NumberUtils::Format(Held(gems)));
    // Searching backwards from position 0 can match at the very start alone, so this is a
    // starts-with check on the raw text, tag included.
    EXPECT_EQ(screen.coins->textField->text.rfind("<sprite=0>", 0), 0u);
}

TEST_F(ScreenMainTest, ACollectFliesTokensToTheCoinCounterWhichShowsTheNewAmountAtOnce) {
    const ItemConfig* coins = game->softCurrency.Get();
    // Taken before the collect, so the expected text is this amount plus 1500.
    const double before = Held(coins);

    ParticleToTarget::PlayCurrency(coins, 1500, 15);

    // No step runs between the collect and this check, so the counter must change within the call
    // and not when the tokens land. The 15 tokens are still in the air at this point and gone
    // three seconds later.
    EXPECT_EQ(Shown(*screen.coins), " " + NumberUtils::Format(before + 1500));
    EXPECT_EQ(screen.effects->FlyingTokens(), 15);
    StepSeconds(3);
    EXPECT_EQ(screen.effects->FlyingTokens(), 0);
}

TEST_F(ScreenMainTest, TheMenuOpensUpgradesResearchSkillsQuestsShipsAndTheShopFromLeftToRight) {
    const std::vector<WindowID> expected{WindowID::Upgrades, WindowID::ResearchPanel, WindowID::SkillsPanel,
                                         WindowID::Quests,   WindowID::Expeditions,   WindowID::ShopPanel};
    std::vector<WindowID> windows;
    for (const UIMainMenuButton* button : screen.menu) windows.push_back(button->windowID);
    EXPECT_EQ(windows, expected);
    // The openers animate in, so their positions are read after they have had a second to settle.
    StepSeconds(1);
    // Starts at 1 because each button is compared with its left neighbour; increasing left edges
    // between neighbours put the whole row in order.
    for (size_t i = 1; i < screen.menu.size(); ++i)
        EXPECT_LT(ScreenRectOf(*screen.menu[i - 1]).x, ScreenRectOf(*screen.menu[i]).x);
}

// Gathers the menu buttons, the gear and the chest into one list, so that a menu button covering
// either of those two is caught as well.
TEST_F(ScreenMainTest, EveryOpenerIsAtLeastAFingertipTallOnTheScreenAndClearOfTheOthers) {
    std::vector<const UIMainMenuButton*> openers(screen.menu.begin(), screen.menu.end());
    openers.push_back(screen.settings);
    openers.push_back(screen.offlineStorage);
    StepSeconds(1);
    for (const UIMainMenuButton* opener : openers) {
        const engine::Rect rect = ScreenRectOf(*opener);
        SCOPED_TRACE(opener->Owner().Name());
        // The height comes from the opener's own rectangle, while the bounds below use its
        // placement on the 1080 by 1920 screen.
        EXPECT_GE(opener->Rect()->Size().y, ui_palette::kMinButtonHeight);
        EXPECT_GE(rect.x, 0);
        EXPECT_LE(rect.x + rect.width, 1080);
        EXPECT_GE(rect.y, 0);
        EXPECT_LE(rect.y + rect.height, 1920);
        for (const UIMainMenuButton* other : openers) {
            // An opener always overlaps itself, so it is skipped. Each pair is compared from both
            // sides, and a failure names one opener in the trace and the other in the message.
            if (other == opener) continue;
            EXPECT_FALSE(Overlap(rect, ScreenRectOf(*other))) << other->Owner().Name();
        }
    }
}

TEST_F(ScreenMainTest, TheGearSitsInTheTopBarBesideTheGemsAndTheChestBesideTheIncome) {
    StepSeconds(1);
    const engine::SceneObject& bar = *screen.hud->FindChild("TopBar");
    const engine::Rect gear = ScreenRectOf(*screen.settings);
    EXPECT_TRUE(Inside(gear, ScreenRectOf(bar)));
    // Compares left edges, which puts the gear to the right of the gem counter but does not demand
    // a gap between them.
    EXPECT_LT(ScreenRectOf(screen.gems->Owner()).x, gear.x);

    const engine::Rect income =
        engine::RectTransform::PlacementOf(*screen.hud->FindChild("IncomePerSecond")).rect;
    const engine::Rect chest = ScreenRectOf(*screen.offlineStorage);
    // The chest must start beyond the right edge of the income display, so the two cannot overlap;
    // equal y values put them on the same row.
    EXPECT_GT(chest.x, income.x + income.width);
    EXPECT_FLOAT_EQ(chest.y, income.y);
}

}  // namespace
