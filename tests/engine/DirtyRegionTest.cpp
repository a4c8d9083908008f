/*
 * Checks how changed areas of the screen are gathered into a few rectangles to draw again. Areas
 * go in through Add, which may join them with earlier ones, and the tests then look at the number,
 * the place and the coverage of the rectangles that result.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/render/DirtyRegion.h"

using engine::DirtyRegion;
using engine::Rect;

namespace {

constexpr Rect kScreen{0, 0, 400, 300};

// True when a single rectangle holds the whole area. An area covered by two rectangles together
// counts as not covered, which is stricter than the pixels alone would need.
bool Covers(const DirtyRegion& region, Rect area) {
    for (const Rect& rect : region.Rects()) {
        if (rect.x <= area.x && rect.y <= area.y && rect.x + rect.width >= area.x + area.width &&
            rect.y + rect.height >= area.y + area.height)
            return true;
    }
    return false;
}

struct JoinCase {
    const char* name;
    Rect first;
    Rect second;
    std::size_t rects;
    friend void PrintTo(const JoinCase& c, std::ostream* out) { *out << c.name; }
};

class DirtyRegionJoinTest : public ::testing::TestWithParam<JoinCase> {};

}  // namespace

TEST_P(DirtyRegionJoinTest, NearChangesShareARectangleAndFarOnesKeepTheirOwn) {
    DirtyRegion region(kScreen);

    region.Add(GetParam().first);
    region.Add(GetParam().second);

    EXPECT_EQ(region.Rects().size(), GetParam().rects);
    EXPECT_TRUE(Covers(region, GetParam().first));
    EXPECT_TRUE(Covers(region, GetParam().second));
}

// The gap case has 5 pixels between 50 and 55 and is joined. The strips along two edges are not:
// together they have 1200 + 891 pixels, but one rectangle around both would be the full 400x300.
// The last case even overlaps at the corner and stays apart for the same cost.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirtyRegionJoinTest,
    ::testing::Values(JoinCase{"Overlapping", {10, 10, 40, 40}, {30, 30, 40, 40}, 1},
                      JoinCase{"CloserThanTheGap", {10, 10, 40, 40}, {55, 10, 40, 40}, 1},
                      JoinCase{"FarApart", {10, 10, 40, 40}, {200, 200, 40, 40}, 2},
                      JoinCase{"OneInsideTheOther", {10, 10, 100, 100}, {20, 20, 5, 5}, 1},
                      JoinCase{"ThinStripsAlongTwoEdges", {0, 0, 400, 3}, {0, 3, 3, 297}, 2},
                      JoinCase{"AcrossEachOtherAtTheCorner", {0, 0, 400, 40}, {0, 20, 3, 280}, 2}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DirtyRegionTest, AreasAreGrownToWholePixelsAndCutToTheScreen) {
    DirtyRegion region(kScreen);

    region.Add({10.5f, 20.25f, 5.f, 5.f});
    region.Add({380, 290, 100, 100});
    region.Add({-50, -50, 10, 10});

    ASSERT_EQ(region.Rects().size(), 2u);
    // 10.5 to 15.5 grows to 10 to 16, and 20.25 to 25.25 grows to 20 to 26. The second area is cut
    // at 400 and 300, and the third ends at -40, off the screen, so it adds no rectangle.
    EXPECT_EQ(region.Rects()[0], (Rect{10, 20, 6, 6}));
    EXPECT_EQ(region.Rects()[1], (Rect{380, 290, 20, 10}));
}

TEST(DirtyRegionTest, ManyScatteredChangesBecomeAFewRectanglesThatStillCoverThemAll) {
    DirtyRegion region(kScreen);
    std::vector<Rect> changes;
    // 36 squares with 50 pixels between columns and 35 between rows, far more than the region may
    // keep as separate rectangles.
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 6; ++column)
            changes.push_back({static_cast<float>(column * 60), static_cast<float>(row * 45), 10, 10});
    }

    for (const Rect& change : changes) region.Add(change);

    EXPECT_LE(region.Rects().size(), DirtyRegion::kMostRects);
    for (const Rect& change : changes) EXPECT_TRUE(Covers(region, change)) << change.x << "," << change.y;
    EXPECT_LT(region.ShareOfScreen(), 1.f) << "joined pairwise, not into one rectangle over everything";
}

TEST(DirtyRegionTest, AddAllIsTheWholeScreenAndResetEmptiesIt) {
    DirtyRegion region(kScreen);
    region.Add({1, 1, 2, 2});

    region.AddAll();
    // Exactly 1: the small area added before must not count on top of the whole screen.
    EXPECT_EQ(region.ShareOfScreen(), 1.f);

    region.Reset(kScreen);
    EXPECT_TRUE(region.Empty());
}
