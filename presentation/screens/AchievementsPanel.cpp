/*
 * Builds the achievements window as a tree of objects and fills its rows from the player's
 * achievements. The list turns those achievements into row descriptions it owns, a slot copies one
 * description into its widgets, and the list then stacks the slots and sizes the scrolled content
 * to them. A claim travels the other way, from the slot's button to the player's achievements, and
 * the change event makes the list set itself up again.
 */
#include "presentation/screens/AchievementsPanel.h"

#include "core/App.h"
#include "core/Events.h"
#include "core/Player.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/effects/ItemArt.h"
#include "presentation/effects/UIIcon.h"
#include "presentation/screens/PanelRows.h"
#include "presentation/screens/PopupFrame.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/ScrollReseter.h"
#include "presentation/ui/UIScrollView.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/windows/WindowScaleTween.h"

namespace {

using namespace ui_palette;

constexpr engine::Vec2 kPanelSize{1000, 1500};
constexpr engine::Vec2 kRowSize{940, 200};
// Ten more than a row's height of 200, which leaves a gap of 10 between neighbours.
constexpr float kRowStep = 210;
// Rows the list's window shows at once; more slide in under the finger.
constexpr int kRowsShown = 5;

// Texts and pictures start empty here; the references stored in the slot are what Set later writes
// through, so a widget left out of them would keep its empty look.
void BuildRow(engine::SceneObject& object) {
    AddRowFrame(object, kRowSize);
    auto& slot = object.AddComponent<UIAchievementSlot>();
    auto& frame = ui::Panel(object, "Picture", ui::Pinned({0, 0.5f}, {20, 0}, {130, 130}), kPanel, 28);
    slot.imgIcon = &ui::Panel(frame.Owner(), "Icon", ui::Centered({116, 116}), kWhite);
    auto& badge = ui::Panel(frame.Owner(), "Level", ui::Pinned({1, 1}, {16, 16}, {60, 60}), kPanelHeader, 30);
    slot.txtLevel = &ui::Label(badge.Owner(), "Text", ui::Centered({60, 60}), "", kCaptionSize, kWhite);
    slot.txtTitle = &ui::Label(object, "Title", ui::Pinned({0, 1}, {176, -14}, {500, 52}), "", kBodySize,
                               kInk, engine::TextAlign::Left);
    slot.txtDescription = &ui::Label(object, "Description", ui::Pinned({0, 1}, {176, -68}, {500, 44}), "",
                                     kCaptionSize, kInkSoft, engine::TextAlign::Left);
    slot.barFill = &AddProgressBar(object, "Bar", ui::Pinned({0, 0}, {176, 34}, {300, 30}));
    slot.txtProgress = &ui::Label(object, "Progress", ui::Pinned({0, 0}, {490, 26}, {200, 44}), "",
                                  kCaptionSize, kInkSoft, engine::TextAlign::Left);
    slot.rewardIcon = &AddItemIcon(object, "Reward", ui::Pinned({1, 1}, {-20, -12}, {200, 50}));
    slot.btnClaim =
        &ui::Button(object, "Claim", ui::Pinned({1, 0}, {-20, 10}, {220, 128}), ButtonType::Green, "Claim");
}

}  // namespace

// The handler reads itemID when the tap comes, not when it is subscribed, so a slot that is given
// another achievement claims the one it holds at that moment.
void UIAchievementSlot::OnEnable() {
    if (btnClaim)
        claim_ = btnClaim->onClick.Add([this] {
            if (App::Player) App::Player->achievements.Claim(itemID);
        });
}

void UIAchievementSlot::OnDisable() {
    claim_ = {};
}

