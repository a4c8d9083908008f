/*
 * Builds the quest popup and keeps it up to date while it is open. Each redraw makes a new state
 * from the player's quests, shows the totals from it and then moves it into the list, whose slots
 * read their rows through pointers into it. Claim buttons only call the player's quests; the popup
 * changes when a quest event brings the next redraw. The countdown has a lighter path of its own,
 * once a second.
 */
#include "presentation/screens/QuestsPanel.h"

#include "core/App.h"
#include "core/Epoch.h"
#include "core/Events.h"
#include "core/Player.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/effects/UIIcon.h"
#include "presentation/screens/PanelRows.h"
#include "presentation/screens/PopupFrame.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/ScrollReseter.h"
#include "presentation/ui/UIScrollView.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/windows/WindowManager.h"
#include "presentation/windows/WindowScaleTween.h"

namespace {

using namespace ui_palette;

constexpr engine::Vec2 kPanelSize{1000, 1500};
constexpr engine::Vec2 kRowSize{940, 168};
// A row of 168 leaves a gap of 12 to the next. The five visible rows take 900 and fill the body
// from 286 to 1186, just above the bottom buttons, which begin at 1350 - 148 = 1202.
constexpr float kRowStep = 180;
// Rows the list's window shows at once; more slide in under the finger.
constexpr int kRowsShown = 5;
constexpr float kTimerPlateRadius = 24;
// The caption's words beside the white time, soft enough to let the time stand out.
constexpr engine::Color kTimerCaption = engine::Color::FromRgb(0xbcd6ee);

void BuildRow(engine::SceneObject& object) {
    AddRowFrame(object, kRowSize);
    auto& slot = object.AddComponent<UIQuestSlot>();
    // From left to right the row holds its texts up to 486, the reward from 510 to 710 and the
    // button from 720 to 920, so a wider part must take its room from a neighbour.
    slot.txtTitle = &ui::Label(object, "Title", ui::Pinned({0, 1}, {24, -10}, {440, 84}), "", kCaptionSize,
                               kInk, engine::TextAlign::Left);
    slot.txtTitle->wrap = true;
    slot.barFill = &AddProgressBar(object, "Bar", ui::Pinned({0, 1}, {24, -104}, {300, 28}));
    slot.txtProgress = &ui::Label(object, "Progress", ui::Pinned({0, 1}, {336, -96}, {150, 44}), "",
                                  kCaptionSize, kInkSoft, engine::TextAlign::Left);
    slot.rewardIcon = &AddItemIcon(object, "Reward", ui::Pinned({1, 0.5f}, {-230, 0}, {200, 72}));
    slot.btnClaim =
        &ui::Button(object, "Claim", ui::Pinned({1, 0.5f}, {-20, 0}, {200, 128}), ButtonType::Green, "Claim");
    // Takes the same place as the claim button; Set shows one of the two.
    auto& done = ui::Label(object, "Done", ui::Pinned({1, 0.5f}, {-20, 0}, {200, 128}), "<b>Done</b>",
                           kHeadingSize, kGood);
    slot.objDone = &done.Owner();
}

int SecondsToReset() {
    return App::Player ? Epoch::Duration(App::Player->GlobalResetTimestamp()) : 0;
}

}  // namespace

void UIQuestSlot::OnEnable() {
    if (btnClaim)
        claim_ = btnClaim->onClick.Add([this] {
            // The id is read at the tap and not when the handler is added, so a slot that has been
            // given another quest since then claims the one it holds now.
            if (App::Player) App::Player->quests.Claim(itemID);
        });
}

void UIQuestSlot::OnDisable() {
    claim_ = {};
}

void UIQuestSlot::Set() {
    if (!data) return;
    if (txtTitle) txtTitle->text = data->title;
    if (txtProgress) txtProgress->text = data->progressText;
    if (barFill) ShowProgress(*barFill, data->progress);
    if (rewardIcon) rewardIcon->Set(data->rewardItem, 0, data->rewardAmount);
    if (btnClaim) {
        // A quest that isn't done keeps its button, which can be pressed only when a claim is
        // allowed; a done one shows the label in its place.
        btnClaim->Owner().SetActive(!data->done);
        btnClaim->SetInteractable(data->claimEnabled);
    }
    if (objDone) objDone->SetActive(data->done);
}

std::vector<QuestRow*> UIQuestsList::GetItems() {
    std::vector<QuestRow*> rows;
    // The loop needs the reference: the pointers lead into state.rows and hold only until state is
    // replaced or its rows are reallocated, so a new state must be followed by SetupList.
    for (QuestRow& row : state.rows) rows.push_back(&row);
    return rows;
}

void UIQuestsList::OnComplete() {
    // No limit is given, so every row stays active and the scroll view does the hiding: 7 quests
    // make a content of 1260 in a view of 900.
    StackRows(slots, kRowStep);
    // The content is as long as its rows; the scroll view around it shows the ones that fit.
    if (auto* rect = content ? content->GetComponent<engine::RectTransform>() : nullptr)
        rect->sizeDelta.y = kRowStep * static_cast<float>(slots.size());
}

