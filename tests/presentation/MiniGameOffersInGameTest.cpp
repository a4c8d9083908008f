/*
 * Opens the mini-game offers in a whole running game and checks that none of their screen
 * rectangles meets a building's price label. The offers get two seconds to arrive; then the test
 * itself switches on and places one label after another, with the view left where the game starts
 * it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/App.h"
#include "core/GM.h"
#include "core/Player.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "presentation/buildings/BuildingComponent.h"
#include "presentation/buildings/UIBuildingBuy.h"
#include "presentation/windows/WindowManager.h"
#include "tests/support/WholeGameTest.h"

namespace {

// The comparisons are strict, so rectangles that only share an edge do not meet: spans 0 to 10 and
// 10 to 20 fail at 10 < 10.
bool Meet(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

engine::Rect ScreenRectOf(const engine::SceneObject& object) {
    return object.GetComponent<engine::RectTransform>()->ScreenRect();
}

using MiniGameOffersInGameTest = WholeGameTest;

// The offers float in over the right beach while the player builds: none may hide a building's price.
TEST_F(MiniGameOffersInGameTest, NoOfferCoversThePriceOfAnyBuildingInTheStartView) {
    App::Player->tutorial.CompleteAll();
    for (const WindowID offer : {WindowID::MiniGameButtonMonsterFight, WindowID::MiniGameButtonCocoSlice,
                                 WindowID::MiniGameButtonFishing})
        App::Windows->Open(offer);
    StepSeconds(2);

    int labels = 0;
    for (BuildingComponent* building : GM::Buildings().list) {
        ASSERT_TRUE(building->uiBuy);
        UIBuildingBuy& price = *building->uiBuy.Get();
        price.Owner().SetActive(true);
        // Placed by hand, because no step runs between activating the label and reading its
        // rectangle.
        price.Place();
        const engine::Rect label = ScreenRectOf(price.Owner());
        ++labels;
        for (const WindowID offer : {WindowID::MiniGameButtonMonsterFight, WindowID::MiniGameButtonCocoSlice,
                                     WindowID::MiniGameButtonFishing}) {
            ASSERT_TRUE(App::Windows->IsOpened(offer));
            EXPECT_FALSE(Meet(label, ScreenRectOf(App::Windows->Get(offer)->Owner())))
                << building->Config()->title << " under offer " << static_cast<int>(offer);
        }
    }
    // Without this count an empty building list would pass with nothing compared.
    EXPECT_EQ(labels, 8);
}

}  // namespace
