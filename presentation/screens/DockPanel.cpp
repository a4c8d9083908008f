/*
 * Builds the expeditions window from top to bottom and keeps its header in step with the player's
 * expeditions manager. The build functions lay out the header, the expeditions to start, the sea
 * lane and the ships out, and store the widgets in the components that write to them later. While
 * the window is enabled, expedition and dock events lead to Redraw, which has the manager
 * described as a DockPanelState and copies that into the header. Redraw does not touch the two
 * lists or the sea lane.
 */
#include "presentation/screens/DockPanel.h"

#include <string>

#include "activities/expeditions/DockPanelState.h"
#include "core/App.h"
#include "core/Events.h"
#include "core/Player.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/effects/UIIcon.h"
#include "presentation/screens/ExpeditionList.h"
#include "presentation/screens/PanelRows.h"
#include "presentation/screens/PopupFrame.h"
#include "presentation/screens/ShipListPopup.h"
#include "presentation/screens/ShipsOutList.h"
#include "presentation/screens/UIShipAnimation.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/ScrollReseter.h"
#include "presentation/ui/UIScrollView.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/windows/WindowScaleTween.h"

namespace {

using namespace ui_palette;
using engine::Vec2;

constexpr Vec2 kPanelSize{1000, 1500};
constexpr float kListWidth = 940;
// From the top of the body down: the dock, the expeditions to start, the sea lane, the ships out.
constexpr float kExpeditionsTop = 240;
constexpr Vec2 kExpeditionRow{kListWidth, 140};
// Six more than the row height of 140, so neighbouring rows stand 6 apart.
constexpr float kExpeditionStep = 146;
constexpr int kExpeditionsShown = 3;
// Each section starts where the one above ends, so a change to one height moves all that follow.
// Here 240 + 146 * 3 gives 678.
constexpr float kLaneTop = kExpeditionsTop + kExpeditionStep * kExpeditionsShown;
constexpr float kLaneHeight = 56;
// 678 + 56 gives 734, and two ship rows of 240 bring the lower end of the list to 1214; the rest
// of the body is left for the close button.
constexpr float kShipsTop = kLaneTop + kLaneHeight;
constexpr Vec2 kShipRow{kListWidth, 230};
constexpr float kShipStep = 240;
constexpr int kShipsShown = 2;
// Both kinds of row create this many icons up front, whatever number of rewards an expedition has.
constexpr int kRewardIcons = 3;

// Null while there is no player, which callers have to check before use.
ExpeditionsManager* Expeditions() {
    return App::Player ? &App::Player->expeditions : nullptr;
}

// A window onto a list taller than itself, sliding under the finger and back at its start on every opening.
engine::SceneObject& ScrollingContent(engine::SceneObject& parent, const char* name, float top,
                                      float height) {
    // `top` is measured downwards from the upper edge of the body, while offsets here grow
    // upwards, hence the minus sign. The view keeps the given height as the visible part; the
    // content merely starts with it, and is returned so that the caller can put its list on it.
    auto& view = ui::Node(parent, name, ui::Pinned({0.5f, 1}, {0, -top}, {kListWidth, height}));
    auto& content = ui::Node(view, "Content", ui::Pinned({0.5f, 1}, {}, {kListWidth, height}));
    view.AddComponent<UIScrollView>().content = content.GetComponent<engine::RectTransform>();
    view.AddComponent<ScrollReseter>();
    return content;
}

void BuildExpeditionRow(engine::SceneObject& object) {
    AddRowFrame(object, kExpeditionRow);
    auto& slot = object.AddComponent<UIExpeditionSlot>();
    auto& frame = ui::Panel(object, "Picture", ui::Pinned({0, 0.5f}, {16, 0}, {116, 116}), kPanel, 24);
    slot.imgIcon = &ui::Panel(frame.Owner(), "Icon", ui::Centered({104, 104}), kWhite);
    slot.txtTitle = &ui::Label(object, "Title", ui::Pinned({0, 1}, {146, -10}, {560, 54}), "", kBodySize,
                               kInk, engine::TextAlign::Left);
    slot.txtTime = &ui::Label(object, "Time", ui::Pinned({0, 0}, {146, 14}, {150, 48}), "", kCaptionSize,
                              kInkSoft, engine::TextAlign::Left);
    // The icons start at 300, 442 and 584: a step of 142 for a width of 138 leaves 4 between them.
    for (int index = 0; index < kRewardIcons; ++index)
        slot.rewardIcons.emplace_back(&AddItemIcon(object, "Reward" + std::to_string(index),
                                                   ui::Pinned({0, 0}, {300.f + 142 * index, 14}, {138, 46})));
    slot.btnSelect =
        &ui::Button(object, "Send", ui::Pinned({1, 0.5f}, {-16, 0}, {190, 128}), ButtonType::Green, "Send");
}

// Lays out the widgets for a ship still sailing and for one that is back in the same row. The skip
// buttons and the claim button share the lower right corner, so they are not meant to be visible
// together.
void BuildShipOutRow(engine::SceneObject& object) {
    AddRowFrame(object, kShipRow);
    auto& slot = object.AddComponent<UIShipOnExpeditionSlot>();
    auto& frame = ui::Panel(object, "Picture", ui::Pinned({0, 1}, {16, -16}, {116, 116}), kPanel, 24);
    slot.imgIcon = &ui::Panel(frame.Owner(), "Icon", ui::Centered({104, 104}), kWhite);
    auto& mark = ui::Panel(frame.Owner(), "Complete", ui::Pinned({1, 1}, {14, 14}, {52, 52}), kGood, 26);
    ui::Label(mark.Owner(), "Check", ui::Centered({52, 52}), "✓", kCaptionSize, kWhite);
    // The slot keeps the whole badge, not the check inside it, so switching this object takes both
    // along.
    slot.objComplete = &mark.Owner();
    slot.txtTitle = &ui::Label(object, "Title", ui::Pinned({0, 1}, {150, -12}, {770, 54}), "", kBodySize,
                               kInk, engine::TextAlign::Left);
    // Three icons start at 150, 264 and 378, each 112 wide with 2 between them.
    for (int index = 0; index < kRewardIcons; ++index)
        slot.rewardIcons.emplace_back(
            &AddItemIcon(object, "Reward" + std::to_string(index),
                         ui::Pinned({0, 1}, {150.f + 114 * index, -72}, {112, 44})));
    slot.barFill = &AddProgressBar(object, "Bar", ui::Pinned({0, 0}, {16, 78}, {460, 28}));
    slot.txtTime = &ui::Label(object, "Time", ui::Pinned({0, 0}, {16, 18}, {460, 50}), "", kCaptionSize, kInk,
                              engine::TextAlign::Left);
    // The offsets -238 and -16 put the two skip buttons 222 apart; at a width of 210 that leaves a
    // gap of 12.
    slot.btnVideoSkip = &ui::Button(object, "VideoSkip", ui::Pinned({1, 0}, {-238, 14}, {210, 128}),
                                    ButtonType::Purple, "", true);
    slot.btnGemSkip =
        &ui::Button(object, "GemSkip", ui::Pinned({1, 0}, {-16, 14}, {210, 128}), ButtonType::Blue, "");
    // The prices grow to three figures: the gem skip's caption is a size smaller than the other buttons'.
    slot.btnGemSkip->txtValue->fontSize = kBodySize;
    // Pinned to the same corner offset as the gem skip but 396 wide, so it also covers much of the
    // video skip's place.
    slot.btnClaim = &ui::Button(object, "ClaimExpedition", ui::Pinned({1, 0}, {-16, 14}, {396, 128}),
                                ButtonType::Green, "Claim");
}

// Only the frame is made here. The level, crew and experience texts stay empty until Redraw fills
// them through the references stored in `dock`.
void BuildDockHeader(engine::SceneObject& body, UIDockComponent& dock) {
    auto& header =
        ui::Panel(body, "Dock", ui::Pinned({0.5f, 1}, {0, -20}, {kListWidth, 180}), kSlot, kCornerRadius);
    dock.txtLevel = &ui::Label(header.Owner(), "Level", ui::Pinned({0, 1}, {24, -16}, {440, 56}), "",
                               kHeadingSize, kInk, engine::TextAlign::Left);
    dock.txtCrew = &ui::Label(header.Owner(), "Crew", ui::Pinned({1, 1}, {-24, -16}, {400, 56}), "",
                              kBodySize, kInk, engine::TextAlign::Right);
    dock.barFill = &AddProgressBar(header.Owner(), "Bar", ui::Pinned({0, 0}, {24, 34}, {600, 36}));
    dock.txtExperience = &ui::Label(header.Owner(), "Experience", ui::Pinned({1, 0}, {-24, 26}, {280, 50}),
                                    "", kCaptionSize, kInkSoft, engine::TextAlign::Right);
}

// Three alternatives occupy the same area of the body: the scrolling rows, the group shown when
// the day's expeditions are done, and the line saying that all are under way. The latter two start
// switched off, and the list component receives references to them.
void BuildExpeditionList(engine::SceneObject& body, UIDockComponent& dock) {
    ui::Label(body, "ExpeditionsHeading", ui::Pinned({0, 1}, {40, -200}, {600, 36}), "Expeditions",
              kCaptionSize, kInkSoft, engine::TextAlign::Left);
    const float height = kExpeditionStep * kExpeditionsShown;
    auto& content = ScrollingContent(body, "Expeditions", kExpeditionsTop, height);
    auto& list = content.AddComponent<UIExpeditionList>();
    list.content = &content;
    // The list stacks its rows by this step, which has to match the one the visible height was
    // computed from, or the view would cut through a row.
    list.rowStep = kExpeditionStep;
    list.slot.emplace("ExpeditionSlot", BuildExpeditionRow);
    dock.list = &list;

    auto& reset =
        ui::Node(body, "ResetGroup", ui::Pinned({0.5f, 1}, {0, -kExpeditionsTop}, {kListWidth, height}));
    // The list area is 146 * 3 = 438 high, but its last row ends at 146 * 2 + 140 = 432. Taking
    // off the gap of 6 makes the background as tall as the three rows it stands in for.
    ui::Panel(reset, "Background", ui::Centered({kListWidth, height - 6}), kSlot, kCornerRadius);
    ui::Label(reset, "Done", ui::Pinned({0.5f, 1}, {0, -24}, {880, 56}), "Every expedition is done for today",
              kBodySize, kInk);
    ui::Label(reset, "Renewal", ui::Pinned({0.5f, 1}, {0, -96}, {880, 44}), "New expeditions in",
              kCaptionSize, kInkSoft);
    list.txtResetTimer =
        &ui::Label(reset, "Timer", ui::Pinned({0.5f, 1}, {0, -142}, {880, 60}), "", kHeadingSize, kInk);
    list.btnReset =
        &ui::Button(reset, "Reset", ui::Pinned({0.5f, 0}, {0, 40}, {460, 128}), ButtonType::Purple, "");
    list.objResetGroup = &reset;
    reset.SetActive(false);

    auto& underWay =
        ui::Label(body, "AllUnderWay", ui::Pinned({0.5f, 1}, {0, -kExpeditionsTop - 60}, {880, 60}),
                  "Every expedition of the day is under way", kBodySize, kInkSoft);
    list.objAllUnderWay = &underWay.Owner();
    underWay.Owner().SetActive(false);
}

// The two small nodes are invisible markers: they give the animation the ends of the ship's
// course, so the course can be changed here without touching the animation.
void BuildSeaLane(engine::SceneObject& body) {
    auto& lane = ui::Node(body, "SeaLane", ui::Pinned({0.5f, 1}, {0, -kLaneTop}, {kListWidth, kLaneHeight}));
    ui::Label(lane, "Heading", ui::Pinned({0, 0.5f}, {10, 0}, {290, 40}), "Ships at sea", kCaptionSize,
              kInkSoft, engine::TextAlign::Left);
    // The course runs from 300 to 880, a span of 580, and begins where the heading ends at 10 +
    // 290. The ship's picture starts on the port marker.
    auto& port = ui::Node(lane, "Port", ui::Pinned({0, 0.5f}, {300, 0}, {10, 10}));
    auto& outer = ui::Node(lane, "Outer", ui::Pinned({0, 0.5f}, {880, 0}, {10, 10}));
    auto& ship = ui::Panel(lane, "Ship", ui::Pinned({0, 0.5f}, {300, 0}, {60, 60}), kWhite);
    auto& animation = lane.AddComponent<UIShipAnimation>();
    animation.icon = &ship;
    animation.portMarker = port.GetComponent<engine::RectTransform>();
    animation.outerMarker = outer.GetComponent<engine::RectTransform>();
}

// Works like the expedition list above, with the taller ship rows: 240 * 2 gives a visible height
// of 480.
void BuildShipsOut(engine::SceneObject& body, UIDockComponent& dock) {
    const float height = kShipStep * kShipsShown;
    auto& content = ScrollingContent(body, "ShipsOut", kShipsTop, height);
    auto& list = content.AddComponent<UIShipOnExpeditionList>();
    list.content = &content;
    list.rowStep = kShipStep;
    list.slot.emplace("ShipOnExpeditionSlot", BuildShipOutRow);
    dock.shipsOut = &list;
    auto& empty = ui::Label(body, "NoExpedition", ui::Pinned({0.5f, 1}, {0, -kShipsTop - 60}, {880, 60}),
                            "No ship is out at sea", kBodySize, kInkSoft);
    // Unlike the two alternatives of the expedition list, this line is left switched on when it is
    // built.
    list.objNoExpedition = &empty.Owner();
}

}  // namespace

