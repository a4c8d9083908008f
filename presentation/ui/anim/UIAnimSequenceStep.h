#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class SceneObject;
}  // namespace engine

// What a step animates; one step may combine several.
enum class SequenceTypes : uint32_t {
    None = 0,
    Fade = 1,
    Fly = 2,
    Move = 4,
    Scale = 8,
    Rotate = 16,
    Show = 32,
    Hide = 64,
    Animation = 128,
    Sequence = 256,
    Particle = 512,
    Wait = 1024,
    Event = 2048,
    Shake = 4096,
    Punch = 8192,
    ResetPosition = 16384,
    ResetRotation = 32768,
    ResetScale = 65536,
    Color = 131072,
};

constexpr SequenceTypes operator|(SequenceTypes a, SequenceTypes b) {
    return static_cast<SequenceTypes>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool Has(SequenceTypes set, SequenceTypes flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}
// The kinds that take the step's Duration; the others are instantaneous.
inline constexpr SequenceTypes kTimedSequenceTypes =
    SequenceTypes::Fade | SequenceTypes::Fly | SequenceTypes::Move | SequenceTypes::Scale |
    SequenceTypes::Rotate | SequenceTypes::Animation | SequenceTypes::Wait | SequenceTypes::Shake |
    SequenceTypes::Punch | SequenceTypes::Color;
static_assert(static_cast<uint32_t>(kTimedSequenceTypes) == 144543);

enum class FlowTypes { Append = 0, Join = 1 };
enum class MotionTypes { From = 0, To = 1 };
enum class FlyDirections { Left = 0, Right = 1, Top = 2, Bottom = 3 };
enum class ControlTypes { Position = 0, Scale = 1, Rotation = 2 };

struct LoopSetting {
    int LoopCount = 1;
    engine::LoopType LoopType = engine::LoopType::Restart;
};

// One authored step of an interface animation: what it does to its target, when, for how long and how.
struct UIAnimSequenceStep {
    SequenceTypes SequenceType = SequenceTypes::None;
    engine::Ref<engine::SceneObject> TargetObject;
    FlowTypes Flow = FlowTypes::Append;
    // The tag of the sequences a Sequence step triggers on its target.
    std::string SequenceTag;
    float Strength = 1;
    int Vibrato = 10;
    float Elasticity = 1;
    float Randomness = 90;
    float TravelDistance = 2000;
    bool IncludeChildren = true;
    float Duration = 1;
    engine::Ease Ease = engine::Ease::InOutQuad;
    MotionTypes MotionType = MotionTypes::To;
    FlyDirections FlyTarget = FlyDirections::Left;
    engine::Ref<engine::SceneObject> MoveTarget;
    float Alpha = 0;
    // Degrees about the view axis.
    float Rotation = 0;
    engine::Vec3 Scale{1, 1, 1};
    ControlTypes ControlType = ControlTypes::Position;
    engine::Vec3 Punch;
    engine::Color Color;
    float Delay = 0;
    std::function<void()> Event;
    bool Loop = false;
    LoopSetting LoopSettings;

    // The start state, taken once before the first play.
    struct Cached {
        bool taken = false;
        engine::Vec3 position;
        float rotation = 0;
        engine::Vec3 scale{1, 1, 1};
        engine::Vec3 movePosition;
        engine::Ref<engine::CanvasGroup> fadeGroup;
        float groupAlpha = 1;
        std::vector<std::pair<engine::Ref<engine::Graphic>, float>> graphicAlphas;
    } StartState;

    // How often its tweens play: LoopCount when Loop is set, else once.
    int LoopCount() const { return Loop ? std::max(1, LoopSettings.LoopCount) : 1; }
    bool TakesTime() const { return Has(SequenceType, kTimedSequenceTypes); }
    // Only waits and events: such a step counts without a target.
    bool NeedsNoTarget() const {
        return (static_cast<uint32_t>(SequenceType) &
                ~static_cast<uint32_t>(SequenceTypes::Wait | SequenceTypes::Event)) == 0;
    }
};
