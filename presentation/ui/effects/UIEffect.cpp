#include "presentation/ui/effects/UIEffect.h"

#include "core/Log.h"
#include "engine/SceneObject.h"
#include "presentation/ui/anim/UIAnimSequence.h"

void UIEffect::Awake() {
    sequence = Owner().GetComponent<UIAnimSequence>();
    if (!sequence) {
        Log::Wrn("[UIEffect] " + Owner().Name() + " has no animation; it hides at once");
        return;
    }
    completed_ = sequence->Events.OnSequenceComplete.Add([this] { Hide(); });
}

void UIEffect::Play() {
    if (!Owner().ActiveSelf()) {
        // Coming up starts the sequence.
        Owner().SetActive(true);
        if (!sequence) Owner().SetActive(false);
        return;
    }
    if (!sequence) return;
    // The play under way ends quietly, so that its completion does not hide the effect just replayed.
    sequence->Skip(false);
    sequence->StartSeq();
}

void UIEffect::Hide() {
    if (sequence) {
        engine::Sequence playing = sequence->Sequence();
        playing.Pause();
    }
    Owner().SetActive(false);
}
