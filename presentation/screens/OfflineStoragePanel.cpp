/*
 * Lets the player pay instalments toward the next storage stage and shows the progress on a bar.
 * The panel draws what its OfflineStoragePanelState holds, and that state lives from OnEnable to
 * OnDisable. The pay button calls the state; LateUpdate then moves the bar and copies the texts,
 * so the result of a payment shows up without an event. When the bar has run full for a new stage,
 * MoveBar reports this back to the state.
 */
#include "presentation/screens/OfflineStoragePanel.h"

#include <algorithm>
#include <string>

#include "core/App.h"
#include "core/Player.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/screens/PopupFrame.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/windows/WindowScaleTween.h"

namespace {

constexpr engine::Vec2 kBarSize{780, 64};
// One treasure for each stage of the shipped storage.
constexpr int kTreasureSlots = 8;

}  // namespace

void UIOfflineStoragePanel::OnEnable() {
    UIWindow::OnEnable();
    if (!App::Player) return;
    // Made anew on each opening, and shown before ShowState reads its texts.
    state_.emplace(App::Player->offlineIncome);
    state_->Show();
    // Lets the bar run up from empty on each opening instead of starting where it last stood.
    barShown_ = 0;
    if (btnPay)
        pay_ = btnPay->onClick.Add([this] {
            if (state_) state_->Pay();
        });
    if (btnClose) close_ = btnClose->onClick.Add([this] { OnClickClose(); });
    // Fills the texts at once, without waiting for the first LateUpdate.
    ShowState();
}

void UIOfflineStoragePanel::OnDisable() {
    UIWindow::OnDisable();
    pay_ = {};
    close_ = {};
    // Hide needs the state, so it comes before the reset. The test covers an opening without a
    // player, where OnEnable returned before making a state.
    if (state_) state_->Hide();
    state_.reset();
}

void UIOfflineStoragePanel::LateUpdate() {
    if (!state_) return;
    // The bar goes first, so that a stage reached in OnProgressBarFilled is already in the texts
    // of the same frame.
    MoveBar(engine::Time::DeltaTime());
    ShowState();
}

// The bar runs at a steady pace toward its target; after a new stage it reports itself full so the panel
// moves on to the stage.
void UIOfflineStoragePanel::MoveBar(float deltaTime) {
    const float target = std::clamp(state_->progressBarTarget, 0.f, 1.f);
    // A full run takes kBarSeconds, so a frame of 0.05 seconds moves the bar by 0.1.
    const float step = deltaTime / kBarSeconds;
    // Stops exactly at the target from either side: from 0.95 toward 1, a step of 0.1 gives 1 and
    // not 1.05. The test for a full bar below relies on 1 really being reached.
    barShown_ = barShown_ < target ? std::min(target, barShown_ + step) : std::max(target, barShown_ - step);
    if (state_->fillingForNewStage && barShown_ >= 1) {
        state_->OnProgressBarFilled();
        // Starts again from empty. The target was read before the report, so the bar heads for the
        // new one from the next frame on.
        barShown_ = 0;
    }
    if (barFill) barFill->GetTransform().localScale = {barShown_, 1, 1};
}

// Requires a live state: OnEnable calls this after making it, and LateUpdate after testing for it.
void UIOfflineStoragePanel::ShowState() {
    if (txtLevel) txtLevel->text = state_->levelText;
    if (txtCurrentStage) txtCurrentStage->text = state_->currentStageText;
    if (txtNextStage) txtNextStage->text = state_->nextStageText;
    if (txtProgress) txtProgress->text = state_->progressText;
    if (btnPay) {
        btnPay->Set(state_->payButtonText);
        btnPay->SetInteractable(state_->payButtonEnabled);
    }
    for (int index = 0; index < static_cast<int>(treasures.size()); ++index)
        if (treasures[index]) treasures[index]->SetActive(state_->IsTreasureShown(index));
}

