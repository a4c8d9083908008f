/*
 * Shows a message in the one InfoBox, or does nothing when there is none.
 */
#include "presentation/minigames/InfoBox.h"

#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

void InfoBox::Show(const std::string& message) {
    if (InfoBox* box = Instance()) box->ShowMessage(message);
}

void InfoBox::ShowMessage(const std::string& message) {
    Log::Msg("[InfoBox] " + message);
    if (!panel || !text) return;
    text->text = message;
    panel->SetActive(true);
    // Otherwise the previous message's timer would hide this one early.
    hide_.Kill();
    hide_ = engine::tween::DelayedCall(kShownSeconds, [shown = panel] {
        if (shown) shown->SetActive(false);
    });
    hide_.SetLink(*panel);
}
