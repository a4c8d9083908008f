/*
 * Plays a list of authored steps as one timeline that moves, fades, turns, shakes and recolours
 * scene objects and fires actions at set times. Cache records how the targets look at rest; Build
 * then turns the steps into start callbacks (Prepare), tweens (AddTweens) and timed actions
 * (AddCallbacks). Cache must come before Build, because those three read the recorded StartState.
 * The timeline stays in sequence_ and later starts replay it, until Reset drops it and puts the
 * recorded state back. muted_ and seeking_ are raised around a jump and decide which actions may
 * run during it.
 */
#include "presentation/ui/anim/UIAnimSequence.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace {

using Flag = UIAnimSequence::PreparedFlags;

// Gives a direction of length 1 that callers multiply by TravelDistance: Left with a distance of
// 300 becomes (-300, 0, 0).
engine::Vec3 TravelDirection(FlyDirections direction) {
    switch (direction) {
        case FlyDirections::Left:
            return {-1, 0, 0};
        case FlyDirections::Right:
            return {1, 0, 0};
        case FlyDirections::Top:
            return {0, 1, 0};
        case FlyDirections::Bottom:
            return {0, -1, 0};
    }
    return {};
}

void SetAlpha(engine::Graphic& graphic, float alpha) {
    graphic.color.a = alpha;
}

// Sets the opacity a fade step works on: its fade group's, or each cached graphic's.
void SetFadeAlpha(const UIAnimSequenceStep::Cached& cached, float alpha) {
    // A fade group takes precedence, matching Cache, which records no graphics for a step whose
    // target has one.
    if (engine::CanvasGroup* group = cached.fadeGroup.Get()) {
        group->alpha = alpha;
        return;
    }
    for (const auto& [graphic, start] : cached.graphicAlphas) {
        if (graphic) SetAlpha(*graphic.Get(), alpha);
    }
}

// Changes nothing and merely takes up time on the timeline, which is what a Wait step needs.
engine::Tween Empty(float seconds) {
    return engine::tween::FromTo([](float) {}, 0.f, 1.f, seconds).SetEase(engine::Ease::Linear);
}

}  // namespace

// starting_ is set while StartSeq itself switches the owner on; without the test, that activation
// would start the sequence a second time from inside the first start.
void UIAnimSequence::OnEnable() {
    if (ActivationStyle == ActivationStyles::OnActivate && !starting_) StartSeq();
}

void UIAnimSequence::Start() {
    if (ActivationStyle == ActivationStyles::OnStart && !starting_) StartSeq();
}

void UIAnimSequence::OnPointerClick(const engine::PointerEvent&) {
    if (ActivationStyle == ActivationStyles::OnClick) StartSeq();
}

// Records the resting state once and does nothing on later calls until Reset clears isCached_.
// Recording again after a run would take the animated pose for the resting one.
void UIAnimSequence::Cache() {
    if (isCached_) return;
    isCached_ = true;
    for (UIAnimSequenceStep& step : Steps) {
        engine::SceneObject* target = step.TargetObject.Get();
        if (!target) continue;
        UIAnimSequenceStep::Cached& cached = step.StartState;
        const engine::Transform& transform = target->GetTransform();
        // Marks the record as real. A step without a target never gets here, and Reset skips
        // records that are not taken, so it does not write default values over a pose.
        cached.taken = true;
        cached.position = transform.localPosition;
        cached.rotation = transform.localRotation;
        cached.scale = transform.localScale;
        // This is the other object's local position, and it is later written as the target's own
        // local position, so the two match on screen only when their parents' spaces agree.
        if (const engine::SceneObject* move = step.MoveTarget.Get())
            cached.movePosition = move->GetTransform().localPosition;
        if (!Has(step.SequenceType, SequenceTypes::Fade)) continue;
        cached.fadeGroup = target->GetComponent<engine::CanvasGroup>();
        if (const engine::CanvasGroup* group = cached.fadeGroup.Get()) {
            cached.groupAlpha = group->alpha;
            continue;
        }
        std::vector<engine::Graphic*> graphics;
        if (step.IncludeChildren) {
            target->GetComponentsInChildren(graphics, true);
        } else if (auto* own = target->GetComponent<engine::Graphic>()) {
            graphics.push_back(own);
        }
        // Each graphic keeps its own opacity, so a fade can bring a half-transparent image back to
        // 0.5 and its solid neighbour back to 1.
        for (engine::Graphic* graphic : graphics)
            cached.graphicAlphas.emplace_back(graphic, graphic->color.a);
    }
}

