#include "presentation/screens/DockPanel.h"

#include <string>
#include <string_view>

#include "activities/expeditions/DockPanelState.h"
#include "core/App.h"
#include "core/Events.h"
#include "core/IntExtensions.h"
#include "core/NumberUtils.h"
#include "core/Player.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/screens/PanelRows.h"
#include "presentation/screens/PopupFrame.h"
#include "presentation/ui/InfoBox.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/windows/WindowScaleTween.h"
#include "tutorial/TutorialConfig.h"

namespace {

using namespace ui_palette;

constexpr engine::Vec2 kPanelSize{1000, 1500};
constexpr engine::Vec2 kRowSize{940, 150};
constexpr float kRowStep = 160;
constexpr int kRowsShown = 6;

ExpeditionsManager* Expeditions() {
    return App::Player ? &App::Player->expeditions : nullptr;
}

constexpr std::string_view kNoShipInPort = "All ships are on expeditions!";
constexpr std::string_view kNotEnoughCrew =
    "Not enough crew!.\nLevel up docks by completing expeditions to gain additional crew members";

void BuildRow(engine::SceneObject& object) {
    AddRowFrame(object, kRowSize);
    auto& slot = object.AddComponent<UIExpeditionSlot>();
    slot.txtTitle = &ui::Label(object, "Title", ui::Pinned({0, 1}, {24, -14}, {560, 60}), "", kBodySize, kInk,
                               engine::TextAlign::Left);
    slot.txtTime = &ui::Label(object, "Time", ui::Pinned({0, 0}, {24, 16}, {560, 50}), "", kCaptionSize,
                              kInkSoft, engine::TextAlign::Left);
    slot.btnAction =
        &ui::Button(object, "Action", ui::Pinned({1, 0.5f}, {-20, 0}, {300, 128}), ButtonType::Green, "");
}

}  // namespace

void UIExpeditionSlot::OnEnable() {
    if (btnAction) action_ = btnAction->onClick.Add([this] { Act(); });
}

void UIExpeditionSlot::OnDisable() {
    action_ = {};
}

void UIExpeditionSlot::Act() {
    ExpeditionsManager* expeditions = Expeditions();
    if (!expeditions || !data) return;
    switch (data->state) {
        case ExpeditionState::NotStarted: {
            if (!App::Player || App::Player->ships.GetAvailable().empty()) {
                InfoBox::Show(std::string(kNoShipInPort));
                return;
            }
            Ship* ship = expeditions->QuickestShipThatCanSail(itemID);
            if (!ship) {
                InfoBox::Show(std::string(kNotEnoughCrew));
                return;
            }
            expeditions->StartExpedition(itemID, ship->id);
            return;
        }
        case ExpeditionState::InProgress:
            expeditions->Skip(itemID, true);
            return;
        case ExpeditionState::ReadyForClaim:
            expeditions->ClaimRewards(itemID);
            return;
        case ExpeditionState::Completed:
            return;
    }
}

void UIExpeditionSlot::Set() {
    ExpeditionsManager* expeditions = Expeditions();
    if (!data || !expeditions) return;
    const ExpeditionConfig* config = data->Config();
    if (txtTitle) txtTitle->text = config ? config->title : "";
    if (!btnAction || !txtTime) return;
    btnAction->Owner().SetActive(data->state != ExpeditionState::Completed);
    btnAction->SetInteractable(true);
    switch (data->state) {
        case ExpeditionState::NotStarted:
            txtTime->text = IntExtensions::Time(config ? config->duration : 0);
            btnAction->Set("Start");
            break;
        case ExpeditionState::InProgress:
            txtTime->text = IntExtensions::Time(data->SecondsLeft());
            btnAction->Set("Skip <sprite=2>" + NumberUtils::Format(expeditions->GetSkipPrice(itemID).amount));
            break;
        case ExpeditionState::ReadyForClaim:
            txtTime->text = "Expedition Complete";
            btnAction->Set("Claim");
            break;
        case ExpeditionState::Completed:
            txtTime->text = "Done for today";
            break;
    }
}

