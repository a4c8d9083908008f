/*
 * Shows the scores kept on this machine in a fixed set of rows. On opening, the player's prestige
 * level is submitted first, then the board is loaded and ShowRows copies its entries into the
 * rows. The rows are made once by BuildLeaderboardsWindow and are shown or hidden to fit the
 * entries. Two notes in the same place stand for loading and for an empty board.
 */
#include "presentation/screens/LeaderboardsWindow.h"

#include <string>

#include "core/App.h"
#include "core/Player.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "presentation/screens/PanelRows.h"
#include "presentation/screens/PopupFrame.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/windows/WindowScaleTween.h"
#include "services/leaderboards/LocalLeaderboard.h"

namespace {

using namespace ui_palette;

constexpr engine::Vec2 kWindowSize{900, 1300};
constexpr engine::Vec2 kRowSize{820, 100};
constexpr float kRowStep = 110;
// Eight rows with a step of 110 start at -110 and put the last one at -880, ending at -980. More
// rows have to stay clear of the buttons at the bottom.
constexpr int kRows = 8;

}  // namespace

void UILeaderboardSlot::Set(int rank, const LeaderboardEntry& entry) {
    if (txtRank) txtRank->text = std::to_string(rank);
    if (txtName) txtName->text = entry.playerName;
    if (txtScore) txtScore->text = "Island " + entry.score;
}

void UILeaderboardsWindow::OnEnable() {
    UIWindow::OnEnable();
    if (btnClose) close_ = btnClose->onClick.Add([this] { OnClickClose(); });
    if (btnStatistics) {
        statistics_ = btnStatistics->onClick.Add([] {
            if (App::Windows) App::Windows->Open(WindowID::Statistics);
        });
    }
    // Submitted before the board is shown, so that the list loaded next can include this score.
    // Without a player the board is still shown.
    if (App::Player) LocalLeaderboard(kBoardId).Submit(kPlayerName, App::Player->prestige.level);
    // The id has to be set before Show, and it is the one the score was submitted under.
    board.leaderboardId = kBoardId;
    board.Show();
    // Comes after Show because it reads the loading flag and the entries that Show leaves in the
    // board.
    ShowRows();
}

void UILeaderboardsWindow::OnDisable() {
    UIWindow::OnDisable();
    close_ = {};
    statistics_ = {};
}

void UILeaderboardsWindow::ShowRows() {
    if (objLoading) objLoading->SetActive(board.loadingVisible);
    // An empty list counts as empty only once loading is over. The two notes share one position
    // and would otherwise overlap.
    if (objEmpty) objEmpty->SetActive(!board.loadingVisible && board.entries.empty());
    // The number of rows is the limit. Three entries fill rows 0 to 2 and hide the other five; of
    // ten entries, the first eight are shown.
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (!rows[index]) continue;
        const bool shown = index < board.entries.size();
        rows[index]->Owner().SetActive(shown);
        // The place is the position in the list plus one, so it is right only if the entries
        // arrive best first.
        if (shown) rows[index]->Set(static_cast<int>(index) + 1, board.entries[index]);
    }
}

UILeaderboardsWindow& BuildLeaderboardsWindow(engine::SceneObject& windows) {
    PopupFrame frame = BuildPopupFrame(windows, "LeaderboardsWindow", kWindowSize);
    auto& window = frame.root.AddComponent<UILeaderboardsWindow>();
    window.id = WindowID::Leaderboards;
    window.type = WindowType::Popup;
    // A tap on the dimmed background beside it closes it.
    window.closeOnPopupBGTapped = false;
    window.Tween = &frame.root.AddComponent<WindowScaleTween>();
    frame.title->text = "Leaderboards";
    auto& body = frame.body;
    ui::Label(body, "Board", ui::Pinned({0.5f, 1}, {0, -24}, {820, 60}), "Best island reached", kHeadingSize,
              kInk);
    for (int index = 0; index < kRows; ++index) {
        // The index places the row as well as naming it: row 0 is at -110 and row 2 at -330.
        auto& row = ui::Node(body, "Row" + std::to_string(index),
                             ui::Pinned({0.5f, 1}, {0, -110 - kRowStep * index}, kRowSize));
        ui::Panel(row, "Background", ui::Centered(kRowSize), kSlot, kCornerRadius);
        auto& slot = row.AddComponent<UILeaderboardSlot>();
        slot.txtRank =
            &ui::Label(row, "Rank", ui::Pinned({0, 0.5f}, {24, 0}, {80, 80}), "", kHeadingSize, kPanelHeader);
        slot.txtName = &ui::Label(row, "Name", ui::Pinned({0, 0.5f}, {120, 0}, {420, 80}), "", kBodySize,
                                  kInk, engine::TextAlign::Left);
        slot.txtScore = &ui::Label(row, "Score", ui::Pinned({1, 0.5f}, {-24, 0}, {260, 80}), "", kBodySize,
                                   kGood, engine::TextAlign::Right);
        // The order of this vector must match the order on screen, since ShowRows pairs row i with
        // entry i.
        window.rows.emplace_back(&slot);
    }
    // Keeps the label's node, which ShowRows switches on and off as a whole.
    window.objLoading =
        &ui::Label(body, "Loading", ui::Centered({820, 80}), "Loading…", kBodySize, kInkSoft).Owner();
    window.objEmpty =
        &ui::Label(body, "Empty", ui::Centered({820, 80}), "No scores yet", kBodySize, kInkSoft).Owner();
    // The two buttons are 420 apart and 380 wide, which leaves 40 between them.
    window.btnStatistics = &ui::Button(body, "Statistics", ui::Pinned({0.5f, 0}, {-210, 30}, {380, 128}),
                                       ButtonType::Purple, "Statistics");
    window.btnClose =
        &ui::Button(body, "Close", ui::Pinned({0.5f, 0}, {210, 30}, {380, 128}), ButtonType::Blue, "Close");
    return window;
}