// Starts or replays the timeline and returns its handle. When retriggering is not allowed and a
// run is still going, that run continues untouched and its handle is returned.
engine::Sequence UIAnimSequence::StartSeq() {
    Cache();
    if (!AllowPlaybackRetrigger && sequence_.IsPlaying()) return sequence_;
    if (ActivateOnBegin && !Owner().ActiveSelf()) {
        starting_ = true;
        Owner().SetActive(true);
        starting_ = false;
    }
    if (sequence_.IsActive()) {
        // A run in progress is brought to its end before the restart, so it is finished and not
        // cut off halfway.
        if (sequence_.IsPlaying()) sequence_.Complete();
        sequence_.Restart();
        return sequence_;
    }
    Build();
    return sequence_;
}

// The wait holds its own copy of the handle. If the start was refused because a run was already
// going, it waits for that run.
engine::WaitWhile UIAnimSequence::PlayYieldable() {
    engine::Sequence playing = StartSeq();
    return engine::WaitWhile{[playing] { return playing.IsPlaying(); }};
}

void UIAnimSequence::OnTriggerSequence(const std::string& tag) {
    if (SequenceTag == tag) StartSeq();
}

void UIAnimSequence::OnTriggerSequence(const engine::SceneObject& object, const std::string& tag) {
    PlaySequence(object, tag);
}

// Looks at the components of the object itself, not at its children, and starts each sequence with
// the tag, so several may start from one call. An empty result means that none matched.
std::vector<UIAnimSequence*> UIAnimSequence::PlaySequence(const engine::SceneObject& object,
                                                          const std::string& tag) {
    std::vector<UIAnimSequence*> started;
    for (const auto& component : object.Components()) {
        auto* sequence = dynamic_cast<UIAnimSequence*>(component.get());
        if (!sequence || sequence->SequenceTag != tag) continue;
        sequence->StartSeq();
        started.push_back(sequence);
    }
    return started;
}

// Does the caching and building ahead of time, then jumps to the end with the actions muted. The
// owner's active state is set last, so it overrides whatever the start did to it.
void UIAnimSequence::PreloadSequence(bool deactivateAfter) {
    StartSeq();
    Skip(false);
    Owner().SetActive(!deactivateAfter);
}

// The flag is raised just around Complete, because the actions test it at the moment they run and
// not when they are added.
void UIAnimSequence::Skip(bool withCallbacks) {
    muted_ = !withCallbacks;
    sequence_.Complete();
    muted_ = false;
}

// A timeline that does not exist yet is built and paused first, so that moving to a time does not
// also set it playing.
void UIAnimSequence::SetPosition(float time) {
    if (!sequence_.IsActive()) {
        Cache();
        Build();
        sequence_.Pause();
    }
    // While this is set, Quiet actions such as Show and Hide still run and keep the picture right
    // for the time, but Happening actions such as events and nested sequences do not.
    seeking_ = true;
    sequence_.Goto(time);
    seeking_ = false;
}

// Kills the timeline before restoring anything, so that it cannot write over the restored values.
// With the records cleared as well, the next start caches and builds from the state the targets
// have then.
void UIAnimSequence::Reset() {
    sequence_.Kill();
    sequence_ = {};
    for (UIAnimSequenceStep& step : Steps) {
        UIAnimSequenceStep::Cached& cached = step.StartState;
        if (engine::SceneObject* target = step.TargetObject.Get(); target && cached.taken) {
            engine::Transform& transform = target->GetTransform();
            transform.localPosition = cached.position;
            transform.localRotation = cached.rotation;
            transform.localScale = cached.scale;
            if (engine::CanvasGroup* group = cached.fadeGroup.Get()) group->alpha = cached.groupAlpha;
            for (const auto& [graphic, alpha] : cached.graphicAlphas) {
                if (graphic) SetAlpha(*graphic.Get(), alpha);
            }
        }
        cached = {};
    }
    isCached_ = false;
}

// Wraps an action so that it does nothing once this component is gone or while Skip has muted it.
// It still runs while SetPosition seeks.
std::function<void()> UIAnimSequence::Quiet(std::function<void()> action) {
    return [self = engine::Ref<UIAnimSequence>(this), action = std::move(action)] {
        if (self && !self->muted_) action();
    };
}

// Stricter than Quiet: seeking holds the action back too, so scrubbing through the timeline does
// not announce a start or an end.
std::function<void()> UIAnimSequence::Happening(std::function<void()> action) {
    return [self = engine::Ref<UIAnimSequence>(this), action = std::move(action)] {
        if (self && !self->muted_ && !self->seeking_) action();
    };
}

