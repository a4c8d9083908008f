/*
 * Runs the upgrade mode as two windows: the bar the player sees and an empty one whose being open
 * stands for the buildings' panels. Enabling the bar opens the second window and disabling it
 * closes that again, so the two stay paired however the bar is left. The chosen amount is held by
 * UpgradeAmountChoice, and the bar only steps it and shows its caption.
 */
#include "presentation/screens/UpgradeModeBar.h"

#include "core/App.h"
#include "engine/SceneObject.h"
#include "presentation/buildings/UpgradeAmountChoice.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/windows/WindowManager.h"
#include "presentation/windows/WindowMoveTween.h"

namespace {

constexpr engine::Vec2 kBarSize{1040, 170};
// How far below its place the bar waits while it slides in and out.
constexpr float kSlideDistance = 220;

}  // namespace

void UIUpgradeModeBar::OnEnable() {
    UIWindow::OnEnable();
    if (btnDone) done_ = btnDone->onClick.Add([this] { OnClickClose(); });
    if (btnAmount) {
        amount_ = btnAmount->onClick.Add([this] {
            UpgradeAmountChoice::Next();
            ShowAmount();
        });
    }
    // The choice lives outside the bar, so the caption is read anew at each opening and replaces
    // the one given by the builder.
    ShowAmount();
    if (App::Windows) App::Windows->Open(WindowID::BuildingUpgrade);
}

void UIUpgradeModeBar::ShowAmount() {
    if (btnAmount) btnAmount->Set(UpgradeAmountChoice::Caption(UpgradeAmountChoice::Current()));
}

void UIUpgradeModeBar::OnDisable() {
    UIWindow::OnDisable();
    done_ = {};
    amount_ = {};
    // Done here rather than in the Done button's handler, so that other ways of closing the bar
    // also end the mode.
    if (App::Windows) App::Windows->Close(WindowID::BuildingUpgrade, true);
}

UIUpgradeModeBar& BuildUpgradeModeBar(engine::SceneObject& windows, float menuHeight) {
    using namespace ui_palette;
    // The bar's place is 16 above the menu; a menu 200 high puts it at 216.
    const engine::Vec2 placeOffset{0, menuHeight + 16};
    auto& root = ui::Node(windows, "UpgradeMode", ui::Pinned({0.5f, 0}, placeOffset, kBarSize));
    ui::Panel(root, "Plate", ui::Pinned({0.5f, 0.5f}, {0, 0}, kBarSize), kTopBar, kCornerRadius);
    ui::Label(root, "Hint", ui::Pinned({0, 0.5f}, {36, 0}, {440, 140}),
              "<b>Upgrade mode</b>\nTap a price, or hold it", kCaptionSize, kWhite, engine::TextAlign::Left);

    auto& bar = root.AddComponent<UIUpgradeModeBar>();
    bar.id = WindowID::Upgrades;
    bar.type = WindowType::Panel;
    bar.closeOnMapTapped = true;
    bar.btnDone = &ui::Button(root, "Done", ui::Pinned({1, 0.5f}, {-24, 0}, {260, kMinButtonHeight}),
                              ButtonType::Green, "Done");
    // Done takes up 24 + 260 = 284 from the right edge; another 24 of gap gives the 308.
    bar.btnAmount = &ui::Button(root, "Amount", ui::Pinned({1, 0.5f}, {-308, 0}, {240, kMinButtonHeight}),
                                ButtonType::Blue, "×1");

    auto& slide = root.AddComponent<WindowMoveTween>();
    // Read after the node has been pinned, so the slide ends exactly at its place; the hidden
    // position is 220 lower, more than the bar's height of 170.
    const engine::Vec3 shown = root.GetTransform().localPosition;
    const engine::Vec3 hidden = shown - engine::Vec3{0, kSlideDistance, 0};
    slide.startPositionIn = hidden;
    slide.endPositionIn = shown;
    slide.startPositionOut = shown;
    slide.endPositionOut = hidden;
    bar.Tween = &slide;

    // The buildings' upgrade panels show while this window is open; it draws nothing itself.
    auto& panels = ui::Stretch(windows, "BuildingUpgradePanels");
    auto& panelsWindow = panels.AddComponent<UIWindow>();
    panelsWindow.id = WindowID::BuildingUpgrade;
    panelsWindow.type = WindowType::Widget;
    panels.SetActive(false);
    root.SetActive(false);
    return bar;
}