UIOfflineStoragePanel& BuildOfflineStoragePanel(engine::SceneObject& windows) {
    using namespace ui_palette;
    PopupFrame frame = BuildPopupFrame(windows, "OfflineStoragePanel", {940, 1300});
    auto& panel = frame.root.AddComponent<UIOfflineStoragePanel>();
    panel.id = WindowID::OfflineIncomeStorage;
    panel.type = WindowType::Popup;
    // A tap on the dimmed background beside it closes it.
    panel.closeOnPopupBGTapped = false;
    panel.Tween = &frame.root.AddComponent<WindowScaleTween>();
    frame.title->text = "Offline Storage";
    auto& body = frame.body;
    panel.txtLevel =
        &ui::Label(body, "Level", ui::Pinned({0.5f, 1}, {0, -24}, {820, 70}), "", kHeadingSize, kInk);
    auto& shelf = ui::Panel(body, "Treasures", ui::Pinned({0.5f, 1}, {0, -110}, {820, 130}), kSlot, 24);
    for (int index = 0; index < kTreasureSlots; ++index) {
        // With a step of 100 and a width of 84, neighbours are 16 apart. The eighth treasure
        // starts at 720 and ends at 804, inside the shelf's 820.
        auto& treasure = ui::Panel(shelf.Owner(), "Treasure" + std::to_string(index + 1),
                                   ui::Pinned({0, 0.5f}, {20 + index * 100.f, 0}, {84, 84}), kCoin, 42);
        ui::Label(treasure.Owner(), "Icon", ui::Centered({84, 84}), "<sprite=0>", kHeadingSize, kInk);
        // The position in this vector is the index passed to IsTreasureShown, so treasures must be
        // added in stage order.
        panel.treasures.emplace_back(&treasure.Owner());
    }
    ui::Label(body, "NowCaption", ui::Pinned({0, 1}, {60, -270}, {380, 50}), "Now", kCaptionSize, kInkSoft,
              engine::TextAlign::Left);
    panel.txtCurrentStage = &ui::Label(body, "Now", ui::Pinned({0, 1}, {60, -320}, {380, 200}), "",
                                       kCaptionSize, kInk, engine::TextAlign::Left);
    panel.txtCurrentStage->wrap = true;
    ui::Label(body, "NextCaption", ui::Pinned({1, 1}, {-60, -270}, {380, 50}), "Next", kCaptionSize, kInkSoft,
              engine::TextAlign::Left);
    panel.txtNextStage = &ui::Label(body, "Next", ui::Pinned({1, 1}, {-60, -320}, {380, 200}), "",
                                    kCaptionSize, kGood, engine::TextAlign::Left);
    panel.txtNextStage->wrap = true;
    auto& track = ui::Panel(body, "Bar", ui::Pinned({0.5f, 0}, {0, 490}, kBarSize), kSlot, 32);
    auto& fill = ui::Node(track.Owner(), "Fill", ui::Pinned({0, 0.5f}, {0, 0}, kBarSize));
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.color = kCoin;
    fillImage.cornerRadius = 32;
    fillImage.raycastTarget = false;
    // Starts with no width, because an unscaled fill would show a full bar until MoveBar first
    // sets it.
    fill.GetTransform().localScale = {0, 1, 1};
    panel.barFill = &fill;
    // A child of the track and not of the fill, so the text keeps its shape while the fill is
    // scaled.
    panel.txtProgress = &ui::Label(track.Owner(), "Progress", ui::Centered(kBarSize), "", kCaptionSize, kInk);
    ui::Label(body, "Rule", ui::Pinned({0.5f, 0}, {0, 360}, {820, 100}),
              "One instalment a day builds the storage up", kCaptionSize, kInkSoft);
    panel.btnPay =
        &ui::Button(body, "Pay", ui::Pinned({0.5f, 0}, {0, 170}, {680, 140}), ButtonType::Green, "");
    panel.btnClose =
        &ui::Button(body, "Close", ui::Pinned({0.5f, 0}, {0, 20}, {400, 128}), ButtonType::Blue, "Close");
    return panel;
}
