/*
 * Checks a recorded list of draw calls, which serves two purposes: finding the pixels that differ
 * between two frames, and drawing again just the calls that touch an area. Most tests fill a list
 * for the frame before and one for the frame now, hand both to AddChanges and read the rectangles
 * it leaves in a DirtyRegion. A second form of AddChanges also takes a shift, for a frame whose
 * old picture has been moved on the screen. Replay is checked with a renderer that logs the calls
 * it gets.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/render/DirtyRegion.h"
#include "engine/render/DrawList.h"

using engine::Color;
using engine::DirtyRegion;
using engine::DrawList;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr Rect kScreen{0, 0, 400, 300};
constexpr Color kRed = Color::FromRgb(0xd04030);
// Half transparent, while kRed is opaque. The test of what hides the pixels beneath an area
// depends on this difference.
constexpr Color kBlue = Color::FromRgb(0x3050d0, 0.5f);

// Writes down the rectangles and texts it is asked to draw.
class CallLog : public engine::Renderer {
public:
    // One entry per call in the order received, with a detail that tells calls of the same kind
    // apart: the x of a rectangle, the number of points of a polygon, the words of a text or the
    // name of a picture.
    std::vector<std::string> calls;

    Vec2 ScreenSize() const override { return {kScreen.width, kScreen.height}; }
    // The fraction of x is dropped, so rectangles should differ by whole pixels to be told apart
    // in the log.
    void FillRect(Rect rect, Color) override { calls.push_back("rect " + std::to_string(int(rect.x))); }
    void FillRoundedRect(Rect, float, Color) override { calls.push_back("rounded"); }
    void FillCircle(Vec2, float, Color) override { calls.push_back("circle"); }
    void FillPolygon(std::span<const Vec2> points, Color) override {
        calls.push_back("polygon " + std::to_string(points.size()));
    }
    void DrawLine(Vec2, Vec2, float, Color) override { calls.push_back("line"); }
    void DrawText(std::string_view text, Vec2, float, Color, engine::TextAlign) override {
        calls.push_back("text " + std::string(text));
    }
    // No size is needed here, as the tests hand the list the rectangle a text covers.
    Vec2 MeasureText(std::string_view, float) override { return {}; }
    void DrawBoldText(std::string_view text, Vec2, float, Color, engine::TextAlign) override {
        calls.push_back("bold " + std::string(text));
    }
    void DrawImage(std::string_view name, Rect, Color, float) override {
        calls.push_back("image " + std::string(name));
    }
};

// A small scene: the sea, a text, a picture and a bar; the bar's width is the scene's only knob.
void Scene(DrawList& list, float barWidth = 40) {
    // The opaque sea comes first and fills the screen, so it touches whatever area is replayed.
    list.AddRect({0, 0, 400, 300}, kRed);
    list.AddText("Palm Cove", {20, 20}, 16, kBlue, engine::TextAlign::Left, {20, 20, 80, 18});
    // The first rectangle is the one asked for, the last one the pixels the picture covers, here
    // one pixel more on each side.
    list.AddImage("buildings/hut_1", {200, 100, 50, 50}, {}, 0, {199, 99, 52, 52});
    list.AddRect({300, 250, barWidth, 10}, kBlue);
}

// Compares two frames without a shift, starting from an empty region, so whatever it holds comes
// from the comparison.
DirtyRegion Changes(const DrawList& before, const DrawList& now) {
    DirtyRegion region(kScreen);
    DrawList::AddChanges(before, now, region);
    return region;
}

// One call drawn before and after the picture was moved by kShift, and whether it counts as changed.
struct ShiftCase {
    const char* name;
    // Plain function pointers are enough because the lambdas of the cases capture nothing. They
    // fill the lists when the test runs.
    void (*before)(DrawList&);
    void (*after)(DrawList&);
    bool changed;
    friend void PrintTo(const ShiftCase& c, std::ostream* out) { *out << c.name; }
};

// Adds 3 to x and takes 2 from y, so a call at 100, 100 is expected at 103, 98 after the move.
constexpr Vec2 kShift{3, -2};

class DrawListShiftTest : public ::testing::TestWithParam<ShiftCase> {};

}  // namespace

TEST_P(DrawListShiftTest, OnlyACallTheMovedPictureShowsExactlyCountsAsUnchanged) {
    DrawList before;
    DrawList now;
    GetParam().before(before);
    GetParam().after(now);

    DirtyRegion region(kScreen);
    // The old calls are compared as the moved picture shows them. A call that followed the shift
    // needs no drawing, while one that kept its coordinates may.
    DrawList::AddChanges(before, now, kShift, kScreen, region);

    EXPECT_EQ(!region.Empty(), GetParam().changed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawListShiftTest,
    ::testing::Values(ShiftCase{"ThePictureMovedWithTheWorld",
                                [](DrawList& l) {
                                    l.AddImage("hut", {100, 100, 50, 50}, {}, 0, {99, 99, 52, 52});
                                },
                                [](DrawList& l) {
                                    l.AddImage("hut", {103, 98, 50, 50}, {}, 0, {102, 97, 52, 52});
                                },
                                false},
                      ShiftCase{"APictureAcrossTheEdgeMovedWithTheWorld",
                                [](DrawList& l) {
                                    // -50 + 3 is -47 and -40 - 2 is -42. Reaching past the edges
                                    // doesn't make a picture changed as long as it followed the
                                    // shift.
                                    l.AddImage("ground", {-50, -40, 500, 400}, {}, 0, {-50, -40, 500, 400});
                                },
                                [](DrawList& l) {
                                    l.AddImage("ground", {-47, -42, 500, 400}, {}, 0, {-47, -42, 500, 400});
                                },
                                false},
                      ShiftCase{"ThePictureStayedOnTheScreen",
                                [](DrawList& l) {
                                    l.AddImage("hut", {100, 100, 50, 50}, {}, 0, {99, 99, 52, 52});
                                },
                                [](DrawList& l) {
                                    // Same coordinates as before, yet changed: the moved picture
                                    // shows the hut at 103, 98, where it no longer belongs.
                                    l.AddImage("hut", {100, 100, 50, 50}, {}, 0, {99, 99, 52, 52});
                                },
                                true},
                      ShiftCase{"TheSeaOverTheWholeScreen",
                                [](DrawList& l) {
                                    // One colour over the whole screen looks the same wherever it
                                    // is moved, so equal coordinates count as unchanged here,
                                    // unlike those of the hut above.
                                    l.AddRect({0, 0, 400, 300}, kRed);
                                },
                                [](DrawList& l) {
                                    l.AddRect({0, 0, 400, 300}, kRed);
                                },
                                false},
                      ShiftCase{"AFractionalRectangleAcrossTheEdge",
                                [](DrawList& l) {
                                    l.AddRect({-10.5f, 20, 30, 10}, kBlue);
                                },
                                [](DrawList& l) {
                                    // It followed the shift exactly, from -10.5 to -7.5, but still
                                    // counts as changed. The next case has the same half pixel and
                                    // the same shift away from the edge and is unchanged, so it
                                    // takes the fraction and the edge together.
                                    l.AddRect({-7.5f, 18, 30, 10}, kBlue);
                                },
                                true},
                      ShiftCase{"AFractionalRectangleOnTheScreen",
                                [](DrawList& l) {
                                    l.AddRect({10.5f, 20, 30, 10}, kBlue);
                                },
                                [](DrawList& l) {
                                    l.AddRect({13.5f, 18, 30, 10}, kBlue);
                                },
                                false},
                      ShiftCase{"APolygonMovedWithTheWorld",
                                [](DrawList& l) {
                                    l.AddPolygon(std::vector<Vec2>{{10, 10}, {40, 12}, {20, 30}}, kBlue);
                                },
                                [](DrawList& l) {
                                    // Each corner moved by the shift, the first from 10, 10 to 13,
                                    // 8. A single corner out of step would make it another shape.
                                    l.AddPolygon(std::vector<Vec2>{{13, 8}, {43, 10}, {23, 28}}, kBlue);
                                },
                                false},
                      ShiftCase{"ALargePolygonMovedWithTheWorld",
                                [](DrawList& l) {
                                    l.AddPolygon(std::vector<Vec2>{{-10, 10}, {380, 12}, {20, 290}}, kBlue);
                                },
                                [](DrawList& l) {
                                    // The corners followed the shift here too, but this polygon
                                    // reaches from -10 to 380 and past the left edge, and it is
                                    // drawn again.
                                    l.AddPolygon(std::vector<Vec2>{{-7, 8}, {383, 10}, {23, 288}}, kBlue);
                                },
                                true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DrawListTest, AfterAShiftACallThatStayedMarksWhereTheMovedPictureShowsItAndWhereItIsNow) {
    DrawList before;
    DrawList now;
    before.AddRect({0, 0, 400, 300}, kRed);
    before.AddRect({10, 10, 40, 20}, kBlue);
    now.AddRect({0, 0, 400, 300}, kRed);
    now.AddRect({10, 10, 40, 20}, kBlue);

    DirtyRegion region(kScreen);
    DrawList::AddChanges(before, now, kShift, kScreen, region);

    ASSERT_EQ(region.Rects().size(), 1u);
    // Where it is, with the margin of two pixels, joined with where the moved picture shows it.
    EXPECT_EQ(region.Rects()[0], (Rect{8, 6, 47, 26}));
}

TEST(DrawListTest, TheSameCallsChangeNothing) {
    DrawList before;
    DrawList now;
    Scene(before);
    Scene(now);

    EXPECT_TRUE(Changes(before, now).Empty());
}

TEST(DrawListTest, ACallThatChangedMarksItsOldAndNewPixelsOnly) {
    DrawList before;
    DrawList now;
    Scene(before, 40);
    Scene(now, 60);

    const DirtyRegion region = Changes(before, now);

    ASSERT_EQ(region.Rects().size(), 1u);
    // The bar's pixels with the lists' margin of two pixels around them, nothing of the sea beyond.
    EXPECT_EQ(region.Rects()[0], (Rect{298, 248, 64, 14}));
}

TEST(DrawListTest, ACallAddedOrDroppedInTheMiddleLeavesTheCallsAfterItUnchanged) {
    DrawList before;
    Scene(before);
    DrawList now;
    now.AddRect({0, 0, 400, 300}, kRed);
    now.AddText("Palm Cove", {20, 20}, 16, kBlue, engine::TextAlign::Left, {20, 20, 80, 18});
    // Put between the text and the picture, so the calls after it stand one place later than in
    // the other list. Comparing place by place would mark the picture and the bar as well.
    now.AddCircle({100, 200}, 10, kBlue);
    now.AddImage("buildings/hut_1", {200, 100, 50, 50}, {}, 0, {199, 99, 52, 52});
    now.AddRect({300, 250, 40, 10}, kBlue);

    const DirtyRegion added = Changes(before, now);
    // With the lists swapped the same circle is a dropped call, and its old pixels must be marked
    // just like new ones.
    const DirtyRegion dropped = Changes(now, before);

    for (const DirtyRegion* region : {&added, &dropped}) {
        ASSERT_EQ(region->Rects().size(), 1u);
        // The circle spans 90 to 110 and 190 to 210; the margin makes it 24 pixels each way.
        EXPECT_EQ(region->Rects()[0], (Rect{88, 188, 24, 24}));
    }
}

TEST(DrawListTest, APictureAskedForAFractionOffButLandingOnTheSamePixelsIsUnchanged) {
    DrawList before;
    DrawList now;
    before.AddImage("buildings/hut_1", {200, 100, 50, 50}, {}, 0, {199, 99, 52, 52});
    // The rectangle asked for differs by fractions, but the covered pixels are equal, and those
    // decide.
    now.AddImage("buildings/hut_1", {200.2f, 100.1f, 50.1f, 50}, {}, 0, {199, 99, 52, 52});

    EXPECT_TRUE(Changes(before, now).Empty());
}

TEST(DrawListTest, ATurnedPictureMarksTheRectangleAroundItsTurn) {
    DrawList before;
    DrawList now;
    before.AddImage("fx/star", {100, 100, 20, 20}, {}, 0, {100, 100, 20, 20});
    // Both calls name the same covered rectangle and differ in the angle alone, so the wider area
    // has to be worked out from the turn.
    now.AddImage("fx/star", {100, 100, 20, 20}, {}, 45, {100, 100, 20, 20});

    const DirtyRegion region = Changes(before, now);

    ASSERT_EQ(region.Rects().size(), 1u);
    // A square turned by 45° reaches √2 times as far from its centre.
    EXPECT_LE(region.Rects()[0].x, 110 - 14.1f);
    // Half the side is 10, and 10 * 1.414 reaches from about 95.9 to 124.1 around the centre at
    // 110. The unturned square with its margin would end at 98 and 122 and fail both checks.
    EXPECT_GE(region.Rects()[0].x + region.Rects()[0].width, 110 + 14.1f);
}

TEST(DrawListTest, OnlyAnOpaqueFirstRectangleOnWholePixelsHidesWhatIsBeneathAnArea) {
    const Rect area{10, 10, 50, 50};
    const auto startingWith = [](Rect rect, Color color) {
        DrawList list;
        list.AddRect(rect, color);
        // A later call on top must not matter, as the question is about the first one.
        list.AddCircle({30, 30}, 5, kBlue);
        return list;
    };

    EXPECT_TRUE(startingWith({0, 0, 400, 300}, kRed).StartsOpaqueOver(area));
    EXPECT_FALSE(startingWith({0, 0, 400, 300}, kBlue).StartsOpaqueOver(area)) << "translucent";
    EXPECT_FALSE(startingWith({20, 0, 400, 300}, kRed).StartsOpaqueOver(area)) << "short of the area";
    // This one still reaches around the area, so it is refused for its fractional edge alone.
    EXPECT_FALSE(startingWith({0.5f, 0, 400, 300}, kRed).StartsOpaqueOver(area)) << "between pixels";
    EXPECT_FALSE(DrawList{}.StartsOpaqueOver(area));
}

TEST(DrawListTest, ReplayDrawsTheCallsThatTouchTheAreaInTheirOrder) {
    DrawList list;
    Scene(list);
    const Vec2 triangle[] = {{10, 280}, {30, 280}, {20, 295}};
    list.AddPolygon(triangle, kRed);
    CallLog log;

    // The area spans 190 to 390 across and 90 to 290 down. The text ends at 100 and the triangle
    // at 30, so both are left out, and the rest keeps the order in which it was added.
    list.Replay(log, {190, 90, 200, 200});

    EXPECT_EQ(log.calls, (std::vector<std::string>{"rect 0", "image buildings/hut_1", "rect 300"}));
}

TEST(DrawListTest, BoldLettersAreTheirOwnCallAndReplayInTheBoldFace) {
    const Rect drawn{20, 20, 80, 18};
    DrawList regular;
    DrawList bold;
    regular.AddText("Palm Cove", {20, 20}, 16, kBlue, engine::TextAlign::Left, drawn);
    // The last argument asks for the bold face. The covered rectangle is the same in both lists,
    // so the face must be part of the comparison.
    bold.AddText("Palm Cove", {20, 20}, 16, kBlue, engine::TextAlign::Left, drawn, true);
    CallLog log;

    bold.Replay(log, kScreen);

    EXPECT_FALSE(Changes(regular, bold).Empty()) << "the same words turning bold are drawn again";
    EXPECT_EQ(log.calls, std::vector<std::string>{"bold Palm Cove"});
}
