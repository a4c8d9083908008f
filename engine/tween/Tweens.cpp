/*
 * Builds the ready-made tweens: each factory makes a core, registers it for ticking and returns a
 * handle to it. Tweens made from plain functions go straight through Start, while those on a
 * transform or fade group pass through StartOn, which first ties them to their object. The public
 * overloads mostly just fix the value type and leave the work to the templates above them.
 */
#include "engine/tween/Tweens.h"

#include <memory>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/tween/OscillationTweens.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::tween {
namespace {

using namespace tween_detail;

// Runs an action once when its time is up; as a tween it can be delayed, paused, linked and sequenced.
class CallTween final : public TweenCore {
public:
    CallTween(float seconds, std::function<void()> action) : seconds_(seconds), action_(std::move(action)) {
        ease = Ease::Linear;
    }
    // With a wait of 0, MoveTo passes progress 1 at the first move, so the action runs then.
    float LoopDuration() const override { return seconds_; }

protected:
    // Cleared here and in ApplyStart, so a tween that is rewound and played again runs its action
    // again.
    void Begin() override { called_ = false; }
    void Apply(float progress, int) override {
        if (progress < 1 || called_) return;
        // Set before the action runs, so an action that completes this very tween does not call
        // itself a second time.
        called_ = true;
        // An empty action is allowed and makes the tween a plain wait.
        if (action_) action_();
    }
    void ApplyStart() override { called_ = false; }

private:
    float seconds_;
    std::function<void()> action_;
    bool called_ = false;
};

// The registry gets its own shared pointer first and the handle takes the other; in the opposite
// order an emptied pointer would be registered.
Tween Start(std::shared_ptr<TweenCore> core) {
    Register(core);
    return Tween(std::move(core));
}

// Shortcut tweens die with the object they move and never touch it once it is gone.
template <class T>
Tween StartOn(std::shared_ptr<PropertyTween<T>> core, const Object& target) {
    // All of this is set before Start, so the tween is never in the registry without its link.
    // linkId is the address KillTweensOf compares, while link is what shows that the object is
    // gone. The linked flag is needed because a weak pointer that was never set also counts as
    // expired.
    core->SetGuard(target.Lifetime());
    core->linked = true;
    core->linkId = &target;
    core->link = target.Lifetime();
    return Start(std::move(core));
}

// T is deduced from the function types, so one body serves float, Vec2, Vec3 and Color.
template <class T>
Tween MakeTo(std::function<T()> getter, std::function<void(T)> setter, T end, float seconds) {
    return Start(std::make_shared<ToTween<T>>(std::move(getter), std::move(setter), end, seconds));
}

// The getter is null because SetFixedStart supplies the start value instead. It is set before the
// core is registered and so before the tween can begin.
template <class T>
Tween MakeFromTo(std::function<void(T)> setter, T start, T end, float seconds) {
    auto core = std::make_shared<ToTween<T>>(nullptr, std::move(setter), end, seconds);
    core->SetFixedStart(start);
    return Start(std::move(core));
}

// Reads and writes one field of a transform.
template <class T>
auto Getter(Transform& transform, T Transform::*field) {
    // Holds a reference to the transform, not a copy, so it reads the value at the time of the
    // call and may be called only while the transform exists.
    return [&transform, field] { return transform.*field; };
}
template <class T>
auto Setter(Transform& transform, T Transform::*field) {
    return [&transform, field](T value) { transform.*field = value; };
}

// The link goes to the transform's owner, not to the transform itself; KillTweensOf for a
// transform looks up the same owner, so the two must stay in step.
template <class T>
Tween TransformTo(Transform& transform, T Transform::*field, T end, float seconds) {
    // T is spelled out because the compiler cannot deduce it from a pointer to the derived
    // ToTween<T>.
    return StartOn<T>(
        std::make_shared<ToTween<T>>(Getter(transform, field), Setter(transform, field), end, seconds),
        transform.Owner());
}

// Links to the owner as TransformTo does. The push comes before the seconds here, in the same
// order as in the public punch functions.
template <class T>
Tween Punch(Transform& transform, T Transform::*field, T punch, float seconds, int vibrato,
            float elasticity) {
    return StartOn<T>(std::make_shared<PunchTween<T>>(Getter(transform, field), Setter(transform, field),
                                                      punch, seconds, vibrato, elasticity),
                      transform.Owner());
}

// Takes the strength before the seconds, the reverse of the public shake functions, which have to
// swap the two when they call it.
template <class T>
Tween Shake(Transform& transform, T Transform::*field, T strength, float seconds, int vibrato,
            float randomness, bool fadeOut) {
    return StartOn<T>(std::make_shared<ShakeTween<T>>(Getter(transform, field), Setter(transform, field),
                                                      strength, seconds, vibrato, randomness, fadeOut),
                      transform.Owner());
}

}  // namespace

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float seconds) {
    return MakeTo(std::move(getter), std::move(setter), end, seconds);
}
Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float seconds) {
    return MakeTo(std::move(getter), std::move(setter), end, seconds);
}
Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float seconds) {
    return MakeTo(std::move(getter), std::move(setter), end, seconds);
}
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float seconds) {
    return MakeTo(std::move(getter), std::move(setter), end, seconds);
}

