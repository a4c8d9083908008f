/*
 * Checks single tweens: their course over time, the order of their callbacks, and the control
 * calls made through their handles. The base fixture tweens one float and journals its callbacks;
 * a derived fixture adds a scene object with a transform and tests the ready-made tweens and their
 * tie to that object's lifetime. Time moves only when a test steps the engine, so expected values
 * can be worked out from elapsed seconds. Parameterized suites run the loop kinds and the swinging
 * effects through one shared body each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;
namespace tween = engine::tween;

constexpr float kClose = 1e-4f;

// A float tween of `value` from 0 to 10 over one second, with a journal of its callbacks.
class TweenTest : public HeadlessEngineTest {
protected:
    // Takes a getter as well as a setter because the start value is read when the tween begins,
    // not here. Start, complete and kill are journalled, so tests can check which of them fired
    // and in what order.
    Tween MakeTween(float end = 10, float seconds = 1) {
        return tween::To([this] { return value; }, [this](float v) { value = v; }, end, seconds)
            .SetEase(Ease::Linear)
            .OnStart([this] { journal.push_back("start"); })
            .OnComplete([this] { journal.push_back("complete"); })
            .OnKill([this] { journal.push_back("kill"); });
    }

    float value = 0;
    std::vector<std::string> journal;
};

TEST_F(TweenTest, MovesAlongItsEaseAndEndsExactlyAtTheEnd) {
    // This later SetEase replaces the linear one from the helper, so the middle is 10 * 0.25 = 2.5
    // and not 5.
    Tween tween = MakeTween(10, 1).SetEase(Ease::InQuad);
    StepSeconds(0.5);
    EXPECT_NEAR(value, 10 * engine::EaseValue(Ease::InQuad, 0.5f), kClose);
    EXPECT_TRUE(tween.IsPlaying());
    StepSeconds(0.5);
    EXPECT_EQ(value, 10.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_FALSE(tween.IsActive()) << "killed on completion by default";
}

TEST_F(TweenTest, HandleOfAKilledTweenIsInert) {
    Tween tween = MakeTween();
    tween.Kill();
    Step(90);
    // The handle outlives its tween, and calls on it do nothing: no value is written, no callback
    // is added, and the duration reads as 0.
    tween.Restart();
    tween.Complete();
    tween.Play();
    EXPECT_EQ(value, 0.f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(tween.Duration(), 0.f);
    // Killed before its first frame, the tween never started, so neither start nor complete
    // appears.
    EXPECT_EQ(journal, std::vector<std::string>{"kill"});
}

TEST_F(TweenTest, DelayWaitsAndStartValueIsReadWhenTheTweenBegins) {
    MakeTween(10, 1).SetDelay(0.5f);
    StepSeconds(0.25);
    EXPECT_TRUE(journal.empty());
    value = 4;  // changed while the tween waits
    StepSeconds(0.25 + 0.5);
    EXPECT_EQ(journal, std::vector<std::string>{"start"});
    // One second in all, of which half is delay, so the tween is half way from 4 to 10, at 7. A
    // start value read on creation would have given 5.
    EXPECT_NEAR(value, 4 + (10 - 4) * 0.5f, kClose);
}

// One row of the loop test. The name becomes part of the test's name, so it must be unique and
// free of spaces.
struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    float valueAfterOneAndAHalfLoops;
    float finalValue;
};

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, LoopsBeginTheirNextRoundByTheirKind) {
    const LoopCase& c = GetParam();
    MakeTween(10, 1).SetLoops(c.loops, c.type);
    StepSeconds(1.5);
    EXPECT_NEAR(value, c.valueAfterOneAndAHalfLoops, kClose);
    // The remaining time up to the end of the last round; each case needs at least two loops for
    // this to be positive.
    StepSeconds(c.loops - 1.5);
    EXPECT_EQ(value, c.finalValue);
    // The callbacks belong to the tween as a whole: further rounds add no start or complete.
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "complete", "kill"}));
}

// Each round covers 10 in one second. Yoyo ends at 0 after an even number of rounds and at 10
// after an odd one. Incremental adds the distance each time: the second round runs from 10 to 20,
// so it is at 15 half way, and the third ends at 30.
INSTANTIATE_TEST_SUITE_P(Kinds, TweenLoopTest,
                         ::testing::Values(LoopCase{"Restart", LoopType::Restart, 2, 5, 10},
                                           LoopCase{"YoyoEven", LoopType::Yoyo, 2, 5, 0},
                                           LoopCase{"YoyoOdd", LoopType::Yoyo, 3, 5, 10},
                                           LoopCase{"Incremental", LoopType::Incremental, 3, 15, 30}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(TweenTest, EndlessYoyoKeepsSwingingAndCannotBeCompleted) {
    Tween tween = MakeTween(10, 1).SetLoops(-1, LoopType::Yoyo);
    // Ten full rounds bring it back to 0 heading up, and the extra half second to 5.
    StepSeconds(10.5);
    EXPECT_NEAR(value, 5, kClose);
    // An endless tween has no last value to jump to, so the call is refused with a warning and it
    // plays on.
    tween.Complete();
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "cannot be completed"));
}

TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeTweensButNotUnscaledOnes) {
    float unscaled = 0;
    MakeTween(10, 1);
    tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10, 1)
        .SetEase(Ease::Linear)
        .SetUnscaledTime();
    StepSeconds(0.25);
    engine::Time::SetTimeScale(0);
    StepSeconds(0.5);
    // Only the 0.25 s before the freeze count here, while the unscaled tween gets all 0.75 s.
    EXPECT_NEAR(value, 2.5f, kClose);
    EXPECT_NEAR(unscaled, 7.5f, kClose);
}

TEST_F(TweenTest, KillLeavesTheValueWhileKillWithCompleteJumpsToTheEnd) {
    Tween plain = MakeTween(10, 1);
    float other = 0;
    Tween completing = tween::To([&] { return other; }, [&](float v) { other = v; }, 20, 1);
    StepSeconds(0.5);
    const float halfWay = value;
    plain.Kill();
    completing.Kill(true);
    Step(30);
    EXPECT_EQ(value, halfWay);
    EXPECT_EQ(other, 20.f);
    // Only the plain tween writes to the journal; the missing "complete" shows that a bare Kill
    // does not count as finishing.
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "kill"}));
    EXPECT_FALSE(completing.IsActive());
}

TEST_F(TweenTest, PauseHoldsAndPlayGoesOn) {
    Tween tween = MakeTween(10, 1);
    StepSeconds(0.25);
    tween.Pause();
    StepSeconds(2);
    EXPECT_NEAR(value, 2.5f, kClose);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    StepSeconds(0.25);
    EXPECT_NEAR(value, 5, kClose);
}

TEST_F(TweenTest, KeptTweenCanBeRewoundAndRestartedFromItsVeryBeginning) {
    Tween tween = MakeTween(10, 1).SetDelay(0.5f).SetAutoKill(false);
    // Delay and movement take 1.5 s, so it is finished with time to spare.
    StepSeconds(2);
    EXPECT_EQ(value, 10.f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());

    tween.Rewind();
    EXPECT_EQ(value, 0.f) << "back to the value it started from";
    Step(10);
    EXPECT_EQ(value, 0.f) << "rewinding pauses";

    tween.Restart();
    // Still inside the 0.5 s delay. The next 0.6 s reach one second in total, half way through the
    // movement.
    StepSeconds(0.4);
    EXPECT_EQ(value, 0.f) << "the delay plays again";
    StepSeconds(0.6);
    EXPECT_NEAR(value, 5, kClose);
    // Starting again fires start a second time. There is no kill, because auto-kill is off, and no
    // second complete, because the replay stops half way.
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "complete", "start"}));
}

TEST_F(TweenTest, CompleteRunsOnCompleteOnceAndKillsWhenAutoKilled) {
    Tween tween = MakeTween(10, 1).SetDelay(3);
    // Skips the three seconds of delay yet still fires start before complete. The second call
    // meets a tween already killed and adds nothing.
    tween.Complete();
    tween.Complete();
    EXPECT_EQ(value, 10.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, VectorAndColourTweensMoveEveryComponent) {
    Vec2 point{0, 10};
    Color colour{0, 0, 0, 1};
    tween::To([&] { return point; }, [&](Vec2 v) { point = v; }, Vec2{10, 0}, 1).SetEase(Ease::Linear);
    // FromTo has no getter: the colour's initial black plays no part, and the movement runs from
    // the given red.
    tween::FromTo([&](Color c) { colour = c; }, Color{1, 0, 0, 0}, Color{0, 1, 0.5f, 1}, 1)
        .SetEase(Ease::Linear);
    StepSeconds(0.5);
    EXPECT_NEAR(point.x, 5, kClose);
    EXPECT_NEAR(point.y, 5, kClose);
    EXPECT_NEAR(colour.r, 0.5f, kClose);
    EXPECT_NEAR(colour.g, 0.5f, kClose);
    EXPECT_NEAR(colour.b, 0.25f, kClose);
    EXPECT_NEAR(colour.a, 0.5f, kClose);
    StepSeconds(0.5);
    EXPECT_EQ(point, (Vec2{10, 0}));
    EXPECT_EQ(colour, (Color{0, 1, 0.5f, 1}));
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsGameTime) {
    int calls = 0;
    tween::DelayedCall(0.5f, [&] { ++calls; });
    // Adds 100 so that a cancelled call that still ran would show up clearly in the count.
    Tween cancelled = tween::DelayedCall(0.5f, [&] { calls += 100; });
    StepSeconds(0.25);
    cancelled.Kill();
    EXPECT_EQ(calls, 0);
    StepSeconds(0.25);
    EXPECT_EQ(calls, 1);
    StepSeconds(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensDuringTheTick) {
    Tween second;
    // The new tween is created while the engine is still working through its tweens. It reads its
    // start value when it begins, so it runs from the 10 just reached down to 0.
    MakeTween(10, 0.5f).OnComplete(
        [&] { second = tween::To([this] { return value; }, [this](float v) { value = v; }, 0, 0.5f); });
    StepSeconds(0.5);
    // A tween started in a callback does not advance within the same tick, or the value would
    // already have dropped.
    EXPECT_EQ(value, 10.f);
    EXPECT_TRUE(second.IsPlaying());
    StepSeconds(0.5);
    EXPECT_EQ(value, 0.f);
}

// Tweens on a scene object's transform, and the object they move.
class TransformTweenTest : public TweenTest {
protected:
    // Position, scale and rotation are all set to uneven values, so a tween that assumed a default
    // start or reset a component would be noticed.
    TransformTweenTest() : object(engine::SceneManager::CreateObject("buoy")) {
        object.GetTransform().localPosition = {3, -2, 1};
        object.GetTransform().localScale = {2, 2, 1};
        object.GetTransform().localRotation = 30;
    }
    engine::Transform& transform() { return object.GetTransform(); }

    engine::SceneObject& object;
};

TEST_F(TransformTweenTest, ShortcutsMoveScaleAndRotateTheTransform) {
    tween::LocalMove(transform(), {13, 8, 1}, 1).SetEase(Ease::Linear);
    tween::Scale(transform(), 4, 1).SetEase(Ease::Linear);
    tween::LocalRotate(transform(), 90, 1).SetEase(Ease::Linear);
    StepSeconds(0.5);
    EXPECT_NEAR(transform().localPosition.x, 8, kClose);
    EXPECT_NEAR(transform().localPosition.y, 3, kClose);
    EXPECT_NEAR(transform().localScale.x, 3, kClose);
    // The single factor applies to all three axes, so z moves too, from 1 to 4, and is at 2.5 half
    // way.
    EXPECT_NEAR(transform().localScale.z, 2.5f, kClose);
    EXPECT_NEAR(transform().localRotation, 60, kClose);
}

TEST_F(TransformTweenTest, FadeMovesTheGroupsOpacity) {
    auto& group = object.AddComponent<engine::CanvasGroup>();
    tween::Fade(group, 0, 0.5f).SetEase(Ease::Linear);
    StepSeconds(0.25);
    EXPECT_NEAR(group.alpha, 0.5f, kClose);
    // Returns how many tweens it stopped, found by the component they act on.
    EXPECT_EQ(tween::KillTweensOf(group), 1);
    EXPECT_EQ(tween::KillTweensOf(transform()), 0) << "a fade belongs to its group, not to the transform";
}

TEST_F(TransformTweenTest, DestroyingTheObjectKillsItsTweensWithoutTouchingIt) {
    Tween move = tween::LocalMove(transform(), {100, 0, 0}, 1).OnKill([&] { journal.push_back("kill"); });
    float other = 0;
    // A getter and setter say nothing about an object, so the link is what ties this tween to the
    // object's lifetime.
    tween::To([&] { return other; }, [&](float v) { other = v; }, 1, 1).SetLink(object);
    StepSeconds(0.25);
    object.Destroy();
    Step(2);
    EXPECT_FALSE(move.IsActive());
    // A tween ended by the loss of its target reports kill but not complete.
    EXPECT_EQ(journal, std::vector<std::string>{"kill"});
    EXPECT_EQ(tween::ActiveTweenCount(), 0) << "the linked getter/setter tween went too";
}

TEST_F(TransformTweenTest, KillTweensOfStopsOnlyThatObjectsTweens) {
    auto& other = engine::SceneManager::CreateObject("other");
    tween::LocalMove(transform(), {100, 0, 0}, 1);
    tween::Scale(transform(), 3, 1);
    Tween elsewhere = tween::LocalMove(other.GetTransform(), {5, 0, 0}, 1);
    Step();
    // Taken after one step, so the tween has already moved the object; any write after the kill
    // would change it.
    const Vec3 stopped = transform().localPosition;
    // Asking for the object also finds the tweens on its transform, here the move and the scale.
    EXPECT_EQ(tween::KillTweensOf(object), 2);
    Step(10);
    EXPECT_EQ(transform().localPosition, stopped);
    EXPECT_TRUE(elsewhere.IsPlaying());
}

// Holds a function that makes the tween rather than the tween itself, because the transform exists
// only once the fixture is built, long after the case list.
struct OscillationCase {
    const char* name;
    std::function<Tween(engine::Transform&)> make;
};

class OscillationTest : public TransformTweenTest, public ::testing::WithParamInterface<OscillationCase> {};

TEST_P(OscillationTest, SwingsAwayAndEndsExactlyWhereItStarted) {
    const Vec3 position = transform().localPosition;
    const Vec3 scale = transform().localScale;
    const float rotation = transform().localRotation;
    Tween tween = GetParam().make(transform());
    float farthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        // Mixes distances, scale and degrees in one maximum. That is enough here, since it only
        // has to show that something moved.
        farthest = std::max({farthest, (transform().localPosition - position).Length(),
                             (transform().localScale - scale).Length(),
                             std::abs(transform().localRotation - rotation)});
    }
    EXPECT_GT(farthest, 0.05f) << "it moved on the way";
    EXPECT_FALSE(tween.IsActive());
    // Compared exactly: a swing that left even a rounding error behind would make the target drift
    // when repeated.
    EXPECT_EQ(transform().localPosition, position);
    EXPECT_EQ(transform().localScale, scale);
    EXPECT_EQ(transform().localRotation, rotation);
}

// Each case lasts half a second, so the 30 frames of the shared body must be enough to finish it.
// Cases with another duration would need that loop changed.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OscillationTest,
    ::testing::Values(OscillationCase{"PunchPosition",
                                      [](engine::Transform& target) {
                                          return tween::PunchPosition(target, {1, 0.5f, 0}, 0.5f);
                                      }},
                      OscillationCase{"PunchScale",
                                      [](engine::Transform& target) {
                                          return tween::PunchScale(target, {0.3f, 0.3f, 0}, 0.5f, 6, 0.5f);
                                      }},
                      OscillationCase{"PunchRotation",
                                      [](engine::Transform& target) {
                                          return tween::PunchRotation(target, 15, 0.5f, 4, 0);
                                      }},
                      OscillationCase{"ShakePosition",
                                      [](engine::Transform& target) {
                                          return tween::ShakePosition(target, 0.5f, {2, 2, 0});
                                      }},
                      OscillationCase{"ShakeRotation",
                                      [](engine::Transform& target) {
                                          return tween::ShakeRotation(target, 0.5f, 20, 20, 180);
                                      }},
                      OscillationCase{
                          "ShakeScale",
                          [](engine::Transform& target) {
                              return tween::ShakeScale(target, 0.5f, {0.5f, 0.5f, 0}, 10, 45, false);
                          }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(TransformTweenTest, PunchFirstPushesTowardsThePunch) {
    const float startX = transform().localPosition.x;
    tween::PunchPosition(transform(), {1, 0, 0}, 1, 10, 1);
    // Looks very early in a one-second punch, since later swings pass to the other side of the
    // start.
    Step(2);
    EXPECT_GT(transform().localPosition.x, startX);
}

}  // namespace