void UIQuestPopup::OnEnable() {
    UIWindow::OnEnable();
    auto redraw = [this] { Redraw(); };
    subscriptions_.push_back(Events::OnQuestCompleted.Add([redraw](uint64_t) { redraw(); }));
    subscriptions_.push_back(Events::OnQuestsUpdated.Add(redraw));
    // Each second rewrites only the countdown; a full Redraw would set up the list again and
    // repeat the button's punch.
    subscriptions_.push_back(Events::OnEverySecond.Add([this] { ShowTimer(); }));
    if (btnClaimMain)
        subscriptions_.push_back(btnClaimMain->onClick.Add([] {
            if (App::Player) App::Player->quests.ClaimMainReward();
        }));
    if (btnClose) subscriptions_.push_back(btnClose->onClick.Add([this] { OnClickClose(); }));
    if (btnAchievements)
        subscriptions_.push_back(btnAchievements->onClick.Add([] {
            if (App::Windows) App::Windows->Open(WindowID::AchievementsPopup);
        }));
    // Redraw returns early without a player, and the bar should then stand empty.
    if (mainBarFill) ShowProgress(*mainBarFill, 0);
    Redraw();
}

void UIQuestPopup::OnDisable() {
    UIWindow::OnDisable();
    subscriptions_.clear();
}

void UIQuestPopup::Redraw() {
    if (!App::Player) return;
    QuestPopupState state = DescribeQuestPopup(App::Player->quests, SecondsToReset());
    if (txtCompleted) txtCompleted->text = state.completedText;
    if (txtTimer) txtTimer->text = state.resetTimerText;
    if (mainBarFill) ShowProgress(*mainBarFill, state.mainProgress);
    if (mainRewardIcon) mainRewardIcon->Set(state.mainRewardItem, 0, state.mainRewardAmount);
    if (btnClaimMain) {
        btnClaimMain->SetInteractable(state.mainClaimEnabled);
        // Redraws can follow one another closely, so a running punch is ended before the next
        // begins; two at once would work on the same scale.
        engine::tween::KillTweensOf(btnClaimMain->Transform(), true);
        if (state.mainClaimEnabled)
            engine::tween::PunchScale(btnClaimMain->Transform(), {0.1f, 0.1f, 0.1f}, 1);
    }
    if (list) {
        // The move comes last, as the lines above still read from state; from here on the list
        // owns the rows its slots point to.
        list->state = std::move(state);
        list->SetupList();
    }
}

void UIQuestPopup::ShowTimer() {
    if (!App::Player || !txtTimer) return;
    txtTimer->text = DescribeQuestPopup(App::Player->quests, SecondsToReset()).resetTimerText;
}

UIQuestPopup& BuildQuestsPanel(engine::SceneObject& windows) {
    PopupFrame frame = BuildPopupFrame(windows, "QuestsPanel", kPanelSize);
    auto& window = frame.root.AddComponent<UIQuestPopup>();
    window.id = WindowID::Quests;
    window.type = WindowType::Panel;
    window.closeOnMapTapped = true;
    window.Tween = &frame.root.AddComponent<WindowScaleTween>();
    frame.title->text = "Daily Quests";
    auto& body = frame.body;
    // The countdown's time is written in white, so the line sits on a dark plate to be read on the panel.
    auto& timerPlate =
        ui::Panel(body, "TimerPlate", ui::Pinned({0.5f, 1}, {0, -12}, {900, 56}), kTopBar, kTimerPlateRadius);
    window.txtTimer = &ui::Label(timerPlate.Owner(), "Timer", ui::Pinned({0.5f, 0.5f}, {0, 0}, {880, 48}), "",
                                 kCaptionSize, kTimerCaption);
    auto& main =
        ui::Panel(body, "MainReward", ui::Pinned({0.5f, 1}, {0, -76}, {940, 190}), kSlot, kCornerRadius);
    window.txtCompleted = &ui::Label(main.Owner(), "Completed", ui::Pinned({0, 1}, {24, -16}, {520, 50}), "",
                                     kBodySize, kInk, engine::TextAlign::Left);
    window.mainBarFill = &AddProgressBar(main.Owner(), "Bar", ui::Pinned({0, 1}, {24, -80}, {520, 32}));
    window.mainRewardIcon = &AddItemIcon(main.Owner(), "Reward", ui::Pinned({0, 0}, {24, 12}, {240, 64}));
    window.btnClaimMain = &ui::Button(main.Owner(), "ClaimMain", ui::Pinned({1, 0.5f}, {-20, 0}, {320, 128}),
                                      ButtonType::Purple, "Claim");
    auto& view =
        ui::Node(body, "Rows", ui::Pinned({0.5f, 1}, {0, -286}, {kRowSize.x, kRowStep * kRowsShown}));
    // The view is the fixed window and the content slides inside it. The height here is only a
    // start; OnComplete sets it to the length of the rows.
    auto& content = ui::Node(view, "Content", ui::Pinned({0.5f, 1}, {}, {kRowSize.x, kRowStep * kRowsShown}));
    view.AddComponent<UIScrollView>().content = content.GetComponent<engine::RectTransform>();
    view.AddComponent<ScrollReseter>();
    auto& list = content.AddComponent<UIQuestsList>();
    list.content = &content;
    // The list gets its row layout as a function: BuildRow turns a bare object into a wired quest
    // slot.
    list.slot.emplace("QuestSlot", BuildRow);
    window.list = &list;
    window.btnClose =
        &ui::Button(body, "Close", ui::Pinned({0, 0}, {40, 20}, {420, 128}), ButtonType::Blue, "Close");
    window.btnAchievements = &ui::Button(body, "Achievements", ui::Pinned({1, 0}, {-40, 20}, {420, 128}),
                                         ButtonType::Purple, "Achievements");
    return window;
}
