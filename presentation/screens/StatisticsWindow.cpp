/*
 * Shows the player's statistics as a scrolling table with two columns of figures. Refresh asks
 * DescribeStatistics for the lines, makes rows for those that have none yet, and hides the rows
 * left over. It runs when the window opens and then once a second, and existing rows are reused
 * instead of built again. BuildStatisticsWindow sets up the frame, the column headings, the scroll
 * view and the buttons, but no rows.
 */
#include "presentation/screens/StatisticsWindow.h"

#include <string>

#include "activities/statistics/StatisticsPage.h"
#include "core/App.h"
#include "core/Events.h"
#include "core/Player.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/screens/PopupFrame.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/ScrollReseter.h"
#include "presentation/ui/UIScrollView.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/windows/WindowScaleTween.h"

namespace {

using namespace ui_palette;

constexpr engine::Vec2 kWindowSize{940, 1500};
constexpr engine::Vec2 kRowSize{860, 100};
// A row is 100 high, so this leaves 10 between rows. It sets the place of each row, the height of
// the content and the height of the visible part.
constexpr float kRowStep = 110;
// Lines the list's window shows at once; more slide in under the finger.
constexpr int kRowsShown = 9;
constexpr float kCaptionWidth = 380;
constexpr float kFigureWidth = 220;

}  // namespace

void UIStatisticsRow::Set(const StatisticsLine& line) {
    if (txtCaption) txtCaption->text = line.caption;
    if (txtSinceStart) txtSinceStart->text = line.sinceStart;
    if (txtOnThisIsland) txtOnThisIsland->text = line.onThisIsland;
}

// The three handles are separate members, and assigning a new one replaces the one before it.
void UIStatisticsWindow::OnEnable() {
    UIWindow::OnEnable();
    if (btnClose) close_ = btnClose->onClick.Add([this] { OnClickClose(); });
    if (btnFishCollection) {
        fishCollection_ = btnFishCollection->onClick.Add([] {
            if (App::Windows) App::Windows->Open(WindowID::FishCollection);
        });
    }
    // The time played moves while the window is open.
    everySecond_ = Events::OnEverySecond.Add([this] { Refresh(); });
    // Without this call the rows would stay empty or out of date until the next tick.
    Refresh();
}

// Letting go of everySecond_ also stops the work of Refresh while the window is closed.
void UIStatisticsWindow::OnDisable() {
    UIWindow::OnDisable();
    close_ = {};
    fishCollection_ = {};
    everySecond_ = {};
}

// Needs both the player and the content node; without either it leaves the rows as they are.
void UIStatisticsWindow::Refresh() {
    if (!App::Player || !content) return;
    const std::vector<StatisticsLine> lines =
        DescribeStatistics(App::Player->statistics, App::Player->fishCollection);
    while (rows.size() < lines.size()) rows.emplace_back(&AddRow());
    // The loop covers all rows, not just the lines, so that extra rows get hidden. If 12 rows
    // exist and 10 lines come back, rows 10 and 11 are switched off and kept for later.
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (!rows[index]) continue;
        const bool shown = index < lines.size();
        rows[index]->Owner().SetActive(shown);
        if (shown) rows[index]->Set(lines[index]);
    }
    // The height follows the lines and not the rows, so hidden rows add no empty space to scroll
    // through. Twelve lines give 1320, against the 990 of the visible part.
    if (auto* rect = content->GetComponent<engine::RectTransform>())
        rect->sizeDelta.y = kRowStep * static_cast<float>(lines.size());
}

