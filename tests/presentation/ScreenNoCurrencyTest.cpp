/*
 * Checks the two ways out of the missing-currency popup: OK only closes it, while the shop button
 * closes it and opens the shop. The shop is a bare window carrying nothing but its id, enough for
 * the manager to open it.
 */
#include <gtest/gtest.h>

#include "core/App.h"
#include "engine/ui/Text.h"
#include "presentation/screens/UINoCurrencyPopup.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/windows/WindowManager.h"
#include "tests/presentation/UiCanvasTest.h"

namespace {

// The popup that a refused payment opens, beside a shop panel, in a running window manager.
class ScreenNoCurrencyTest : public UiCanvasTest<> {
protected:
    ScreenNoCurrencyTest() {
        auto& windows = ui::Stretch(canvas, "Windows");
        popup = &BuildNoCurrencyPopup(windows);
        auto& shop = ui::Stretch(windows, "Shop");
        shop.SetActive(false);
        auto& shopWindow = shop.AddComponent<UIWindow>();
        shopWindow.id = WindowID::ShopPanel;
        auto& managerObject = engine::SceneManager::CreateObject("WindowManager");
        // Kept inactive until its parent is set, because the manager takes the windows it finds
        // under that parent when it starts.
        managerObject.SetActive(false);
        manager = &managerObject.AddComponent<WindowManager>();
        manager->parent = &windows;
        managerObject.SetActive(true);
        App::Windows = manager;
        manager->Open(WindowID::NoCurrency);
        StepSeconds(1);
    }
    // The global pointer would otherwise outlive the manager it points to.
    ~ScreenNoCurrencyTest() override { App::Windows = nullptr; }

    UINoCurrencyPopup* popup = nullptr;
    WindowManager* manager = nullptr;
};

TEST_F(ScreenNoCurrencyTest, OkClosesThePopup) {
    Tap(popup->btnOk->Owner());
    StepSeconds(1);

    EXPECT_FALSE(manager->IsOpened(WindowID::NoCurrency));
    // Tells OK apart from the shop button, which closes the popup too.
    EXPECT_FALSE(manager->IsOpened(WindowID::ShopPanel));
}

TEST_F(ScreenNoCurrencyTest, TheShopButtonLeadsToTheShop) {
    Tap(popup->btnShop->Owner());
    StepSeconds(1);

    EXPECT_FALSE(manager->IsOpened(WindowID::NoCurrency));
    EXPECT_TRUE(manager->IsOpened(WindowID::ShopPanel));
}

}  // namespace