std::vector<Expedition*> UIExpeditionList::GetItems() {
    ExpeditionsManager* expeditions = Expeditions();
    if (!expeditions) return {};
    std::vector<Expedition*> items = expeditions->GetAllData(ExpeditionsManager::kAllRecords);
    // Until the tutorial has sent its ship, its expedition is the only one offered.
    if (const ExpeditionConfig* tutorial = TutorialConfig::ExpeditionShownAlone())
        std::erase_if(items,
                      [tutorial](const Expedition* expedition) { return expedition->id != tutorial->id; });
    std::ranges::stable_sort(items, {}, [](const Expedition* expedition) {
        const ExpeditionConfig* config = expedition->Config();
        return config ? config->duration : 0;
    });
    return items;
}

void UIExpeditionList::OnComplete() {
    StackRows(slots, kRowStep, kRowsShown);
}

void UIExpeditionList::OnEnable() {
    UITList::OnEnable();
    auto rebuild = [this](uint64_t) { SetupList(); };
    subscriptions_.push_back(Events::OnExpeditionStarted.Add(rebuild));
    subscriptions_.push_back(Events::OnExpeditionEnded.Add(rebuild));
    subscriptions_.push_back(Events::OnExpeditionCompleted.Add(rebuild));
    subscriptions_.push_back(Events::OnExpeditionSkipped.Add(rebuild));
    subscriptions_.push_back(Events::OnEverySecond.Add([this] { SetupList(); }));
}

void UIExpeditionList::OnDisable() {
    subscriptions_.clear();
}

void UIDockComponent::OnEnable() {
    UIWindow::OnEnable();
    auto redraw = [this](uint64_t) { Redraw(); };
    subscriptions_.push_back(Events::OnExpeditionStarted.Add(redraw));
    subscriptions_.push_back(Events::OnExpeditionCompleted.Add(redraw));
    subscriptions_.push_back(Events::OnDockUpgraded.Add([this] { Redraw(); }));
    if (btnClose) subscriptions_.push_back(btnClose->onClick.Add([this] { OnClickClose(); }));
    Redraw();
}

void UIDockComponent::OnDisable() {
    UIWindow::OnDisable();
    subscriptions_.clear();
}

void UIDockComponent::Redraw() {
    ExpeditionsManager* expeditions = Expeditions();
    if (!expeditions) return;
    const DockPanelState dock = DescribeDockPanel(*expeditions);
    if (txtLevel) txtLevel->text = "Dock level " + dock.levelText;
    if (txtCrew) txtCrew->text = "Crew " + dock.crewText;
    if (txtExperience) txtExperience->text = dock.experienceText;
    if (barFill) ShowProgress(*barFill, dock.progress);
}

UIDockComponent& BuildDockPanel(engine::SceneObject& windows) {
    PopupFrame frame = BuildPopupFrame(windows, "DockPanel", kPanelSize);
    auto& dock = frame.root.AddComponent<UIDockComponent>();
    dock.id = WindowID::Expeditions;
    dock.type = WindowType::Panel;
    dock.closeOnMapTapped = true;
    dock.Tween = &frame.root.AddComponent<WindowScaleTween>();
    frame.title->text = "Expeditions";
    auto& header =
        ui::Panel(frame.body, "Dock", ui::Pinned({0.5f, 1}, {0, -24}, {940, 170}), kSlot, kCornerRadius);
    dock.txtLevel = &ui::Label(header.Owner(), "Level", ui::Pinned({0, 1}, {24, -16}, {440, 56}), "",
                               kHeadingSize, kInk, engine::TextAlign::Left);
    dock.txtCrew = &ui::Label(header.Owner(), "Crew", ui::Pinned({1, 1}, {-24, -16}, {400, 56}), "",
                              kBodySize, kInk, engine::TextAlign::Center);
    dock.barFill = &AddProgressBar(header.Owner(), "Bar", ui::Pinned({0, 0}, {24, 30}, {600, 36}));
    dock.txtExperience = &ui::Label(header.Owner(), "Experience", ui::Pinned({1, 0}, {-24, 22}, {280, 50}),
                                    "", kCaptionSize, kInkSoft);
    auto& content = ui::Node(frame.body, "Content",
                             ui::Pinned({0.5f, 1}, {0, -224}, {kRowSize.x, kRowStep * kRowsShown}));
    auto& list = content.AddComponent<UIExpeditionList>();
    list.content = &content;
    list.slot.emplace("ExpeditionSlot", BuildRow);
    dock.list = &list;
    dock.btnClose = &ui::Button(frame.body, "Close", ui::Pinned({0.5f, 0}, {0, 20}, {400, 128}),
                                ButtonType::Blue, "Close");
    return dock;
}
