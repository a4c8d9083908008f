/*
 * Builds animation sequences from steps, plays or seeks them and checks where the child object,
 * the events and the completion count stand at given times. The fixture holds a panel with the
 * sequence, the child it animates and a clock that Play advances with each frame. Append begins a
 * new group after the longest step of the group before, while Join runs a step along with the
 * current group; the expected times follow from that. The seek fixture adds a fixed timeline, and
 * the last case covers TheJuicer, which plays when its object becomes active.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "presentation/ui/anim/TheJuicer.h"
#include "presentation/ui/anim/UIAnimSequence.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// A sequence on a panel with one child it animates; the test authors the steps and starts it by hand.
class UIAnimSequenceTest : public HeadlessEngineTest {
protected:
    // The panel is switched off before the sequence is added, so the activation style can be set
    // before the component first becomes active. The members are initialised in the order of their
    // declaration, which has to stay panel, child, sequence.
    UIAnimSequenceTest()
        : panel(Inactive(engine::SceneManager::CreateObject("Panel"))),
          child(panel.CreateChild("Child")),
          sequence(panel.AddComponent<UIAnimSequence>()) {
        sequence.ActivationStyle = UIAnimSequence::ActivationStyles::None;
        panel.SetActive(true);
        completion = sequence.Events.OnSequenceComplete.Add([this] { ++completions; });
        Step();
    }

    // Hands the same object back so that it can be switched off inside the initialiser list.
    static engine::SceneObject& Inactive(engine::SceneObject& object) {
        object.SetActive(false);
        return object;
    }

    // Makes a step aimed at the child. Declaring this name hides the base class's Step, so the
    // using declaration below brings the frame-stepping one back as an overload.
    UIAnimSequenceStep Step(SequenceTypes type, FlowTypes flow, float duration, float delay = 0) {
        UIAnimSequenceStep step;
        step.SequenceType = type;
        step.TargetObject = &child;
        step.Flow = flow;
        step.Duration = duration;
        step.Delay = delay;
        return step;
    }
    using HeadlessEngineTest::Step;

    // The handler keeps a reference to the vector, which must therefore live for as long as the
    // step may run. It needs no target and takes no time of its own, so only the delay places it
    // on the timeline.
    UIAnimSequenceStep EventStep(FlowTypes flow, float delay, std::vector<double>& firedAt) {
        UIAnimSequenceStep step = Step(SequenceTypes::Event, flow, 0, delay);
        step.TargetObject = nullptr;
        step.Event = [&firedAt, this] { firedAt.push_back(elapsed); };
        return step;
    }

    // Steps frame by frame, counting the seconds since the start.
    void Play(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so a product just under a whole
        // number does not lose one.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
            Step();
            // Counted after the frame, so an event records the time at which its frame began: one
            // that runs in the 61st frame is noted at 1.0. The tolerance of 0.05 in the tests is
            // three frames.
            elapsed += 1.0 / 60;
        }
    }

    engine::SceneObject& panel;
    engine::SceneObject& child;
    UIAnimSequence& sequence;
    engine::Subscription completion;
    int completions = 0;
    double elapsed = 0;
};

TEST_F(UIAnimSequenceTest, AnAppendedStepsActionsRunAfterTheLongestStepOfTheGroupBeforeIt) {
    std::vector<double> firedAt;
    sequence.Steps = {Step(SequenceTypes::Scale, FlowTypes::Append, 0.5f),
                      Step(SequenceTypes::Rotate, FlowTypes::Join, 1.0f),
                      EventStep(FlowTypes::Append, 0.25f, firedAt)};
    // The turn is the longest of its group and ends at 1.0, not the scale at 0.5. The event's
    // delay of 0.25 counts from there, giving 1.25.
    sequence.StartSeq();
    Play(2);
    ASSERT_EQ(firedAt.size(), 1u);
    EXPECT_NEAR(firedAt[0], 1.25, 0.05);
}

TEST_F(UIAnimSequenceTest, AWaitWithoutATargetStillTakesItsTime) {
    std::vector<double> firedAt;
    UIAnimSequenceStep wait = Step(SequenceTypes::Wait, FlowTypes::Append, 0.8f);
    wait.TargetObject = nullptr;
    sequence.Steps = {wait, EventStep(FlowTypes::Append, 0, firedAt)};
    sequence.StartSeq();
    // Checked on both sides of the wait's end: at 0.7 the event is still to come, and at 0.9 it
    // has run.
    Play(0.7);
    EXPECT_TRUE(firedAt.empty());
    Play(0.2);
    ASSERT_EQ(firedAt.size(), 1u);
    EXPECT_NEAR(firedAt[0], 0.8, 0.05);
    Play(0.2);
    EXPECT_EQ(completions, 1);
}

TEST_F(UIAnimSequenceTest, OnlyTheFirstStepOnAPropertyPreparesItsStart) {
    // Shown half a second in, then hidden, then shown again: the later steps on its shown state prepare
    // nothing, so it starts hidden (from the first) every time the timeline starts.
    sequence.Steps = {
        Step(SequenceTypes::Show, FlowTypes::Append, 0, 0.5f), Step(SequenceTypes::Wait, FlowTypes::Join, 1),
        Step(SequenceTypes::Hide, FlowTypes::Append, 0, 0), Step(SequenceTypes::Wait, FlowTypes::Join, 0.5f),
        Step(SequenceTypes::Show, FlowTypes::Append, 0, 0)};
    // The waits stretch the groups: shown at 0.5, hidden at 1.0, shown again at 1.5. The checks
    // fall between these, at 0.2, 0.7, 1.2 and 1.8. The replay begins with the child visible, so
    // finding it hidden at 0.2 proves that the start was prepared again.
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE(play == 0 ? "the first play" : "the replay");
        sequence.StartSeq();
        Play(0.2);
        EXPECT_FALSE(child.ActiveSelf());
        Play(0.5);
        EXPECT_TRUE(child.ActiveSelf());
        Play(0.5);
        EXPECT_FALSE(child.ActiveSelf());
        Play(0.6);
        EXPECT_TRUE(child.ActiveSelf());
    }
}

TEST_F(UIAnimSequenceTest, WithoutRetriggerASecondStartIsIgnoredWithItTheRunningPlayCompletesAndRestarts) {
    for (const bool retrigger : {false, true}) {
        SCOPED_TRACE(retrigger ? "retrigger allowed" : "retrigger refused");
        completions = 0;
        sequence.Reset();
        sequence.AllowPlaybackRetrigger = retrigger;
        UIAnimSequenceStep fly = Step(SequenceTypes::Fly, FlowTypes::Append, 1);
        // From makes the target the starting point: the child begins 100 to the right and ends at
        // its own place, x = 0. Being linear, it is at 50 after half of its second.
        fly.MotionType = MotionTypes::From;
        fly.FlyTarget = FlyDirections::Right;
        fly.TravelDistance = 100;
        fly.Ease = engine::Ease::Linear;
        sequence.Steps = {fly};
        sequence.StartSeq();
        Play(0.5);
        const float halfway = child.GetTransform().localPosition.x;
        EXPECT_NEAR(halfway, 50, 3) << "flies in from the right";

        sequence.StartSeq();
        Step();

        // One frame moves the child by 100 / 60, about 1.7, so a restart shows it near 98 and an
        // ignored start near 48, both within the tolerance of 3.
        EXPECT_EQ(completions, retrigger ? 1 : 0);
        EXPECT_NEAR(child.GetTransform().localPosition.x, retrigger ? 100 : halfway, 3);
        Play(1.1);
        EXPECT_NEAR(child.GetTransform().localPosition.x, 0, 1e-3);
        // The allowed restart counts twice, once for the play that was cut short and once for the
        // new one.
        EXPECT_EQ(completions, retrigger ? 2 : 1);
    }
}

TEST_F(UIAnimSequenceTest, APreloadEndsThePlayAtOnceWithoutItsCallbacks) {
    std::vector<double> firedAt;
    UIAnimSequenceStep grow = Step(SequenceTypes::Scale, FlowTypes::Append, 1);
    grow.Scale = {2, 2, 1};
    sequence.Steps = {grow, EventStep(FlowTypes::Append, 0, firedAt)};

    sequence.PreloadSequence(true);

    // Read without stepping a frame: the end state is in place when the call returns.
    EXPECT_EQ(child.GetTransform().localScale.x, 2);
    EXPECT_TRUE(firedAt.empty());
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(panel.ActiveSelf());
}

// A grow of 0.5 s with a turn of 1 s joined to it, then the child shown a quarter second after the turn
// and an event with it: the timeline of the seek cases.
class UIAnimSequenceSeekTest : public UIAnimSequenceTest {
protected:
    // The grow runs from 0 to 0.5 and the turn from 0 to 1. The show and the event both wait a
    // quarter second after that group, so they fall at 1.25, which is also the end of the
    // timeline.
    UIAnimSequenceSeekTest() {
        UIAnimSequenceStep grow = Step(SequenceTypes::Scale, FlowTypes::Append, 0.5f);
        grow.Scale = {2, 2, 1};
        grow.Ease = engine::Ease::Linear;
        UIAnimSequenceStep turn = Step(SequenceTypes::Rotate, FlowTypes::Join, 1);
        turn.Rotation = 90;
        turn.Ease = engine::Ease::Linear;
        sequence.Steps = {grow, turn, Step(SequenceTypes::Show, FlowTypes::Append, 0, 0.25f),
                          EventStep(FlowTypes::Join, 0.25f, eventsAt)};
    }

    std::vector<double> eventsAt;
};

TEST_F(UIAnimSequenceSeekTest, ASeekLeavesEveryTargetAsThePlayWouldAtThatTime) {
    struct Case {
        const char* what;
        float time;
        float scale;
        float rotation;
        bool shown;
    };
    // One after the other on the same timeline, so the seeks go forward, back and past the end.
    const Case cases[] = {
        {"into the grow and its joined turn", 0.25f, 1.5f, 22.5f, false},
        {"on, past the grow, into the rest of the turn", 0.75f, 2, 67.5f, false},
        {"past the show", 1.5f, 2, 90, true},
        {"back before the show: the replay hides the child again", 0.25f, 1.5f, 22.5f, false},
        {"back to the start", 0, 1, 0, false},
        {"past the end", 5, 2, 90, true},
    };
    // The expected values come from the linear steps: at 0.25 the scale is 1 + 0.25 / 0.5 = 1.5
    // and the turn 90 * 0.25 = 22.5; at 0.75 the grow is done and the turn is at 67.5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sequence.SetPosition(c.time);
        Step();
        EXPECT_NEAR(child.GetTransform().localScale.x, c.scale, 1e-3);
        EXPECT_NEAR(child.GetTransform().localRotation, c.rotation, 1e-3);
        EXPECT_EQ(child.ActiveSelf(), c.shown);
        EXPECT_FALSE(sequence.IsPlaying()) << "a sequence never started stays paused";
    }
    EXPECT_TRUE(eventsAt.empty()) << "a seek runs no event";
    EXPECT_EQ(completions, 0) << "nor the completion";
}

TEST_F(UIAnimSequenceSeekTest, APlayingSequencePlaysOnFromWhereItWasSent) {
    sequence.StartSeq();
    Play(0.1);
    // Jumps from 0.1 to the end of the turn, with the show and the event still 0.25 s ahead.
    sequence.SetPosition(1);
    EXPECT_NEAR(child.GetTransform().localRotation, 90, 1e-3);
    EXPECT_FALSE(child.ActiveSelf());
    EXPECT_TRUE(sequence.IsPlaying());

    // This reaches 1.2, just short of the show at 1.25; the next 0.1 s passes it and ends the
    // timeline.
    Play(0.2);
    EXPECT_FALSE(child.ActiveSelf());
    Play(0.1);
    EXPECT_TRUE(child.ActiveSelf()) << "shown a quarter second after the seek";
    EXPECT_EQ(eventsAt.size(), 1u) << "the event runs when the play passes it";
    EXPECT_EQ(completions, 1);

    // Sent back after the end, the timeline holds there until it is started again.
    sequence.SetPosition(0.5f);
    Play(1);
    EXPECT_NEAR(child.GetTransform().localRotation, 45, 1e-3);
    EXPECT_FALSE(sequence.IsPlaying());
}

}  // namespace

namespace {

TEST_F(UIAnimSequenceTest, AJuicerPopsItsObjectEachTimeItBecomesActive) {
    // Off while the juicer is added and filled, so its first activation comes in the loop, with
    // the tweens and the callback in place. The child's own flag is untouched; it becomes active
    // through the panel.
    panel.SetActive(false);
    auto& juicer = child.AddComponent<TheJuicer>();
    JuiceTween grow;
    grow.target = &child;
    grow.vector3StartValue = {0, 0, 1};
    grow.vector3EndValue = {1, 1, 1};
    grow.duration = 0.5f;
    // The copy keeps the target and the duration, so the joined turn runs beside the grow and both
    // end at 0.5.
    JuiceTween turn = grow;
    turn.tweenType = JuiceTween::TweenType::Rotation;
    turn.tweenMode = JuiceTween::TweenMode::Join;
    turn.vector3StartValue = {0, 0, 0};
    turn.vector3EndValue = {0, 0, 90};
    juicer.sequence.tweens = {grow, turn};
    int ends = 0;
    juicer.OnEnd = [&ends] { ++ends; };

    for (int shown = 1; shown <= 2; ++shown) {
        SCOPED_TRACE(shown == 1 ? "first shown" : "shown again");
        panel.SetActive(true);
        Play(0.25);
        EXPECT_GT(child.GetTransform().localScale.x, 0.1f);
        // The first pass leaves the scale at 1, so a value below 0.9 in the second shows that the
        // pop began again from its start value.
        EXPECT_LT(child.GetTransform().localScale.x, 0.9f);
        Play(0.4);
        EXPECT_FLOAT_EQ(child.GetTransform().localScale.x, 1);
        EXPECT_FLOAT_EQ(child.GetTransform().localRotation, 90);
        EXPECT_EQ(ends, shown);
        // Switched off so that the next pass makes the child active anew.
        panel.SetActive(false);
    }
}

}  // namespace
