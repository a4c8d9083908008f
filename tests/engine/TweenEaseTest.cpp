/*
 * Checks the easing curves as plain functions from progress to value, without an engine or a
 * clock. Properties shared by all curves, such as fixed ends and mirroring, are tested by walking
 * the enum by number, so those tests depend on its order. Known midpoints and overshoot are then
 * checked for named curves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;
using engine::EaseValue;

// Upper bound of the walk below; an ease added after it goes unchecked until this is moved.
constexpr Ease kLastEase = Ease::InOutBounce;

std::vector<Ease> AllEases() {
    std::vector<Ease> eases;
    // Relies on the enumerators being numbered from 0 without gaps.
    for (int i = 0; i <= static_cast<int>(kLastEase); ++i) eases.push_back(static_cast<Ease>(i));
    return eases;
}

TEST(TweenEaseTest, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease ease : AllEases()) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(EaseValue(ease, 0), 0.f);
        EXPECT_EQ(EaseValue(ease, 1), 1.f);
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.f) << "progress outside 0..1 is held at the ends";
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.f);
    }
}

// Each family comes as In, Out, InOut in that order after Linear: Out mirrors In, InOut passes the middle,
// and, but for Back and Elastic (whose InOut forms have their own constants), InOut's first half is In.
TEST(TweenEaseTest, OutMirrorsInAndInOutIsHalfWayAtTheMiddle) {
    // Linear is 0, so family 0 is values 1, 2, 3 and family 9 is 28, 29, 30.
    for (int family = 0; family < 10; ++family) {
        const auto in = static_cast<Ease>(1 + family * 3);
        const auto out = static_cast<Ease>(2 + family * 3);
        const auto inOut = static_cast<Ease>(3 + family * 3);
        SCOPED_TRACE(family);
        for (float t : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
            EXPECT_NEAR(EaseValue(in, t), 1 - EaseValue(out, 1 - t), 1e-5f) << t;
        }
        EXPECT_NEAR(EaseValue(inOut, 0.5f), 0.5f, 1e-5f);
        if (in == Ease::InBack || in == Ease::InElastic) continue;
        // A quarter of the way through InOut is the middle of its In half, at half height: for
        // Quad, 0.25 / 2 = 0.125.
        EXPECT_NEAR(EaseValue(inOut, 0.25f), EaseValue(in, 0.5f) / 2, 1e-5f);
    }
}

struct Midpoint {
    Ease ease;
    float expected;
};

TEST(TweenEaseTest, MidpointsFollowTheirCurves) {
    const float root2 = std::numbers::sqrt2_v<float>;
    // Values at t = 0.5 worked out by hand from each formula, for example 0.5 cubed = 0.125 for
    // InCubic and 1 - sqrt(1 - 0.25) for InCirc.
    const std::vector<Midpoint> table = {
        {Ease::Linear, 0.5f},
        {Ease::InSine, 1 - root2 / 2},
        {Ease::OutSine, root2 / 2},
        {Ease::InQuad, 0.25f},
        {Ease::OutQuad, 0.75f},
        {Ease::InCubic, 0.125f},
        {Ease::OutCubic, 0.875f},
        {Ease::InQuart, 1.f / 16},
        {Ease::InQuint, 1.f / 32},
        {Ease::InExpo, std::pow(2.f, -5.f)},
        {Ease::OutExpo, 1 - std::pow(2.f, -5.f)},
        {Ease::InCirc, 1 - std::sqrt(0.75f)},
        {Ease::OutCirc, std::sqrt(0.75f)},
    };
    for (const Midpoint& row : table) {
        EXPECT_NEAR(EaseValue(row.ease, 0.5f), row.expected, 1e-5f) << static_cast<int>(row.ease);
    }
}

TEST(TweenEaseTest, BackAndElasticOvershootWhileBounceStaysInside) {
    auto range = [](Ease ease) {
        // Starting from 0 and 1 means the result differs from them only if the curve leaves that
        // span at one of the 199 inner samples.
        float low = 0, high = 1;
        for (int i = 1; i < 200; ++i) {
            const float value = EaseValue(ease, static_cast<float>(i) / 200);
            low = std::min(low, value);
            high = std::max(high, value);
        }
        return std::pair{low, high};
    };
    EXPECT_LT(range(Ease::InBack).first, 0.f);
    EXPECT_GT(range(Ease::OutBack).second, 1.f);
    EXPECT_GT(range(Ease::OutElastic).second, 1.f);
    EXPECT_LT(range(Ease::InElastic).first, 0.f);
    for (Ease bounce : {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce}) {
        const auto [low, high] = range(bounce);
        EXPECT_GE(low, 0.f);
        EXPECT_LE(high, 1.f + 1e-6f);
    }
}

}  // namespace