// Subscriptions last as long as the window is enabled, and the header is drawn once at the end to
// catch up with whatever changed while it was closed.
void UIDockComponent::OnEnable() {
    UIWindow::OnEnable();
    // The number these two events carry is ignored, because Redraw reads the whole state afresh.
    // The upgrade event brings no argument and needs a handler of its own.
    auto redraw = [this](uint64_t) { Redraw(); };
    subscriptions_.push_back(Events::OnExpeditionStarted.Add(redraw));
    subscriptions_.push_back(Events::OnExpeditionCompleted.Add(redraw));
    subscriptions_.push_back(Events::OnDockUpgraded.Add([this] { Redraw(); }));
    if (btnClose) subscriptions_.push_back(btnClose->onClick.Add([this] { OnClickClose(); }));
    // Jumping on opening sets the bar straight to its value rather than letting it slide from the
    // one last shown.
    Redraw(true);
}

// Clearing the list keeps a closed window from redrawing, and keeps the handlers from piling up
// with each opening.
void UIDockComponent::OnDisable() {
    UIWindow::OnDisable();
    subscriptions_.clear();
}

void UIDockComponent::Redraw(bool jump) {
    ExpeditionsManager* expeditions = Expeditions();
    if (!expeditions) return;
    const DockPanelState dock = DescribeDockPanel(*expeditions);
    if (txtLevel) txtLevel->text = "Dock level " + dock.levelText;
    if (txtCrew) txtCrew->text = "Free crew " + dock.crewText;
    if (txtExperience) txtExperience->text = dock.experienceText;
    if (!barFill) return;
    engine::RectTransform& fill = *barFill;
    // The running tween has to go before either path below, or it would keep writing its own
    // values over the new one, as when two events arrive within half a second.
    engine::tween::KillTweensOf(fill.Owner());
    if (jump) {
        ShowProgress(fill, dock.progress);
        return;
    }
    // The tween starts from the bar's present right anchor, so an interrupted bar carries on from
    // where it stands. Going from 0.2 to 0.6 it passes 0.4 after 0.25 seconds, the midpoint of the
    // easing. The lambdas hold the bar by reference, which is why the tween is linked to the bar's
    // object.
    engine::tween::To([&fill] { return fill.anchorMax.x; },
                      [&fill](float progress) { ShowProgress(fill, progress); }, dock.progress, kBarSeconds)
        .SetEase(engine::Ease::InOutQuad)
        .SetLink(fill.Owner());
}

// The component is put on the frame's root, and the parts are then built into the body, with
// `dock` passed along where a part has references to store.
UIDockComponent& BuildDockPanel(engine::SceneObject& windows) {
    PopupFrame frame = BuildPopupFrame(windows, "DockPanel", kPanelSize);
    auto& dock = frame.root.AddComponent<UIDockComponent>();
    dock.id = WindowID::Expeditions;
    dock.type = WindowType::Panel;
    dock.closeOnMapTapped = true;
    dock.Tween = &frame.root.AddComponent<WindowScaleTween>();
    frame.title->text = "Expeditions";
    BuildDockHeader(frame.body, dock);
    BuildExpeditionList(frame.body, dock);
    BuildSeaLane(frame.body);
    BuildShipsOut(frame.body, dock);
    dock.btnClose = &ui::Button(frame.body, "Close", ui::Pinned({0.5f, 0}, {0, 10}, {400, 128}),
                                ButtonType::Blue, "Close");
    // The ship list becomes a sibling under the windows node, not a child of the dock, so it is a
    // window in its own right.
    BuildShipListPopup(windows);
    return dock;
}
