/*
 * Turns authored tween descriptions into engine tweens and plays them as one timeline whenever the
 * component is enabled. JuiceTween::Create makes one tween, JuicySequence::Play strings them
 * together on the first play and rewinds the same timeline on later ones, and TheJuicer passes its
 * callbacks down before playing. Changes to the authored list therefore do not show while the
 * built timeline is still active.
 */
#include "presentation/ui/anim/TheJuicer.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "presentation/effects/EffectRandom.h"

namespace {

float Jitter(float offset) {
    return static_cast<float>(effect_random::Range(double{-offset}, double{offset}));
}

// The opacity the fade works on: the fade group's, else the image's, else the sprite's.
float OpacityOf(const engine::SceneObject& target) {
    if (const auto* group = target.GetComponent<engine::CanvasGroup>()) return group->alpha;
    if (const auto* image = target.GetComponent<engine::Image>()) return image->color.a;
    if (const auto* sprite = target.GetComponent<engine::Sprite>()) return sprite->tint.a;
    return 1;
}

// Writes to each of the three components that is present, whereas OpacityOf reads just the first
// it finds.
void SetOpacity(engine::SceneObject& target, float alpha) {
    if (auto* group = target.GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
    if (auto* image = target.GetComponent<engine::Image>()) image->color.a = alpha;
    if (auto* sprite = target.GetComponent<engine::Sprite>()) sprite->tint.a = alpha;
}

}  // namespace

engine::Tween JuiceTween::Create() const {
    engine::SceneObject* object = target.Get();
    if (!object) return {};
    engine::Transform& transform = object->GetTransform();
    // The callbacks below hold this reference and test it, since the target may be destroyed
    // before they run.
    const engine::Ref<engine::SceneObject> held(object);
    engine::Tween tween;
    switch (tweenType) {
        case TweenType::Scale:
            // The tween is given only an end, so an authored start has to be put on the transform
            // first.
            if (!fromCurrentValue) transform.localScale = vector3StartValue;
            tween = engine::tween::Scale(transform, vector3EndValue, duration);
            break;
        case TweenType::Rotation:
            if (!fromCurrentValue) transform.localRotation = vector3StartValue.z;
            tween = engine::tween::LocalRotate(transform, vector3EndValue.z, duration);
            break;
        case TweenType::Move: {
            if (!fromCurrentValue) transform.localPosition = vector3StartValue;
            engine::Vec3 end = vector3EndValue;
            // The offset is drawn once, when the tween is made, so replays of a built timeline end
            // at the same spot.
            if (randomEndValue)
                end = end +
                      engine::Vec3{Jitter(randomOffset.x), Jitter(randomOffset.y), Jitter(randomOffset.z)};
            tween = engine::tween::LocalMove(transform, end, duration);
            break;
        }
        case TweenType::Fade:
            tween = engine::tween::FromTo(
                [held](float alpha) {
                    if (held) SetOpacity(*held.Get(), alpha);
                },
                fromCurrentValue ? OpacityOf(*object) : floatStartValue, floatEndValue, duration);
            break;
        case TweenType::Activate:
            // A call with no delay takes no time, yet it can be appended or joined like the other
            // tweens.
            tween = engine::tween::DelayedCall(0, [held, active = boolValue] {
                if (held) held->SetActive(active);
            });
            break;
    }
    tween.SetEase(ease);
    if (loop) tween.SetLoops(loopCount, loopType);
    return tween;
}

void JuicySequence::Play() {
    if (!current.IsActive()) {
        current = engine::Sequence::Create();
        // Keeps the timeline active after it ends, so the next play skips the building and just
        // rewinds.
        current.SetAutoKill(false);
        for (const JuiceTween& juice : tweens) {
            engine::Tween tween = juice.Create();
            // A tween whose target is gone comes back empty and is left out.
            if (!tween.IsActive()) continue;
            juice.tweenMode == JuiceTween::TweenMode::Append ? current.Append(tween) : current.Join(tween);
        }
    }
    if (OnStart) OnStart();
    // Set again on each play, so an OnEnd replaced since the last one takes effect without
    // rebuilding.
    current.OnComplete([end = OnEnd] {
        if (end) end();
    });
    current.Rewind();
    current.Play();
}

// Overwrites the callbacks of the sequence, so set them on this component and not on the sequence.
void TheJuicer::Play() {
    sequence.OnStart = OnStart;
    sequence.OnEnd = OnEnd;
    sequence.Play();
}

void TheJuicer::OnEnable() {
    Play();
}
