#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/MonoBase.h"
#include "engine/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandler.h"
#include "presentation/ui/anim/UIAnimSequenceStep.h"

// An authored timeline of steps on interface objects (fades, fly-ins, moves, scales, shows and hides, waits,
// events …), built once on its first play and restarted after that, so that every play starts from the same
// state. Code starts it and listens to its completion. Animation and particle steps add nothing: the
// interface has no authored clips or particle systems.
class UIAnimSequence : public MonoBase, public engine::PointerHandler {
public:
    enum class ActivationStyles { OnStart = 0, OnActivate = 1, OnClick = 2, None = 3 };
    enum class PreparedFlags : uint32_t {
        None = 0,
        Position = 1,
        Rotation = 2,
        Scale = 4,
        Active = 8,
        Alpha = 16
    };
    struct SequenceEvents {
        engine::Signal<> OnSequenceStart;
        engine::Signal<> OnSequenceComplete;
    };

    ActivationStyles ActivationStyle = ActivationStyles::OnActivate;
    std::string SequenceTag;
    bool ActivateOnBegin = true;
    // When false, a start while the timeline plays is ignored; when true it completes the play and restarts.
    bool AllowPlaybackRetrigger = true;
    int Loops = 1;
    SequenceEvents Events;
    bool DisableOnComplete = false;
    engine::LoopType LoopType = engine::LoopType::Restart;
    float Delay = 0;
    // Plays in real time, whatever the game's time scale.
    bool IsIndependentUpdate = false;
    std::vector<UIAnimSequenceStep> Steps;

    const engine::Sequence& Sequence() const { return sequence_; }

    // Plays from the beginning, building the timeline on first use.
    engine::Sequence StartSeq();
    // Starts a play and waits, in a routine, until it has ended.
    engine::WaitWhile PlayYieldable();
    void OnTriggerSequence(const std::string& tag);
    static void OnTriggerSequence(const engine::SceneObject& object, const std::string& tag);
    // The sequences of the object with that tag, started.
    static std::vector<UIAnimSequence*> PlaySequence(const engine::SceneObject& object,
                                                     const std::string& tag);
    // Plays to the end at once without any callback, leaving the object shown or hidden.
    void PreloadSequence(bool deactivateAfter);
    // Sends the timeline `time` seconds into its play, with every target as the play leaves it there; a
    // playing sequence plays on from there. Events, triggered sequences and the start and completion
    // callbacks run only when played through, never on a seek. A sequence never played is built first,
    // paused.
    void SetPosition(float time);
    bool IsPlaying() const { return sequence_.IsPlaying(); }
    // Ends the play now; without callbacks no show, hide, event or completion runs on the way.
    void Skip(bool withCallbacks);
    // Forgets the timeline and puts every target back as it was cached.
    void Reset();
    void Cache();

    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Build();
    void Prepare(std::map<const engine::SceneObject*, uint32_t>& prepared, UIAnimSequenceStep& step);
    void AddTweens(UIAnimSequenceStep& step);
    void AddCallbacks(UIAnimSequenceStep& step, float at);
    // A callback of the timeline that sets a target's state: silent while the play is skipped without
    // callbacks.
    std::function<void()> Quiet(std::function<void()> action);
    // A callback that makes something happen: silent on a skip without callbacks and on a seek.
    std::function<void()> Happening(std::function<void()> action);

    engine::Sequence sequence_;
    engine::Subscription disableOnComplete_;
    bool isCached_ = false;
    bool starting_ = false;
    bool muted_ = false;
    bool seeking_ = false;
};
