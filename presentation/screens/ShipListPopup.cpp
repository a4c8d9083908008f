/*
 * Builds the popup in which the player picks a ship for the selected expedition. The expedition
 * must be selected before the popup opens, since both its heading and its list of ships are taken
 * from that selection. Each row gets its texts and the state of its button from DescribeShipSlot.
 * A click checks the crew once more, then either explains the shortage and leaves the popup open,
 * or starts the expedition and closes it.
 */
#include "presentation/screens/ShipListPopup.h"

#include <string_view>

#include "activities/expeditions/ExpeditionScreenState.h"
#include "activities/expeditions/ExpeditionsManager.h"
#include "core/App.h"
#include "core/Player.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/effects/ItemArt.h"
#include "presentation/screens/PanelRows.h"
#include "presentation/screens/PopupFrame.h"
#include "presentation/ui/InfoBox.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/ScrollReseter.h"
#include "presentation/ui/UIScrollView.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/ui/anim/UIAnimSequence.h"
#include "presentation/windows/WindowManager.h"
#include "presentation/windows/WindowScaleTween.h"

namespace {

using namespace ui_palette;

constexpr engine::Vec2 kPopupSize{980, 1400};
constexpr engine::Vec2 kRowSize{920, 230};
// Rows are 230 high, so a step of 244 puts 14 between them.
constexpr float kRowStep = 244;
constexpr int kRowsShown = 4;
// The ship rows are dark, so the white numbers and the green saving of their descriptions stand out.
constexpr engine::Color kShipRow = engine::Color::FromRgb(0x1d4a73);
constexpr engine::Color kShipInk = engine::Color::FromRgb(0xb9d3ea);
constexpr engine::Color kReason = engine::Color::FromRgb(0xff8a80);

constexpr std::string_view kNotEnoughCrew =
    "Not enough crew!.\nLevel up docks by completing expeditions to gain additional crew members";

// The one place that checks for a player: callers test the pointer returned here, and a null means
// there is no player.
ExpeditionsManager* Expeditions() {
    return App::Player ? &App::Player->expeditions : nullptr;
}

void BuildShipRow(engine::SceneObject& object) {
    AddRowFrame(object, kRowSize);
    // The image is used without a check, so AddRowFrame has to run first and must put an Image on
    // this same object.
    object.GetComponent<engine::Image>()->color = kShipRow;
    auto& slot = object.AddComponent<UIShipSlot>();
    // The frame's colour is a placeholder; Set replaces it with the colour of the ship's quality.
    slot.imgBg = &ui::Panel(object, "IconFrame", ui::Pinned({0, 0.5f}, {20, 0}, {170, 170}), kPanel, 34);
    slot.imgIcon = &ui::Panel(slot.imgBg->Owner(), "Icon", ui::Centered({150, 150}), kWhite);
    slot.txtTitle = &ui::Label(object, "Title", ui::Pinned({0, 1}, {210, -12}, {420, 54}), "", kBodySize,
                               kWhite, engine::TextAlign::Left);
    slot.txtDescription = &ui::Label(object, "Description", ui::Pinned({0, 0}, {210, 14}, {440, 150}), "", 30,
                                     kShipInk, engine::TextAlign::Left);
    slot.txtReason = &ui::Label(object, "Reason", ui::Pinned({1, 0}, {-10, 8}, {300, 40}), "", 26, kReason,
                                engine::TextAlign::Center);
    slot.btnSelect = &ui::Button(object, "SendShip", ui::Pinned({1, 0.5f}, {-20, 30}, {250, 128}),
                                 ButtonType::Green, "Sail");
    // The row grows to its size. It never overshoots: the scroll view hides a row that leaves its window.
    auto& show = object.AddComponent<UIAnimSequence>();
    // The sequence does not start by itself; UIShipSlot::OnEnable starts it each time the row is
    // enabled.
    show.ActivationStyle = UIAnimSequence::ActivationStyles::None;
    UIAnimSequenceStep pop;
    pop.SequenceType = SequenceTypes::Scale;
    pop.TargetObject = &object;
    // With From, the scale below is where the motion begins, and it ends at the row's own scale:
    // the row goes from 85% to full size in 0.3 seconds.
    pop.MotionType = MotionTypes::From;
    pop.Scale = {0.85f, 0.85f, 1};
    pop.Duration = 0.3f;
    // OutCubic slows down towards the end without passing it; an ease that swings beyond its
    // target would make the row larger than its place for a moment.
    pop.Ease = engine::Ease::OutCubic;
    // The step is copied into the list, so its fields have to be set before this line.
    show.Steps = {pop};
    slot.showSequence = &show;
}

}  // namespace

void UIShipSlot::OnEnable() {
    if (btnSelect) select_ = btnSelect->onClick.Add([this] { OnClickSelect(); });
    if (showSequence) showSequence->StartSeq();
}

void UIShipSlot::OnDisable() {
    select_ = {};
}