void UIAnimSequence::Build() {
    sequence_ = engine::Sequence::Create();
    // The timeline must outlive its end, because StartSeq restarts it as long as it is active.
    sequence_.SetAutoKill(false).SetLink(Owner());
    if (DisableOnComplete) {
        // Hangs on the completion event, which is raised through Happening, so a muted or seeking
        // jump to the end does not switch the owner off.
        disableOnComplete_ = Events.OnSequenceComplete.Add([this] { Owner().SetActive(false); });
    }
    // Records which properties of an object already have a starting value. It lives for one build,
    // so a rebuild begins with nothing claimed.
    std::map<const engine::SceneObject*, uint32_t> prepared;
    for (UIAnimSequenceStep& step : Steps) Prepare(prepared, step);
    for (UIAnimSequenceStep& step : Steps) {
        if (step.TargetObject || step.NeedsNoTarget()) AddTweens(step);
    }
    // The instantaneous actions go at the start of their group plus their delay. A group is an appended
    // step with the steps joined to it; the next group starts when the longest of them has ended.
    float groupStart = 0;
    float groupLength = 0;
    bool first = true;
    for (UIAnimSequenceStep& step : Steps) {
        if (!step.TargetObject && !step.NeedsNoTarget()) continue;
        if (step.Flow == FlowTypes::Append && !first) {
            groupStart += groupLength;
            groupLength = 0;
        }
        first = false;
        // Example: an appended step with delay 0.2 and duration 0.5 played once lasts 0.7, and a
        // joined one with no delay and duration 1 lasts 1. The group is 1 long, so an action
        // delayed by 0.3 in a following second group fires at 1.3.
        const float length =
            step.TakesTime() ? step.Delay + step.Duration * static_cast<float>(step.LoopCount()) : step.Delay;
        groupLength = std::max(groupLength, length);
        AddCallbacks(step, groupStart + step.Delay);
    }
    sequence_.SetLoops(Loops, LoopType).SetDelay(Delay).SetUnscaledTime(IsIndependentUpdate);
    sequence_.OnStart(Happening([this] { Events.OnSequenceStart.Raise(); }));
    sequence_.OnComplete(Happening([this] { Events.OnSequenceComplete.Raise(); }));
}

// The first step of the list that animates a property of an object sets where that property starts, each
// time the timeline starts.
void UIAnimSequence::Prepare(std::map<const engine::SceneObject*, uint32_t>& prepared,
                             UIAnimSequenceStep& step) {
    engine::SceneObject* target = step.TargetObject.Get();
    if (!target) return;
    // Succeeds once per object and property. It changes the flags, so the conditions below call it
    // last, after checking that the step concerns that property at all.
    const auto claim = [&prepared, target](Flag flag) {
        uint32_t& flags = prepared[target];
        if ((flags & static_cast<uint32_t>(flag)) != 0) return false;
        flags |= static_cast<uint32_t>(flag);
        return true;
    };
    const engine::Ref<engine::SceneObject> object(target);
    const UIAnimSequenceStep::Cached cached = step.StartState;
    const bool from = step.MotionType == MotionTypes::From;
    const auto setPosition = [this, object](engine::Vec3 position) {
        sequence_.PrependCallback([object, position] {
            if (object) object->GetTransform().localPosition = position;
        });
    };
    const SequenceTypes type = step.SequenceType;
    // The object starts in the opposite state to what its first such step will do: hidden before a
    // Show, visible before a Hide. If a Show is followed by a Hide, the Show decides.
    if ((Has(type, SequenceTypes::Show) || Has(type, SequenceTypes::Hide)) && claim(Flag::Active)) {
        const bool startActive = !Has(type, SequenceTypes::Show);
        sequence_.PrependCallback([object, startActive] {
            if (object) object->SetActive(startActive);
        });
    }
    if (Has(type, SequenceTypes::Fade) && from && claim(Flag::Alpha)) {
        const float alpha = step.Alpha;
        sequence_.PrependCallback([cached, alpha] { SetFadeAlpha(cached, alpha); });
    }
    // Fly and Move share the position flag, so just one of them sets the start. An object resting
    // at x 100 that flies in From the Left over 300 starts at x -200; without From it starts at
    // 100.
    if (Has(type, SequenceTypes::Fly) && claim(Flag::Position)) {
        setPosition(from ? cached.position + TravelDirection(step.FlyTarget) * step.TravelDistance
                         : cached.position);
    } else if (Has(type, SequenceTypes::Move) && claim(Flag::Position)) {
        setPosition(from ? cached.movePosition : cached.position);
    }
    if (Has(type, SequenceTypes::Scale) && claim(Flag::Scale)) {
        // From begins at the authored value and ends at rest; the other motion runs from rest to
        // the authored value. AddTweens uses the same two ends.
        const engine::Vec3 scale = from ? step.Scale : cached.scale;
        sequence_.PrependCallback([object, scale] {
            if (object) object->GetTransform().localScale = scale;
        });
    }
    if (Has(type, SequenceTypes::Rotate) && claim(Flag::Rotation)) {
        const float rotation = from ? step.Rotation : cached.rotation;
        sequence_.PrependCallback([object, rotation] {
            if (object) object->GetTransform().localRotation = rotation;
        });
    }
}