Tween FromTo(std::function<void(float)> setter, float start, float end, float seconds) {
    return MakeFromTo(std::move(setter), start, end, seconds);
}
Tween FromTo(std::function<void(Vec2)> setter, Vec2 start, Vec2 end, float seconds) {
    return MakeFromTo(std::move(setter), start, end, seconds);
}
Tween FromTo(std::function<void(Vec3)> setter, Vec3 start, Vec3 end, float seconds) {
    return MakeFromTo(std::move(setter), start, end, seconds);
}
Tween FromTo(std::function<void(Color)> setter, Color start, Color end, float seconds) {
    return MakeFromTo(std::move(setter), start, end, seconds);
}

// The field chooses the value type, so the end must have exactly that type: Vec3 for position and
// scale, float for rotation.
Tween LocalMove(Transform& transform, Vec3 end, float seconds) {
    return TransformTo(transform, &Transform::localPosition, end, seconds);
}
Tween Scale(Transform& transform, Vec3 end, float seconds) {
    return TransformTo(transform, &Transform::localScale, end, seconds);
}
Tween Scale(Transform& transform, float uniformEnd, float seconds) {
    // A uniform end of 2 becomes {2, 2, 2}, so all three axes move to the same scale.
    return Scale(transform, Vec3{uniformEnd, uniformEnd, uniformEnd}, seconds);
}
Tween LocalRotate(Transform& transform, float endDegrees, float seconds) {
    return TransformTo(transform, &Transform::localRotation, endDegrees, seconds);
}

Tween Fade(CanvasGroup& group, float endAlpha, float seconds) {
    // The functions keep the group's address. The link is to the group itself, so KillTweensOf
    // finds this tween through the group and not through its scene object.
    auto* target = &group;
    return StartOn<float>(
        std::make_shared<ToTween<float>>([target] { return target->alpha; },
                                         [target](float alpha) { target->alpha = alpha; }, endAlpha, seconds),
        group);
}

Tween PunchPosition(Transform& transform, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(transform, &Transform::localPosition, punch, seconds, vibrato, elasticity);
}
Tween PunchScale(Transform& transform, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(transform, &Transform::localScale, punch, seconds, vibrato, elasticity);
}
Tween PunchRotation(Transform& transform, float punchDegrees, float seconds, int vibrato, float elasticity) {
    return Punch(transform, &Transform::localRotation, punchDegrees, seconds, vibrato, elasticity);
}

Tween ShakePosition(Transform& transform, float seconds, Vec3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    return Shake(transform, &Transform::localPosition, strength, seconds, vibrato, randomness, fadeOut);
}
Tween ShakeRotation(Transform& transform, float seconds, float strengthDegrees, int vibrato, float randomness,
                    bool fadeOut) {
    // Strength and seconds are both floats here, so passing them in the wrong order would still
    // compile.
    return Shake(transform, &Transform::localRotation, strengthDegrees, seconds, vibrato, randomness,
                 fadeOut);
}
Tween ShakeScale(Transform& transform, float seconds, Vec3 strength, int vibrato, float randomness,
                 bool fadeOut) {
    return Shake(transform, &Transform::localScale, strength, seconds, vibrato, randomness, fadeOut);
}

// Negative waits become 0, because TweenCore takes a negative play duration as endless: a wait of
// -2 would never reach its end, and the action would never be run by it.
Tween DelayedCall(float seconds, std::function<void()> action) {
    return Start(std::make_shared<CallTween>(std::max(seconds, 0.f), std::move(action)));
}

// Matches by owner, so it ends the move, scale, rotate, punch and shake tweens of the object
// together, not those of one field.
int KillTweensOf(const Transform& transform, bool complete) {
    return KillTweensOf(transform.Owner(), complete);
}

}  // namespace engine::tween