void UIShipSlot::Set() {
    ExpeditionsManager* expeditions = Expeditions();
    const ShipConfig* config = data ? data->Config() : nullptr;
    // A row without a ship, or whose ship has no config, keeps what it showed before.
    if (!expeditions || !config) return;
    const ShipSlotState slot = DescribeShipSlot(*expeditions, *data);
    if (imgBg) imgBg->color = QualityColor(config->quality);
    if (imgIcon) imgIcon->sprite = IconArt(config->icon);
    if (txtTitle) txtTitle->text = slot.title;
    if (txtDescription) txtDescription->text = slot.description;
    if (txtReason) txtReason->text = slot.reason;
    // A row whose ship cannot sail stays in the list with its button off; the reason text is set
    // from the same state, so the two agree.
    if (btnSelect) btnSelect->SetInteractable(slot.canSail);
}

void UIShipSlot::OnClickSelect() {
    ExpeditionsManager* expeditions = Expeditions();
    const ShipConfig* config = data ? data->Config() : nullptr;
    if (!expeditions || !config) return;
    // The button's state dates from the last Set, so the crew is counted again at the click. A
    // ship that needs 5 sails with exactly 5 available; with 4 the box is shown, nothing starts
    // and the popup stays open for another choice.
    if (expeditions->AvailableCrewCount() < config->requiredCrew) {
        InfoBox::Show(kNotEnoughCrew);
        return;
    }
    expeditions->StartExpedition(itemID);
    if (App::Windows) App::Windows->Close(WindowID::ShipListPopup, false);
}

std::vector<Ship*> UIShipList::GetItems() {
    ExpeditionsManager* expeditions = Expeditions();
    // App::Player can be used here without its own check, because Expeditions returns a pointer
    // only when the player exists.
    return expeditions ? ShipsForSelectedExpedition(*expeditions, App::Player->ships) : std::vector<Ship*>{};
}

void UIShipList::OnComplete() {
    StackRows(slots, rowStep);
    // The content grows with the rows so that the scroll view knows how far it can move: 6 rows
    // give 6 × 244 = 1464, against a window of 962.
    if (auto* rect = content ? content->GetComponent<engine::RectTransform>() : nullptr)
        rect->sizeDelta.y = rowStep * static_cast<float>(slots.size());
}

void UIShipListPopup::OnEnable() {
    UIWindow::OnEnable();
    if (btnClose) close_ = btnClose->onClick.Add([this] { OnClickClose(); });
    ExpeditionsManager* expeditions = Expeditions();
    // An id of zero means that no expedition is selected. The lookup and the config may each come
    // back empty too, and in all these cases the heading is left blank.
    const Expedition* chosen = expeditions && expeditions->selectedExpeditionID
                                   ? expeditions->data.Find(expeditions->selectedExpeditionID)
                                   : nullptr;
    const ExpeditionConfig* config = chosen ? chosen->Config() : nullptr;
    if (txtExpedition) txtExpedition->text = config ? "Who sails to " + config->title + "?" : "";
}

void UIShipListPopup::OnDisable() {
    UIWindow::OnDisable();
    close_ = {};
}

UIShipListPopup& BuildShipListPopup(engine::SceneObject& windows) {
    PopupFrame frame = BuildPopupFrame(windows, "ShipListPopup", kPopupSize);
    auto& popup = frame.root.AddComponent<UIShipListPopup>();
    popup.id = WindowID::ShipListPopup;
    popup.type = WindowType::Popup;
    // A tap on the dimmed background beside it closes it.
    popup.closeOnPopupBGTapped = false;
    popup.Tween = &frame.root.AddComponent<WindowScaleTween>();
    frame.title->text = "Choose a Ship";
    popup.txtExpedition =
        &ui::Label(frame.body, "Expedition", ui::Pinned({0.5f, 1}, {0, -20}, {900, 60}), "", kBodySize, kInk);
    // Four steps less the last gap: 244 × 4 - 14 = 962, so exactly four whole rows fit in the
    // window.
    auto& view = ui::Node(frame.body, "Rows",
                          ui::Pinned({0.5f, 1}, {0, -100}, {kRowSize.x, kRowStep * kRowsShown - 14}));
    // The content starts as high as the window; UIShipList::OnComplete gives it its real height
    // once the rows exist.
    auto& content =
        ui::Node(view, "Content", ui::Pinned({0.5f, 1}, {}, {kRowSize.x, kRowStep * kRowsShown - 14}));
    auto& scroll = view.AddComponent<UIScrollView>();
    // The scroll view moves the content inside the window, so the list is put on the content and
    // not on the view.
    scroll.content = content.GetComponent<engine::RectTransform>();
    view.AddComponent<ScrollReseter>();
    auto& list = content.AddComponent<UIShipList>();
    list.content = &content;
    // OnComplete uses this step both to place the rows and to size the content, so it must be set
    // before the list is built.
    list.rowStep = kRowStep;
    list.slot.emplace("ShipSlot", BuildShipRow);
    popup.list = &list;
    popup.btnClose = &ui::Button(frame.body, "Close", ui::Pinned({0.5f, 0}, {0, 20}, {400, 128}),
                                 ButtonType::Blue, "Close");
    return popup;
}
