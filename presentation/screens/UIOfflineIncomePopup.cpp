/*
 * Shows the income made while away by drawing a state object that lives only while the popup is
 * enabled. Buttons act on that state, not on the labels; the state counts its refreshes, and
 * LateUpdate() redraws when the count differs from the last one drawn. ShowState() fills the texts
 * and the boost button, then ShowBuildings() fills the rows and fits the popup's height to them.
 * The builder creates the full set of rows once, and they are reused from then on.
 */
#include "presentation/screens/UIOfflineIncomePopup.h"

#include <algorithm>

#include "core/App.h"
#include "core/Player.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/screens/PopupFrame.h"
#include "presentation/ui/Accessibility.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/windows/WindowScaleTween.h"

namespace {
// The body from its top: the texts and the heading, the rows, then the two buttons at its bottom.
constexpr float kHeadingTop = 360;
constexpr float kRowsTop = 430;
constexpr float kRowHeight = 66;
// The upper button starts 200 above the body's bottom and is 140 tall, which gives 340; move the
// buttons and this must follow.
constexpr float kButtonsHeight = 340;
constexpr float kGapAboveButtons = 52;
constexpr float kWidth = 900;

// The popup is as tall as the rows it shows: a few buildings leave no empty parchment above the buttons.
float PopupHeight(std::size_t rows) {
    // With no rows the content ends where the heading would start, at 360. With three rows it is
    // 430 + 3 * 66 = 628.
    const float content = rows == 0 ? kHeadingTop : kRowsTop + kRowHeight * static_cast<float>(rows);
    // For three rows this is the title band plus 628 + 52 + 340 = 1020.
    return kPopupTitleBand + content + kGapAboveButtons + kButtonsHeight;
}
}  // namespace

void UIOfflineIncomePopup::OnEnable() {
    UIWindow::OnEnable();
    // Minus one means nothing is drawn yet, so the first drawing after opening does not punch the
    // amount.
    drawnRefreshes_ = -1;
    if (!App::Player) return;
    // A new state is made at each opening; it must exist before ShowState() runs below, which
    // returns at once without one.
    state_.emplace(App::Player->offlineIncome);
    state_->Show();
    if (btnCollect) collect_ = btnCollect->onClick.Add([this] { OnClickClose(); });
    if (btnBoost)
        boost_ = btnBoost->onClick.Add([this] {
            if (state_) state_->DoubleUp();
        });
    ShowState();
}

void UIOfflineIncomePopup::OnDisable() {
    UIWindow::OnDisable();
    collect_ = {};
    boost_ = {};
    // Hide() has to come before the reset, while there is still a state to tell.
    if (state_) state_->Hide();
    state_.reset();
}

// Closing is left to the state and the base version is not called, so without a state this does
// nothing.
void UIOfflineIncomePopup::OnClickClose() {
    if (state_) state_->Close();
}

void UIOfflineIncomePopup::LateUpdate() {
    // Comparing counters means that several refreshes within one frame cost a single redraw.
    if (state_ && state_->refreshes != drawnRefreshes_) ShowState();
}

void UIOfflineIncomePopup::ShowState() {
    if (!state_) return;
    // Read before the next line overwrites the counter; afterwards the first drawing could not be
    // told from a later one.
    const bool changed = drawnRefreshes_ >= 0;
    drawnRefreshes_ = state_->refreshes;
    if (txtHeader) txtHeader->text = state_->header;
    if (txtDescription) txtDescription->text = state_->description;
    if (txtAmount) {
        // The punch below is kept for changes after opening, such as a boosted amount, and is left
        // out under reduced motion.
        txtAmount->text = "<sprite=0> <b>" + state_->amountText + "</b>";
        if (changed && !accessibility::ReducedMotion())
            engine::tween::PunchScale(txtAmount->Owner().GetTransform(), {0.15f, 0.15f, 0}, 0.4f);
    }
    if (btnBoost) {
        btnBoost->Set(state_->boostCaption);
        btnBoost->SetInteractable(state_->boostInteractable);
    }
    ShowBuildings();
}

