#include <gtest/gtest.h>

#include "core/App.h"
#include "core/GM.h"
#include "core/NumberUtils.h"
#include "core/Player.h"
#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "core/items/ItemConfig.h"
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

    std::string Shown(const UICurrencyWidget& counter) const { return counter.textField->DisplayedText(); }
    double Held(const ItemConfig* item) const { return App::Player->inventory.GetAmount(item->id); }

    const GameConfig* game = nullptr;
    MainScreen screen;
};

TEST_F(ScreenMainTest, TheCountersShowTheNewPlayersCoinsAndGems) {
    const ItemConfig* coins = game->softCurrency.Get();
    const ItemConfig* gems = game->hardCurrency.Get();

    EXPECT_EQ(Shown(*screen.coins), " " + NumberUtils::Format(Held(coins)));
    EXPECT_EQ(Shown(*screen.gems), " " + NumberUtils::Format(Held(gems)));
    EXPECT_EQ(screen.coins->textField->text.rfind("<sprite=0>", 0), 0u);
}

TEST_F(ScreenMainTest, ACollectFliesTokensToTheCoinCounterWhichShowsTheNewAmountAtOnce) {
    const ItemConfig* coins = game->softCurrency.Get();
    const double before = Held(coins);

    ParticleToTarget::PlayCurrency(coins, 1500, 15);

    EXPECT_EQ(Shown(*screen.coins), " " + NumberUtils::Format(before + 1500));
    EXPECT_EQ(screen.effects->FlyingTokens(), 15);
    StepSeconds(3);
    EXPECT_EQ(screen.effects->FlyingTokens(), 0);
}

TEST_F(ScreenMainTest, EveryMenuButtonIsAtLeastAFingertipTallAndOnTheScreen) {
    ASSERT_EQ(screen.menu.size(), 5u);
    StepSeconds(1);
    for (const UIMainMenuButton* button : screen.menu) {
        const engine::Rect rect = button->Rect()->ScreenRect();
        EXPECT_GE(button->Rect()->Size().y, ui_palette::kMinButtonHeight);
        EXPECT_GE(rect.x, 0);
        EXPECT_LE(rect.x + rect.width, 1080);
    }
}

}  // namespace
