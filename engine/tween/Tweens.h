#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Object;
class Transform;

// Making tweens. Every tween starts playing from the next frame (pause it to hold it) and reads its start
// value when it begins, after its delay. Tweens through a getter and setter are not watched: link them
// (SetLink) to whatever the functions touch. The transform and fade shortcuts link themselves to their
// scene object or fade group.
namespace tween {

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float seconds);
Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float seconds);
Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float seconds);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float seconds);

// From a fixed start value instead of the current one.
Tween FromTo(std::function<void(float)> setter, float start, float end, float seconds);
Tween FromTo(std::function<void(Vec2)> setter, Vec2 start, Vec2 end, float seconds);
Tween FromTo(std::function<void(Vec3)> setter, Vec3 start, Vec3 end, float seconds);
Tween FromTo(std::function<void(Color)> setter, Color start, Color end, float seconds);

Tween LocalMove(Transform& transform, Vec3 end, float seconds);
Tween Scale(Transform& transform, Vec3 end, float seconds);
Tween Scale(Transform& transform, float uniformEnd, float seconds);
// Degrees about the view axis, the way the transform stores its rotation.
Tween LocalRotate(Transform& transform, float endDegrees, float seconds);
Tween Fade(CanvasGroup& group, float endAlpha, float seconds);

// Punches push the value by `punch` and swing back and forth around the start, dying out by the end, where
// the value is exactly the start again. vibrato: how many swings; elasticity 0..1: how far a swing goes
// past the start, relative to the push.
Tween PunchPosition(Transform& transform, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform& transform, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform& transform, float punchDegrees, float seconds, int vibrato = 10,
                    float elasticity = 1);

// Shakes jump the value around the start by up to `strength` and end exactly at the start. vibrato: jumps
// per second; randomness 0..180: how far, in degrees, each jump's direction may turn from the opposite of
// the last one; fadeOut: the jumps shrink towards the end. Position and scale shake in the screen plane.
Tween ShakePosition(Transform& transform, float seconds, Vec3 strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeRotation(Transform& transform, float seconds, float strengthDegrees, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeScale(Transform& transform, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);

// Runs the action once after the given seconds of game time (a tween: it can be paused, killed, linked).
Tween DelayedCall(float seconds, std::function<void()> action);

// Kills every tween (not inside a sequence) linked to the object or, for a transform, to its scene object.
// Returns how many were killed.
int KillTweensOf(const Object& target, bool complete = false);
int KillTweensOf(const Transform& transform, bool complete = false);
// Tweens that have not been killed yet, sequences counted once with their content.
int ActiveTweenCount();

}  // namespace tween
}  // namespace engine