void UIOfflineIncomePopup::ShowBuildings() {
    const std::vector<OfflineIncomePopupState::BuildingRow>& shown = state_->buildings;
    if (buildingsHeading) buildingsHeading->SetActive(!shown.empty());
    // The smaller of the two counts is used, so buildings beyond the available row widgets neither
    // show nor add height.
    SetPopupHeight(Owner(), PopupHeight(std::min(shown.size(), buildingRows.size())));
    for (std::size_t index = 0; index < buildingRows.size(); ++index) {
        const BuildingRow& row = buildingRows[index];
        const bool used = index < shown.size();
        if (row.row) row.row->SetActive(used);
        // A hidden row keeps its old texts; they are written again before it is next shown.
        if (!used) continue;
        if (row.name) row.name->text = shown[index].name;
        if (row.amount) row.amount->text = "<sprite=0> " + shown[index].amountText;
    }
}

UIOfflineIncomePopup& BuildOfflineIncomePopup(engine::SceneObject& windows) {
    using namespace ui_palette;
    // Built at its tallest, with room for every row; ShowBuildings() sets the real height when the
    // state is drawn.
    PopupFrame frame = BuildPopupFrame(windows, "OfflineIncomePopup",
                                       {kWidth, PopupHeight(OfflineIncomePopupState::kMostBuildingRows)});
    auto& popup = frame.root.AddComponent<UIOfflineIncomePopup>();
    popup.id = WindowID::OfflineIncomePopup;
    popup.type = WindowType::Popup;
    popup.Tween = &frame.root.AddComponent<WindowScaleTween>();
    // The frame's own title serves as the header, so its text comes from the state.
    popup.txtHeader = frame.title;
    auto& body = frame.body;
    popup.txtDescription =
        &ui::Label(body, "Description", ui::Pinned({0.5f, 1}, {0, -30}, {780, 180}), "", kBodySize, kInk);
    popup.txtDescription->wrap = true;
    popup.txtAmount =
        &ui::Label(body, "Amount", ui::Pinned({0.5f, 1}, {0, -215}, {780, 130}), "", kTitleSize + 16, kInk);
    popup.buildingsHeading =
        &ui::Label(body, "WhileAway", ui::Pinned({0.5f, 1}, {0, -kHeadingTop}, {780, 60}),
                   "<b>While you were away</b>", kBodySize, kInk)
             .Owner();
    for (std::size_t index = 0; index < OfflineIncomePopupState::kMostBuildingRows; ++index) {
        // Rows step down from the top edge: index 2 lies at -430 - 2 * 66 = -562. Panels are 58
        // tall, which leaves a gap of 8 between them.
        const float top = -kRowsTop - kRowHeight * static_cast<float>(index);
        auto& row = ui::Panel(body, "Building" + std::to_string(index + 1),
                              ui::Pinned({0.5f, 1}, {0, top}, {780, kRowHeight - 8}),
                              index % 2 == 0 ? kSlot : kPanel, 16);
        auto& name = ui::Label(row.Owner(), "Name", ui::Pinned({0, 0.5f}, {24, 0}, {440, kRowHeight - 8}), "",
                               kCaptionSize, kInk, engine::TextAlign::Left);
        auto& amount =
            ui::Label(row.Owner(), "Amount", ui::Pinned({1, 0.5f}, {-24, 0}, {290, kRowHeight - 8}), "",
                      kCaptionSize, kInk, engine::TextAlign::Right);
        row.Owner().SetActive(false);
        // Pushed from top to bottom, since ShowBuildings() matches rows to buildings by index.
        popup.buildingRows.push_back({&row.Owner(), &name, &amount});
    }
    popup.btnBoost =
        &ui::Button(body, "Boost", ui::Pinned({0.5f, 0}, {0, 200}, {640, 140}), ButtonType::Purple, "", true);
    popup.btnCollect = &ui::Button(body, "Collect", ui::Pinned({0.5f, 0}, {0, 40}, {640, 140}),
                                   ButtonType::Green, "Collect");
    return popup;
}