// Without data the row keeps what it showed before. The widget references are checked one by one,
// so a row may lack some of them.
void UIAchievementSlot::Set() {
    if (!data) return;
    if (txtTitle) txtTitle->text = data->title;
    if (txtDescription) txtDescription->text = data->description;
    if (imgIcon) imgIcon->sprite = IconArt(data->icon);
    if (rewardIcon) rewardIcon->Set(data->reward);
    if (txtLevel) txtLevel->text = data->levelText;
    if (txtProgress) txtProgress->text = data->progressText;
    // A complete achievement fills the bar whatever its progress value says; otherwise the bar
    // follows that value.
    if (barFill) ShowProgress(*barFill, data->complete ? 1 : data->progress);
    if (btnClaim) {
        // The button disappears once the achievement is complete. Until then it stays visible and
        // takes taps just while claimEnabled is set.
        btnClaim->Owner().SetActive(!data->complete);
        btnClaim->SetInteractable(data->claimEnabled);
    }
}

// The returned pointers lead into rows_, which this class owns, and the next call replaces that
// vector, so pointers from an earlier call must not be used afterwards. They are gathered after
// rows_ is filled, because a vector that still grows may move its elements. Without a player the
// list is empty.
std::vector<AchievementRow*> UIAchievementList::GetItems() {
    rows_ = App::Player ? DescribeAchievements(App::Player->achievements) : std::vector<AchievementRow>{};
    std::vector<AchievementRow*> items;
    for (AchievementRow& row : rows_) items.push_back(&row);
    return items;
}

// With 8 slots the content becomes 8 * 210 = 1680 high against a view of 1050, which leaves 630 to
// scroll.
void UIAchievementList::OnComplete() {
    StackRows(slots, kRowStep);
    // The content is as long as its rows; the scroll view around it shows the ones that fit.
    if (auto* rect = content ? content->GetComponent<engine::RectTransform>() : nullptr)
        rect->sizeDelta.y = kRowStep * static_cast<float>(slots.size());
}

void UIAchievementList::OnEnable() {
    UITList::OnEnable();
    changed_ = Events::OnAchivementChanged.Add([this] { SetupList(); });
}

void UIAchievementList::OnDisable() {
    changed_ = {};
}

void UIAchievementsPopup::OnEnable() {
    UIWindow::OnEnable();
    if (btnClose) close_ = btnClose->onClick.Add([this] { OnClickClose(); });
}

void UIAchievementsPopup::OnDisable() {
    UIWindow::OnDisable();
    close_ = {};
}

UIAchievementsPopup& BuildAchievementsPanel(engine::SceneObject& windows) {
    PopupFrame frame = BuildPopupFrame(windows, "AchievementsPanel", kPanelSize);
    auto& window = frame.root.AddComponent<UIAchievementsPopup>();
    window.id = WindowID::AchievementsPopup;
    window.type = WindowType::Popup;
    // A tap on the dimmed background beside it closes it.
    window.closeOnPopupBGTapped = false;
    window.Tween = &frame.root.AddComponent<WindowScaleTween>();
    frame.title->text = "Achievements";
    // The view is 210 * 5 = 1050 high and keeps that size. The content inside it starts equally
    // large and gets its real height in OnComplete.
    auto& view =
        ui::Node(frame.body, "Rows", ui::Pinned({0.5f, 1}, {0, -24}, {kRowSize.x, kRowStep * kRowsShown}));
    auto& content = ui::Node(view, "Content", ui::Pinned({0.5f, 1}, {}, {kRowSize.x, kRowStep * kRowsShown}));
    auto& scroll = view.AddComponent<UIScrollView>();
    scroll.content = content.GetComponent<engine::RectTransform>();
    view.AddComponent<ScrollReseter>();
    auto& list = content.AddComponent<UIAchievementList>();
    list.content = &content;
    // Rows are not built here: the list receives BuildRow as the recipe for its slots.
    list.slot.emplace("AchievementSlot", BuildRow);
    window.list = &list;
    window.btnClose = &ui::Button(frame.body, "Close", ui::Pinned({0.5f, 0}, {0, 20}, {400, 128}),
                                  ButtonType::Blue, "Close");
    return window;
}
