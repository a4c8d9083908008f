/*
 * Checks that WholeShares splits a whole amount among buildings in proportion to their parts, in
 * whole units that add up to it, with ids and order kept.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "economy/offline/BuildingIncome.h"

namespace {

struct SharesCase {
    const char* name;
    std::vector<double> parts;
    double whole;
    std::vector<double> expected;
};
void PrintTo(const SharesCase& c, std::ostream* out) {
    *out << c.name;
}

class WholeSharesTest : public ::testing::TestWithParam<SharesCase> {};

TEST_P(WholeSharesTest, TheSharesAreWholeNearTheirPartsAndAddUpToTheWhole) {
    std::vector<BuildingIncome> parts;
    // The size is read before the element is added, so the ids run 1, 2, 3 in order.
    for (double amount : GetParam().parts) parts.push_back({parts.size() + 1, amount});

    const std::vector<BuildingIncome> shares = WholeShares(parts, GetParam().whole);

    ASSERT_EQ(shares.size(), parts.size());
    std::vector<double> amounts;
    for (std::size_t index = 0; index < shares.size(); ++index) {
        EXPECT_EQ(shares[index].building, parts[index].building)
            << "the parts keep their buildings and order";
        amounts.push_back(shares[index].amount);
    }
    EXPECT_EQ(amounts, GetParam().expected);
}

// A third of 100 is 33.33; rounding down gives 99, and the unit left goes to the first of the
// equal remainders, hence 34, 33, 33. The last case lies beyond 2^53, where doubles no longer hold
// every whole number, so the plain quarter and three quarters are expected. Empty wholes and
// all-zero parts give zeros.
INSTANTIATE_TEST_SUITE_P(
    BuildingIncome, WholeSharesTest,
    ::testing::Values(
        SharesCase{"WholePartsStayAsTheyAre", {600, 1000}, 1600, {600, 1000}},
        SharesCase{"TheLargestRemaindersTakeTheUnitsLeft", {1.4, 1.4, 1.2}, 4, {2, 1, 1}},
        SharesCase{"HalvesRoundedDownByTheCreditLoseTheUnitInOrder", {0.5, 0.5, 1}, 2, {1, 0, 1}},
        SharesCase{"ThirdsOfAHundred", {1, 1, 1}, 100, {34, 33, 33}},
        SharesCase{"ABuildingThatMadeNothingSharesNothing", {0, 7.6, 2.4}, 10, {0, 8, 2}},
        SharesCase{"NothingToShare", {3, 4}, 0, {0, 0}}, SharesCase{"NoPartMadeAnything", {0, 0}, 5, {0, 0}},
        SharesCase{"PastTheLastExactWholeTheSharesAreUnrounded", {1, 3}, 0x1p60, {0x1p58, 0x1p58 * 3}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
