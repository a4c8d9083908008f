/*
 * Shows the shop window and links its buttons to a ShopPanelState that lives only while the window
 * is enabled. OnEnable creates that state from the player's shop, clicks are passed to it, and
 * LateUpdate copies its texts and visibility flags to the widgets. OnDisable hides and destroys
 * it. BuildShopPanel creates the widgets with mostly empty texts, which are filled once the window
 * is enabled.
 */
#include "presentation/screens/ShopPanel.h"

#include <string>

#include "core/App.h"
#include "core/Player.h"
#include "economy/shop/ShopConfig.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/screens/PopupFrame.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/windows/WindowScaleTween.h"

namespace {

using namespace ui_palette;

constexpr engine::Vec2 kPanelSize{1000, 1240};
constexpr engine::Vec2 kCardSize{940, 380};

}  // namespace

void UIShopComponent::OnEnable() {
    UIWindow::OnEnable();
    // Linked before the player check, so the window can be closed even when there is no player and
    // no state.
    if (btnClose) close_ = btnClose->onClick.Add([this] { OnClickClose(); });
    if (!App::Player) return;
    state_.emplace(App::Player->shop);
    state_->Show();
    if (btnSkip)
        skip_ = btnSkip->onClick.Add([this] {
            if (state_) state_->Skip();
        });
    if (btnFree)
        free_ = btnFree->onClick.Add([this] {
            if (state_) state_->CollectFree();
        });
    // The hours come from the config and are written once per opening: a skipOneHours of 4 reads
    // "Every building produces 4 hours at once". Without a config the text says 0.
    if (txtSkipHours) {
        const ShopConfig* config = App::Player->shop.Config();
        const int hours = config ? config->skipOneHours : 0;
        txtSkipHours->text = "Every building produces " + std::to_string(hours) + " hours at once";
    }
    // Fills the widgets at once, so they don't show the builder's empty texts or those of the last
    // opening.
    LateUpdate();
}

// The click handles go first, then the state gets its Hide call before it is destroyed. Hide has
// to come before the reset, as there is no state to call afterwards.
void UIShopComponent::OnDisable() {
    UIWindow::OnDisable();
    skip_ = {};
    free_ = {};
    close_ = {};
    if (state_) state_->Hide();
    state_.reset();
}

// The state is read on each frame, so a change in it needs no event to reach the screen.
void UIShopComponent::LateUpdate() {
    if (!state_) return;
    if (btnSkip) btnSkip->Set(state_->skipButtonText);
    if (txtCounter) txtCounter->text = state_->counterText;
    if (txtTimer) {
        txtTimer->text = state_->timerText;
        txtTimer->Owner().SetActive(state_->timerVisible);
    }
    if (btnFree) {
        btnFree->Set(state_->freeButtonCaption);
        btnFree->Owner().SetActive(state_->freeButtonVisible);
    }
}

UIShopComponent& BuildShopPanel(engine::SceneObject& windows) {
    PopupFrame frame = BuildPopupFrame(windows, "ShopPanel", kPanelSize);
    auto& shop = frame.root.AddComponent<UIShopComponent>();
    shop.id = WindowID::ShopPanel;
    shop.type = WindowType::Panel;
    shop.closeOnMapTapped = true;
    shop.Tween = &frame.root.AddComponent<WindowScaleTween>();
    frame.title->text = "Shop";

    auto& skip =
        ui::Panel(frame.body, "TimeSkip", ui::Pinned({0.5f, 1}, {0, -30}, kCardSize), kSlot, kCornerRadius);
    ui::Label(skip.Owner(), "Heading", ui::Pinned({0.5f, 1}, {0, -24}, {860, 64}), "<b>Time Skip</b>",
              kHeadingSize, kInk);
    shop.txtSkipHours = &ui::Label(skip.Owner(), "Hours", ui::Pinned({0.5f, 1}, {0, -100}, {860, 90}), "",
                                   kBodySize, kInkSoft);
    shop.txtSkipHours->wrap = true;
    shop.btnSkip =
        &ui::Button(skip.Owner(), "Skip", ui::Pinned({0.5f, 0}, {0, 30}, {500, 140}), ButtonType::Blue, "");

    // The first card starts 30 below the top and is 380 high, so it ends at 410; starting this one
    // at 440 leaves a gap of 30. A new kCardSize height means moving this offset too.
    auto& free =
        ui::Panel(frame.body, "FreeGems", ui::Pinned({0.5f, 1}, {0, -440}, kCardSize), kSlot, kCornerRadius);
    ui::Label(free.Owner(), "Heading", ui::Pinned({0.5f, 1}, {0, -24}, {860, 64}), "<b>Free Gems</b>",
              kHeadingSize, kInk);
    shop.txtCounter = &ui::Label(free.Owner(), "Counter", ui::Pinned({0.5f, 1}, {0, -100}, {860, 56}), "",
                                 kBodySize, kInkSoft);
    shop.btnFree = &ui::Button(free.Owner(), "Free", ui::Pinned({0.5f, 0}, {0, 30}, {500, 140}),
                               ButtonType::Purple, "", true);
    // The timer has the same place and size as the free button. Which of them is seen depends on
    // the two visibility flags that LateUpdate applies.
    shop.txtTimer =
        &ui::Label(free.Owner(), "Timer", ui::Pinned({0.5f, 0}, {0, 30}, {500, 140}), "", kHeadingSize, kInk);

    shop.btnClose = &ui::Button(frame.body, "Close", ui::Pinned({0.5f, 0}, {0, 20}, {400, 128}),
                                ButtonType::Blue, "Close");
    return shop;
}