// The new row isn't in the vector yet, so rows.size() is its index: the third row is named Row2
// and sits 220 below the top. Refresh adds it right after this call; calling this without adding
// the result would put the next row in the same place.
UIStatisticsRow& UIStatisticsWindow::AddRow() {
    const float top = kRowStep * static_cast<float>(rows.size());
    auto& row =
        ui::Node(*content, "Row" + std::to_string(rows.size()), ui::Pinned({0.5f, 1}, {0, -top}, kRowSize));
    ui::Panel(row, "Background", ui::Centered(kRowSize), kSlot, kCornerRadius);
    auto& slot = row.AddComponent<UIStatisticsRow>();
    slot.txtCaption = &ui::Label(row, "Caption", ui::Pinned({0, 0.5f}, {24, 0}, {kCaptionWidth, 90}), "",
                                 kCaptionSize, kInk, engine::TextAlign::Left);
    // The figures are placed from the right edge: the margin of 24, the other column's 220 and a
    // gap of 10 put this one's right edge 254 inside the row.
    slot.txtSinceStart =
        &ui::Label(row, "SinceStart", ui::Pinned({1, 0.5f}, {-24 - kFigureWidth - 10, 0}, {kFigureWidth, 90}),
                   "", kBodySize, kInk, engine::TextAlign::Right);
    slot.txtOnThisIsland =
        &ui::Label(row, "OnThisIsland", ui::Pinned({1, 0.5f}, {-24, 0}, {kFigureWidth, 90}), "", kBodySize,
                   kGood, engine::TextAlign::Right);
    return slot;
}

UIStatisticsWindow& BuildStatisticsWindow(engine::SceneObject& windows) {
    PopupFrame frame = BuildPopupFrame(windows, "StatisticsWindow", kWindowSize);
    auto& window = frame.root.AddComponent<UIStatisticsWindow>();
    window.id = WindowID::Statistics;
    window.type = WindowType::Popup;
    // A tap on the dimmed background beside it closes it.
    window.closeOnPopupBGTapped = false;
    // It takes the place of the window it was opened from, so closing it goes back to the island.
    window.requiresClosed = {WindowID::Leaderboards};
    window.Tween = &frame.root.AddComponent<WindowScaleTween>();
    frame.title->text = "Statistics";
    auto& body = frame.body;
    // The headings belong to the window body and not to a row, so half of the difference in width
    // is added: (940 - 860) / 2 = 40, and 40 + 254 = 294. That lines them up with the figures
    // below, as long as these offsets and those in AddRow change together.
    ui::Label(body, "SinceStartHeading",
              ui::Pinned({1, 1}, {-(kWindowSize.x - kRowSize.x) / 2 - 24 - kFigureWidth - 10, -24},
                         {kFigureWidth, 70}),
              "Since the start", kCaptionSize, kInkSoft, engine::TextAlign::Right);
    ui::Label(body, "OnThisIslandHeading",
              ui::Pinned({1, 1}, {-(kWindowSize.x - kRowSize.x) / 2 - 24, -24}, {kFigureWidth, 70}),
              "On this island", kCaptionSize, kGood, engine::TextAlign::Right);
    auto& view =
        ui::Node(body, "Lines", ui::Pinned({0.5f, 1}, {0, -104}, {kRowSize.x, kRowStep * kRowsShown}));
    // Starts as tall as the visible part; Refresh then sets the height that fits the lines.
    auto& content = ui::Node(view, "Content", ui::Pinned({0.5f, 1}, {}, {kRowSize.x, kRowStep * kRowsShown}));
    auto& scroll = view.AddComponent<UIScrollView>();
    scroll.content = content.GetComponent<engine::RectTransform>();
    view.AddComponent<ScrollReseter>();
    // Refresh does nothing until this is set, and AddRow uses it as the parent of the rows.
    window.content = &content;
    // With centres at -210 and 210 and a width of 380, the two buttons stand 40 apart.
    window.btnFishCollection =
        &ui::Button(body, "FishCollection", ui::Pinned({0.5f, 0}, {-210, 20}, {380, 128}), ButtonType::Purple,
                    "Fish collection");
    window.btnClose =
        &ui::Button(body, "Close", ui::Pinned({0.5f, 0}, {210, 20}, {380, 128}), ButtonType::Blue, "Close");
    return window;
}
