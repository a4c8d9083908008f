/*
 * Slides a list of ten rows behind a shorter window by moving a finger, and checks the offset, the
 * normalized position and which rows are active. The normalized position runs from 1 at the first
 * row to 0 at the end, opposite to the offset, which grows from 0 as the content moves up. Drags
 * are given in canvas units and converted to pixels by the panel's scale, so the expected offsets
 * hold at any screen size. Other cases cover a button inside a row, reopening the panel, and
 * content too short to move.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/ScrollReseter.h"
#include "presentation/ui/UIScrollView.h"
#include "presentation/ui/UiBuilder.h"
#include "tests/presentation/UiCanvasTest.h"

namespace {

// A panel with a list window 400 units tall onto ten rows of 100 (four fit), which starts at the first row
// whenever the panel opens.
class ScrollViewTest : public UiCanvasTest<> {
protected:
    static constexpr int kRows = 10;
    static constexpr float kRowHeight = 100;
    static constexpr float kWindowHeight = 400;
    // The furthest the content can slide: 10 * 100 - 400 = 600 units.
    static constexpr float kRange = kRows * kRowHeight - kWindowHeight;

    ScrollViewTest() : panel(ui::Stretch(canvas, "Panel")) {
        engine::SceneObject& window = ui::Node(panel, "Window", ui::Centered({600, kWindowHeight}));
        // The window stays inactive while it is put together, so that its components start only
        // once the scroll view has its content.
        window.SetActive(false);
        engine::SceneObject& list =
            ui::Node(window, "Content", ui::Pinned({0.5f, 1}, {}, {600, kRows * kRowHeight}));
        // Row n hangs 100 * n below the top of the content: row 3 ends at 400 and is the last that
        // fits, and row 4 starts just outside.
        for (int row = 0; row < kRows; ++row)
            rows.push_back(&ui::Node(list, "Row " + std::to_string(row),
                                     ui::Pinned({0.5f, 1}, {0, -kRowHeight * row}, {600, kRowHeight})));
        scroll = &window.AddComponent<UIScrollView>();
        scroll->content = list.GetComponent<engine::RectTransform>();
        window.AddComponent<ScrollReseter>();
        window.SetActive(true);
        Step();
    }

    // A button filling the second row, which stays in the window for a short slide, counting its clicks.
    MButton& ButtonOnTheSecondRow() {
        MButton& button =
            ui::Button(*rows[1], "Claim", ui::Centered({600, kRowHeight}), ButtonType::Green, "Claim");
        // The subscription is kept in the fixture so that it lasts for the whole test, not just
        // for this call.
        clicked = button.onClick.Add([this] { ++clicks; });
        return button;
    }

    float PixelsPerUnit() const { return engine::RectTransform::PlacementOf(panel).pixelsPerUnit; }
    engine::Vec2 WindowCentre() const { return CentreOf(scroll->Owner()); }

    // A finger from the point, moving up by the canvas units in steps of 100, then lifted.
    void DragUp(engine::Vec2 from, float units) {
        // Each move is followed by a frame, so the view sees a gradual slide. Only the last move
        // may be shorter than 100: a drag of 60 is a single move of 60.
        engine::Input::FingerDown(2, from);
        Step();
        engine::Vec2 at = from;
        for (float left = units; left > 0; left -= 100) {
            at.y -= std::min(left, 100.f) * PixelsPerUnit();
            engine::Input::FingerMove(2, at);
            Step();
        }
        engine::Input::FingerUp(2, at);
        Step();
    }

    std::vector<int> ShownRows() const {
        std::vector<int> shown;
        for (int row = 0; row < kRows; ++row)
            if (rows[static_cast<std::size_t>(row)]->ActiveSelf()) shown.push_back(row);
        return shown;
    }

    engine::SceneObject& panel;
    std::vector<engine::SceneObject*> rows;
    UIScrollView* scroll = nullptr;
    int clicks = 0;
    engine::Subscription clicked;
};

TEST_F(ScrollViewTest, TheWindowStartsAtTheFirstRowsAndHidesTheRowsThatDoNotFit) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1, 2, 3}));
}

// With 200 of 600 units used, the position is 1 - 200 / 600, about 0.667. Rows 0 and 1 have left
// at the top and rows 4 and 5 have come in below.
TEST_F(ScrollViewTest, AFingerMovingUpSlidesTheContentWithIt) {
    DragUp(WindowCentre(), 200);

    EXPECT_NEAR(scroll->Offset(), 200, 0.01f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 200 / kRange, 1e-4f);
    EXPECT_EQ(ShownRows(), (std::vector<int>{2, 3, 4, 5}));
}

// A drag of 900 goes past the range of 600 and stops at position 0, with the last four rows shown.
// Setting a position of 2 is held at 1, which is offset 0.
TEST_F(ScrollViewTest, TheContentStopsAtItsEndAndItsStart) {
    DragUp(WindowCentre(), 900);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    EXPECT_EQ(ShownRows(), (std::vector<int>{6, 7, 8, 9}));

    scroll->SetVerticalNormalizedPosition(2);
    EXPECT_FLOAT_EQ(scroll->Offset(), 0);
}

// The finger starts 400 units below the centre, which is 200 below the window's lower edge, and
// ends 100 below the centre, inside the window. Entering the window during a drag does not take
// hold of the list; only the starting point counts.
TEST_F(ScrollViewTest, AFingerStartingOutsideTheWindowLeavesItAlone) {
    DragUp(WindowCentre() + engine::Vec2{0, 400 * PixelsPerUnit()}, 300);

    EXPECT_FLOAT_EQ(scroll->Offset(), 0);
}

// A slide of 60 moves the second row from 100-200 to 40-140, so it stays in the window and under
// the finger that moves with it. The button would see a press and a release on itself, and only
// the slide keeps it from counting as a click. A plain tap afterwards must still count.
TEST_F(ScrollViewTest, SlidingTheRowsIsNoTapOnTheButtonTheFingerStartedOn) {
    MButton& button = ButtonOnTheSecondRow();

    DragUp(CentreOf(button.Owner()), 60);
    EXPECT_EQ(clicks, 0);
    ASSERT_GT(scroll->Offset(), 0);

    scroll->SetVerticalNormalizedPosition(1);
    Tap(button.Owner());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, ThePanelOpensAgainAtTheStart) {
    DragUp(WindowCentre(), 300);
    ASSERT_LT(scroll->VerticalNormalizedPosition(), 1);

    panel.SetActive(false);
    Step();
    panel.SetActive(true);
    Step();

    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1, 2, 3}));
}

// Content as tall as the window leaves a range of 0, where dividing by the range has no result;
// the position is then expected to be 1. The list of rows still points to the six destroyed ones,
// so ShownRows must not be called after this.
TEST_F(ScrollViewTest, ContentThatFitsDoesNotMove) {
    scroll->content->sizeDelta.y = kWindowHeight;
    for (int row = 4; row < kRows; ++row) rows[static_cast<std::size_t>(row)]->Destroy();
    Step();

    DragUp(WindowCentre(), 300);

    EXPECT_FLOAT_EQ(scroll->Offset(), 0);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

}  // namespace
