/*
 * Builds a popup with a message and two buttons, and wires the buttons while it is enabled. Both
 * buttons close it through the inherited OnClickClose(), and the shop button then opens the shop
 * panel. The builder fills in the button references that OnEnable() reads, and OnDisable() drops
 * both listeners so that reopening does not stack them.
 */
#include "presentation/screens/UINoCurrencyPopup.h"

#include "core/App.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "presentation/screens/PopupFrame.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/windows/WindowManager.h"
#include "presentation/windows/WindowScaleTween.h"

void UINoCurrencyPopup::OnEnable() {
    UIWindow::OnEnable();
    if (btnOk) ok_ = btnOk->onClick.Add([this] { OnClickClose(); });
    if (btnShop)
        shop_ = btnShop->onClick.Add([this] {
            // The close request goes out before the shop is opened; without a window manager the
            // button still closes the popup.
            OnClickClose();
            if (App::Windows) App::Windows->Open(WindowID::ShopPanel);
        });
}

void UINoCurrencyPopup::OnDisable() {
    UIWindow::OnDisable();
    ok_ = {};
    shop_ = {};
}

UINoCurrencyPopup& BuildNoCurrencyPopup(engine::SceneObject& windows) {
    using namespace ui_palette;
    PopupFrame frame = BuildPopupFrame(windows, "NoCurrencyPopup", {860, 760});
    // The frame supplies the root and the body; the window component goes on the root, its
    // contents into the body.
    auto& popup = frame.root.AddComponent<UINoCurrencyPopup>();
    popup.id = WindowID::NoCurrency;
    popup.type = WindowType::Popup;
    popup.closeOnPopupBGTapped = false;
    popup.Tween = &frame.root.AddComponent<WindowScaleTween>();
    frame.title->text = "Not enough";
    auto& message = ui::Label(frame.body, "Message", ui::Pinned({0.5f, 1}, {0, -50}, {740, 220}),
                              "Collect more <sprite=0> on the island, or find <sprite=2> gems in the shop.",
                              kBodySize, kInk);
    message.wrap = true;
    popup.btnShop = &ui::Button(frame.body, "Shop", ui::Pinned({0.5f, 0}, {0, 200}, {600, 140}),
                                ButtonType::Purple, "To the shop");
    popup.btnOk =
        &ui::Button(frame.body, "Ok", ui::Pinned({0.5f, 0}, {0, 40}, {600, 140}), ButtonType::Blue, "OK");
    return popup;
}