// A step can combine several kinds of motion. The first tween it yields follows the step's flow
// and the rest are joined to it, so a step with Fade and Fly does both at once.
void UIAnimSequence::AddTweens(UIAnimSequenceStep& step) {
    float pendingDelay = step.Delay;
    bool firstTween = true;
    // The step's delay goes to its first tween and is then zeroed, so the later ones are added
    // without it.
    const auto add = [&](engine::Tween tween, bool eased = true) {
        tween.SetDelay(pendingDelay);
        pendingDelay = 0;
        if (eased) tween.SetEase(step.Ease);
        if (step.Loop && step.LoopSettings.LoopCount > 1)
            tween.SetLoops(step.LoopSettings.LoopCount, step.LoopSettings.LoopType);
        // Tested on the first tween really added, not on a particular kind, since a kind can yield
        // none, such as a fade that found no graphics.
        if (firstTween && step.Flow == FlowTypes::Append) {
            sequence_.Append(tween);
        } else {
            sequence_.Join(tween);
        }
        firstTween = false;
    };
    const SequenceTypes type = step.SequenceType;
    const UIAnimSequenceStep::Cached& cached = step.StartState;
    const bool from = step.MotionType == MotionTypes::From;
    engine::SceneObject* target = step.TargetObject.Get();
    const engine::Ref<engine::SceneObject> object(target);
    // Takes both ends explicitly, so a replay covers the same path wherever the object was left.
    const auto moveBetween = [&](engine::Vec3 start, engine::Vec3 end) {
        add(engine::tween::FromTo(
            [object](engine::Vec3 position) {
                if (object) object->GetTransform().localPosition = position;
            },
            start, end, step.Duration));
    };
    if (target && Has(type, SequenceTypes::Fade)) {
        const float end = step.Alpha;
        if (engine::CanvasGroup* group = cached.fadeGroup.Get()) {
            const engine::Ref<engine::CanvasGroup> fading(group);
            add(engine::tween::FromTo(
                [fading](float alpha) {
                    if (fading) fading->alpha = alpha;
                },
                from ? end : group->alpha, from ? cached.groupAlpha : end, step.Duration));
        } else {
            // One tween per graphic, because their resting opacities differ. Fading From 0,
            // graphics resting at 0.5 and 1 rise together and arrive at 0.5 and 1.
            for (const auto& [graphic, start] : cached.graphicAlphas) {
                if (!graphic) continue;
                add(engine::tween::FromTo(
                    [fading = graphic](float alpha) {
                        if (fading) SetAlpha(*fading.Get(), alpha);
                    },
                    from ? end : start, from ? start : end, step.Duration));
            }
        }
    }
    if (target && Has(type, SequenceTypes::Fly)) {
        const engine::Vec3 away = cached.position + TravelDirection(step.FlyTarget) * step.TravelDistance;
        from ? moveBetween(away, cached.position) : moveBetween(cached.position, away);
    }
    if (target && Has(type, SequenceTypes::Move))
        from ? moveBetween(cached.movePosition, cached.position)
             : moveBetween(cached.position, cached.movePosition);
    if (target && Has(type, SequenceTypes::Scale)) {
        add(engine::tween::FromTo(
            [object](engine::Vec3 scale) {
                if (object) object->GetTransform().localScale = scale;
            },
            from ? step.Scale : cached.scale, from ? cached.scale : step.Scale, step.Duration));
    }
    if (target && Has(type, SequenceTypes::Rotate)) {
        add(engine::tween::FromTo(
            [object](float degrees) {
                if (object) object->GetTransform().localRotation = degrees;
            },
            from ? step.Rotation : cached.rotation, from ? cached.rotation : step.Rotation, step.Duration));
    }
    if (target && Has(type, SequenceTypes::Shake)) {
        engine::Transform& transform = target->GetTransform();
        // Shakes act in the plane of the screen, so depth gets no strength. Rotation below takes
        // the plain number, as it is a single angle.
        const engine::Vec3 strength{step.Strength, step.Strength, 0};
        const int vibrato = step.Vibrato;
        switch (step.ControlType) {
            case ControlTypes::Position:
                add(engine::tween::ShakePosition(transform, step.Duration, strength, vibrato,
                                                 step.Randomness));
                break;
            case ControlTypes::Scale:
                add(engine::tween::ShakeScale(transform, step.Duration, strength, vibrato, step.Randomness));
                break;
            case ControlTypes::Rotation:
                add(engine::tween::ShakeRotation(transform, step.Duration, step.Strength, vibrato,
                                                 step.Randomness));
                break;
        }
    }
    if (target && Has(type, SequenceTypes::Punch)) {
        engine::Transform& transform = target->GetTransform();
        switch (step.ControlType) {
            case ControlTypes::Position:
                add(engine::tween::PunchPosition(transform, step.Punch, step.Duration, step.Vibrato,
                                                 step.Elasticity));
                break;
            case ControlTypes::Scale:
                add(engine::tween::PunchScale(transform, step.Punch, step.Duration, step.Vibrato,
                                              step.Elasticity));
                break;
            case ControlTypes::Rotation:
                // Rotation is one angle here, so only the z part of the authored punch counts.
                add(engine::tween::PunchRotation(transform, step.Punch.z, step.Duration, step.Vibrato,
                                                 step.Elasticity));
                break;
        }
    }
    if (target && Has(type, SequenceTypes::Color)) {
        // Colours the first graphic found on the target or below it. The other end of the tween is
        // the colour it has while the timeline is being built, not a value from StartState.
        if (auto* graphic = target->GetComponentInChildren<engine::Graphic>(true)) {
            const engine::Ref<engine::Graphic> colored(graphic);
            add(engine::tween::FromTo(
                [colored](engine::Color color) {
                    if (colored) colored->color = color;
                },
                from ? step.Color : graphic->color, from ? graphic->color : step.Color, step.Duration));
        }
    }
    // Needs no target, and keeps the linear ease that Empty set.
    if (Has(type, SequenceTypes::Wait)) add(Empty(step.Duration), false);
}

