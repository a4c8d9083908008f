/*
 * Builds timelines of linear tweens and callbacks, advances the headless engine by exact amounts
 * of time, and compares both the moved values and the journal of callbacks. Most tests rely on
 * each tween having an interval on its sequence's timeline, so expected values follow from how far
 * the clock is into that interval. Further tests cover seeking, restarting, looping and nesting,
 * and what happens to the content when a sequence is killed or a target object is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/tween/Tweens.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
namespace tween = engine::tween;

constexpr float kClose = 1e-4f;

// Sequences of linear tweens on two plain values, with a journal of what happened in which order.
class TweenSequenceTest : public HeadlessEngineTest {
protected:
    // The target is captured by reference and written on each update, so two moves of the same
    // float must not overlap in time. Linear easing makes the expected value plain arithmetic: 0
    // to 10 over one second gives 5 after half a second.
    Tween Move(float& target, float start, float end, float seconds, const std::string& name) {
        return tween::FromTo([&target](float v) { target = v; }, start, end, seconds)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { journal.push_back(name + " start"); })
            .OnComplete([this, name] { journal.push_back(name + " complete"); });
    }
    std::function<void()> Note(std::string text) {
        return [this, text] { journal.push_back(text); };
    }

    float x = 0;
    float y = 0;
    std::vector<std::string> journal;
};

TEST_F(TweenSequenceTest, PlaysItsTweensAndCallbacksInTimelineOrder) {
    // A runs from 0 to 1 and B beside it from 0 to 0.5. The interval extends the end to 1.5, where
    // the callback sits and C begins, giving 2.5 in total. The prepended callback has no length,
    // so it shifts nothing.
    Sequence sequence = Sequence::Create()
                            .Append(Move(x, 0, 10, 1, "A"))
                            .Join(Move(y, 0, 1, 0.5f, "B"))
                            .AppendInterval(0.5f)
                            .AppendCallback(Note("callback at 1.5"))
                            .InsertCallback(0.25f, Note("callback at 0.25"))
                            .PrependCallback(Note("prepared"))
                            .Append(Move(x, 10, 20, 1, "C"))
                            .OnStart(Note("sequence start"))
                            .OnComplete(Note("sequence complete"));
    EXPECT_EQ(sequence.Duration(), 2.5f);

    StepSeconds(0.5);
    EXPECT_NEAR(x, 5, kClose);
    // B ends exactly on this step, so its end value is compared without tolerance.
    EXPECT_EQ(y, 1.f);
    StepSeconds(1.0);
    EXPECT_EQ(x, 10.f) << "the interval holds";
    StepSeconds(0.5);
    EXPECT_NEAR(x, 15, kClose);
    StepSeconds(0.5);
    EXPECT_EQ(x, 20.f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"sequence start", "prepared", "A start", "B start",
                                        "callback at 0.25", "B complete", "A complete", "callback at 1.5",
                                        "C start", "C complete", "sequence complete"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequenceTest, JoinInsertAndPrependPlaceByTheTimelineSoFar) {
    float z = 0;
    float w = 0;
    // Before the prepend, A is at 0 to 1, B at 1 to 2, C at 1 to 1.5 and D at 0.5 to 1.5. P then
    // takes 0 to 0.5 and pushes each of them back by that much.
    Sequence::Create()
        .Append(Move(x, 0, 1, 1, "A"))
        .Append(Move(y, 0, 1, 1, "B"))
        .Join(Move(z, 0, 1, 0.5f, "C"))  // with B, at 1
        .Insert(0.5f, Move(w, 0, 1, 1, "D"))
        .Prepend(Move(x, -1, 0, 0.5f, "P"));  // everything moves half a second later
    StepSeconds(0.25);
    EXPECT_NEAR(x, -0.5f, kClose);
    StepSeconds(0.25 + 1.25);  // 1.75 s: B and C a quarter in, D three quarters in
    EXPECT_NEAR(y, 0.25f, kClose);
    // C lasts half as long as B, so the same quarter second brings it half way.
    EXPECT_NEAR(z, 0.5f, kClose);
    EXPECT_NEAR(w, 0.75f, kClose);
    EXPECT_EQ(journal.front(), "P start");
}

TEST_F(TweenSequenceTest, KeptSequenceReplaysFromTheBeginningEveryRestart) {
    int completions = 0;
    Sequence sequence = Sequence::Create()
                            .AppendCallback(Note("set up"))
                            .Append(Move(x, 0, 10, 1, "A"))
                            .SetDelay(0.25f)
                            .SetAutoKill(false)
                            .OnComplete([&] { ++completions; });
    for (int play = 1; play <= 3; ++play) {
        // The delay is counted again in each round, which shows that a restart goes back to before
        // the delay and not just to the start of the content.
        StepSeconds(0.25 + 0.5);
        EXPECT_NEAR(x, 5, kClose) << "play " << play;
        StepSeconds(0.5);
        EXPECT_EQ(x, 10.f);
        EXPECT_EQ(completions, play);
        // With auto-kill off, a finished sequence stays active but is no longer playing; that is
        // what lets the same handle be restarted.
        EXPECT_TRUE(sequence.IsActive());
        EXPECT_FALSE(sequence.IsPlaying());
        sequence.Restart();
        EXPECT_EQ(x, 0.f) << "restarting puts the content back at its start";
    }
    // The fourth restart never happens and the third is not stepped, so its callback has not run
    // and the count stays at 3.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "set up"), 3);
}

TEST_F(TweenSequenceTest, RestartWhilePlayingStartsOverAndPauseHolds) {
    Sequence sequence = Sequence::Create().Append(Move(x, 0, 10, 1, "A")).SetAutoKill(false);
    sequence.Pause();
    bool done = false;
    sequence.OnComplete([&] { done = true; });
    Step(30);
    EXPECT_EQ(x, 0.f) << "paused before its first frame, it never began";
    // Restart also lifts the pause; no Play is needed.
    sequence.Restart();
    StepSeconds(0.5);
    sequence.Restart();
    StepSeconds(0.25);
    // 2.5 is a quarter second from the new start; carrying on from the old position would have
    // given 7.5.
    EXPECT_NEAR(x, 2.5f, kClose);
    sequence.Pause();
    StepSeconds(5);
    EXPECT_NEAR(x, 2.5f, kClose);
    EXPECT_FALSE(done);
    sequence.Play();
    // Together with the 0.25 s before the pause this makes the full second, so the five paused
    // seconds counted for nothing.
    StepSeconds(0.75);
    EXPECT_TRUE(done);
}

TEST_F(TweenSequenceTest, RestartLoopsReplayTheTimelineAndYoyoComesBack) {
    Sequence::Create()
        .Append(Move(x, 0, 10, 0.5f, "A"))
        .AppendCallback(Note("lap"))
        .SetLoops(3, LoopType::Restart);
    // Two rounds of half a second: at 0.75 s it is half way back, at 1 s it is at 0 again. The
    // sequence above has three rounds and ends at 1.5 s.
    Sequence::Create().Append(Move(y, 0, 10, 0.5f, "B")).SetLoops(2, LoopType::Yoyo);
    StepSeconds(0.75);
    EXPECT_NEAR(x, 5, kClose);
    EXPECT_NEAR(y, 5, kClose) << "on the way back";
    StepSeconds(0.75);
    EXPECT_EQ(x, 10.f);
    EXPECT_EQ(y, 0.f);
    // The callback sits at the very end of the timeline and must still fire in each round, the
    // last included.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "lap"), 3);
    EXPECT_EQ(tween::ActiveTweenCount(), 0);
}

TEST_F(TweenSequenceTest, CompleteRunsTheRestOfTheTimelineAtOnce) {
    Sequence sequence = Sequence::Create()
                            .Append(Move(x, 0, 10, 1, "A"))
                            .AppendCallback(Note("between"))
                            .Append(Move(y, 0, 5, 1, "B"))
                            .OnComplete(Note("sequence complete"));
    StepSeconds(0.5);
    // Runs synchronously: the rest of A, the callback and all of B happen inside this call, in
    // timeline order and without another step.
    sequence.Complete();
    EXPECT_EQ(x, 10.f);
    EXPECT_EQ(y, 5.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"A start", "A complete", "between", "B start", "B complete",
                                                 "sequence complete"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequenceTest, GotoAppliesThatPointForwardByPlayingOnAndBackByReplaying) {
    Sequence sequence = Sequence::Create()
                            .Append(Move(x, 0, 10, 1, "A"))
                            .AppendCallback(Note("between"))
                            .Append(Move(y, 0, 5, 1, "B"))
                            .SetDelay(3)
                            .OnComplete(Note("sequence complete"));
    sequence.Pause();

    // Lands half a second into B. A is finished and the callback passed on the way, although the
    // sequence is paused and its three seconds of delay have not elapsed.
    sequence.Goto(1.5f);
    EXPECT_EQ(x, 10.f) << "the delay is not part of the position";
    EXPECT_NEAR(y, 2.5f, kClose);
    // Going back puts the content at its start and plays forward to 0.5, which leaves A half way
    // and B untouched.
    sequence.Goto(0.5f);
    EXPECT_NEAR(x, 5, kClose);
    EXPECT_EQ(y, 0.f) << "sent back before B, B is back at its start";
    StepSeconds(1);
    EXPECT_NEAR(x, 5, kClose) << "paused before, paused after";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "between"), 1) << "the replay did not pass it again";

    sequence.Play();
    // Beyond the two seconds of content, so the seek ends at the last value and completes the
    // sequence.
    sequence.Goto(9);
    EXPECT_EQ(y, 5.f);
    EXPECT_EQ(journal.back(), "sequence complete");
    EXPECT_FALSE(sequence.IsActive()) << "completed by the seek, the sequence is gone as after a play";
}

TEST_F(TweenSequenceTest, KillingASequenceKillsItsContent) {
    Sequence inner = Sequence::Create().Append(Move(y, 0, 1, 1, "inner"));
    Sequence outer = Sequence::Create().Append(Move(x, 0, 1, 1, "A")).Append(inner);
    Step();
    // The outer sequence, A, the inner sequence and its tween each count as one.
    EXPECT_EQ(tween::ActiveTweenCount(), 4);
    outer.Kill();
    Step();
    EXPECT_EQ(tween::ActiveTweenCount(), 0);
    EXPECT_FALSE(inner.IsActive()) << "the nested sequence went with it";
}

TEST_F(TweenSequenceTest, NestedSequencePlaysAtItsPlace) {
    // Appended as one item, the inner sequence occupies 1 to 2 on the outer timeline. Its own
    // callback at 0 therefore runs right after A completes, and 1.5 s is half way through its
    // tween.
    Sequence inner =
        Sequence::Create().AppendCallback(Note("inner begins")).Append(Move(y, 0, 1, 1, "inner"));
    Sequence::Create().Append(Move(x, 0, 1, 1, "A")).Append(inner).OnComplete(Note("outer complete"));
    StepSeconds(1.5);
    EXPECT_NEAR(y, 0.5f, kClose);
    StepSeconds(0.5);
    EXPECT_EQ(journal, (std::vector<std::string>{"A start", "A complete", "inner begins", "inner start",
                                                 "inner complete", "outer complete"}));
}

TEST_F(TweenSequenceTest, RefusesWhatCannotJoinAndTweensInsideCannotBeControlled) {
    Tween running = Move(x, 0, 1, 1, "running");
    Step();
    // A tween that is already running is refused with a warning, and the timeline stays empty.
    Sequence sequence = Sequence::Create().Append(running);
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "has started"));
    EXPECT_EQ(sequence.Duration(), 0.f);

    Tween member = Move(y, 0, 1, 1, "member");
    sequence.Append(member);
    // Both calls leave the member as it was and log a warning; y still reaching 1 at the end
    // proves it.
    member.Kill();
    member.Pause();
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "inside a sequence"));
    Step();
    sequence.Append(Move(y, 0, 1, 1, "late"));
    EXPECT_EQ(sequence.Duration(), 1.f) << "a sequence that has started takes no more";
    StepSeconds(1);
    EXPECT_EQ(y, 1.f);
    EXPECT_FALSE(member.IsActive()) << "it ended with its sequence";
}

TEST_F(TweenSequenceTest, TweenOfADestroyedObjectInsideASequenceIsSkipped) {
    auto& buoy = engine::SceneManager::CreateObject("buoy");
    Sequence sequence = Sequence::Create()
                            .Append(tween::LocalMove(buoy.GetTransform(), {5, 0, 0}, 1))
                            .Join(Move(x, 0, 1, 2, "A"))
                            .OnComplete(Note("sequence complete"));
    StepSeconds(0.5);
    buoy.Destroy();
    // The orphaned move must not stall or end the sequence: x needs the full two seconds to reach
    // 1.
    StepSeconds(1.5);
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(journal.back(), "sequence complete");
}

TEST_F(TweenSequenceTest, KillTweensOfReachesLinkedSequences) {
    auto& panel = engine::SceneManager::CreateObject("panel");
    Sequence sequence = Sequence::Create().Append(Move(x, 0, 1, 1, "A")).SetLink(panel);
    // No frame has run yet, so completing has to play the whole timeline first. The result is 1
    // because the sequence is counted, not the tween inside it.
    EXPECT_EQ(tween::KillTweensOf(panel, true), 1);
    EXPECT_EQ(x, 1.f) << "completed before it was killed";
    EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
