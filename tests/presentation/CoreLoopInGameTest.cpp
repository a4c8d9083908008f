#include <gtest/gtest.h>

#include <cstdint>

#include "activities/minigames/CocoSliceGame.h"
#include "activities/minigames/FishingConfig.h"
#include "activities/minigames/MonsterFightConfig.h"
#include "core/App.h"
#include "core/GM.h"
#include "core/NumberUtils.h"
#include "core/Player.h"
#include "core/config/ConfigManager.h"
#include "core/items/ItemConfig.h"
#include "economy/generators/GeneratorComponent.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "presentation/buildings/BuildingComponent.h"
#include "presentation/buildings/UIBuildingBuy.h"
#include "presentation/buildings/UIBuildingUpgrade.h"
#include "presentation/buildings/UIClaimGenerator.h"
#include "presentation/island/UISwipeCombo.h"
#include "presentation/screens/UpgradeModeBar.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UICurrencyWidget.h"
#include "presentation/ui/UIMainMenuButton.h"
#include "presentation/windows/WindowManager.h"
#include "tests/support/WholeGameTest.h"

namespace {

constexpr uint64_t kFishingHut = 638400000000003001;
constexpr uint64_t kCoconutGrove = 638400000000003002;
constexpr uint64_t kCoins = 638400000000002001;

// The first minutes on the first island of the whole game, past the tutorial, played only with scripted
// fingers on what the screen shows: the buy marker, the building, the menu's Upgrades button and the upgrade
// panel.
class CoreLoopInGameTest : public WholeGameTest {
protected:
    CoreLoopInGameTest() {
        CompleteTutorial();
        App::Configs->Get<MonsterFightConfig>()->isEnabled = false;
        App::Configs->Get<FishingConfig>()->isEnabled = false;
        App::Configs->Get<CocoSliveConfig>()->isEnabled = false;
    }

    static BuildingComponent& Building(uint64_t id) {
        for (BuildingComponent* building : GM::Buildings().list) {
            if (building->Config() && building->Config()->id == id) return *building;
        }
        ADD_FAILURE() << "the first island has no building " << id;
        return *GM::Buildings().list.front();
    }
    static BuildingComponent& Hut() { return Building(kFishingHut); }
    static Generator& HutRecord() { return *App::Player->generators.GetData(kFishingHut); }

    static engine::Vec2 CenterOf(const engine::SceneObject& object) {
        return object.GetComponent<engine::RectTransform>()->ScreenRect().Center();
    }
    // The middle of the building's model on the screen.
    static engine::Vec2 ScreenOf(uint64_t id) {
        const engine::Vec3 foot = Building(id).GetTransform().WorldPosition();
        return engine::Camera::Main()->WorldToScreen(foot + engine::Vec3{0, 0.7f, 0});
    }

    static const engine::SceneObject& MenuButton(WindowID window) {
        for (UIMainMenuButton* button : engine::SceneManager::FindObjectsOfType<UIMainMenuButton>()) {
            if (button->windowID == window) return button->Owner();
        }
        ADD_FAILURE() << "no menu button opens window " << static_cast<int>(window);
        return Hut().Owner();
    }
    static std::string CoinCounterText() {
        for (UICurrencyWidget* widget : engine::SceneManager::FindObjectsOfType<UICurrencyWidget>()) {
            if (widget->itemConfig && widget->itemConfig->id == kCoins)
                return widget->textField->DisplayedText();
        }
        ADD_FAILURE() << "no coin counter on the screen";
        return {};
    }
    static double Coins() { return App::Player->inventory.GetAmount(kCoins); }

    // Waits up to half a minute for the building's store to fill.
    void WaitForProduction(uint64_t id) {
        GeneratorComponent& production = *Building(id).generatorComponent;
        for (int frame = 0; frame < 60 * 30 && production.ProducedAmount() <= 0; ++frame) Step();
        ASSERT_GT(production.ProducedAmount(), 0)
            << "building " << id << " produced nothing in half a minute";
    }
    // A short swipe that starts on the building.
    void SwipeOver(uint64_t id) { Swipe(ScreenOf(id), ScreenOf(id) + engine::Vec2{0, 120}, 6); }
};

TEST_F(CoreLoopInGameTest, TapToBuySwipeToCollectUpgradeFromThePanelAndComboTwoQuickCollections) {
    // Tap the hut's buy marker: the starting coins pay for it and the counter says what is left.
    const double startingCoins = Coins();
    ASSERT_FALSE(HutRecord().isBought);
    Tap(CenterOf(Hut().uiBuy->Owner()));
    StepSeconds(2);
    ASSERT_TRUE(HutRecord().isBought);
    const double afterPurchase = Coins();
    EXPECT_LT(afterPurchase, startingCoins);
    EXPECT_EQ(CoinCounterText(), " " + NumberUtils::Format(afterPurchase));

    // Swipe across it once it has produced: its store lands in the counter.
    WaitForProduction(kFishingHut);
    SwipeOver(kFishingHut);
    StepSeconds(2);
    EXPECT_GT(Coins(), afterPurchase);
    EXPECT_EQ(CoinCounterText(), " " + NumberUtils::Format(Coins()));

    // Upgrades on the menu puts the hut's panel up; a tap on its price upgrades it once.
    App::Player->inventory.AddItem(kCoins, 1000);
    Tap(CenterOf(MenuButton(WindowID::Upgrades)));
    StepSeconds(1);
    UIBuildingUpgrade& panel = *Hut().uiUpgrade;
    ASSERT_TRUE(panel.Owner().ActiveInHierarchy());
    Tap(CenterOf(panel.Owner()));
    EXPECT_EQ(HutRecord().level, 2);
    EXPECT_EQ(panel.levelText->text, "2");

    // Done takes the panels away and the claim bubble back; two quick collections start a combo.
    Tap(CenterOf(engine::SceneManager::FindObjectOfType<UIUpgradeModeBar>(true)->btnDone->Owner()));
    StepSeconds(1);
    ASSERT_FALSE(App::Windows->IsOpened(WindowID::BuildingUpgrade));
    EXPECT_TRUE(Hut().uiClaim->Owner().ActiveSelf());
    Tap(CenterOf(Building(kCoconutGrove).uiBuy->Owner()));
    StepSeconds(2);
    ASSERT_TRUE(App::Player->generators.GetData(kCoconutGrove)->isBought);
    WaitForProduction(kFishingHut);
    WaitForProduction(kCoconutGrove);
    SwipeOver(kFishingHut);
    SwipeOver(kCoconutGrove);
    auto* combo = engine::SceneManager::FindObjectOfType<UISwipeCombo>(true);
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->active);
    EXPECT_GT(GM::SwipeMultiplier, 1);
}

}  // namespace