// Places the step's instantaneous actions at a time that Build worked out, counted from the start
// of the timeline. Changes to the object's state go through Quiet; nested sequences and events go
// through Happening.
void UIAnimSequence::AddCallbacks(UIAnimSequenceStep& step, float at) {
    const SequenceTypes type = step.SequenceType;
    const engine::Ref<engine::SceneObject> object(step.TargetObject.Get());
    // Copied, so the reset actions carry their own values and do not depend on the step's record
    // staying filled.
    const UIAnimSequenceStep::Cached cached = step.StartState;
    const auto insert = [this, at](std::function<void()> action) {
        sequence_.InsertCallback(at, Quiet(std::move(action)));
    };
    const auto insertHappening = [this, at](std::function<void()> action) {
        sequence_.InsertCallback(at, Happening(std::move(action)));
    };
    if (object && Has(type, SequenceTypes::Show))
        insert([object] {
            if (object) object->SetActive(true);
        });
    if (object && Has(type, SequenceTypes::Hide))
        insert([object] {
            if (object) object->SetActive(false);
        });
    if (object && Has(type, SequenceTypes::ResetPosition))
        insert([object, cached] {
            if (object) object->GetTransform().localPosition = cached.position;
        });
    if (object && Has(type, SequenceTypes::ResetRotation))
        insert([object, cached] {
            if (object) object->GetTransform().localRotation = cached.rotation;
        });
    if (object && Has(type, SequenceTypes::ResetScale))
        insert([object, cached] {
            if (object) object->GetTransform().localScale = cached.scale;
        });
    // Starts the sequences on the target that carry this tag. They run on timelines of their own,
    // so their length does not delay the next group here.
    if (object && Has(type, SequenceTypes::Sequence))
        insertHappening([object, tag = step.SequenceTag] {
            if (object) PlaySequence(*object.Get(), tag);
        });
    // An event needs no target object, but an empty function is left out, since calling one would
    // throw.
    if (Has(type, SequenceTypes::Event) && step.Event) insertHappening(step.Event);
}
