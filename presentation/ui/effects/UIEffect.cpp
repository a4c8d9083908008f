#include "presentation/ui/effects/UIEffect.h"

#include "core/Log.h"

void UIEffect::Play() {
    if (Owner().ActiveSelf()) {
        StartSequence();
        return;
    }
    Owner().SetActive(true);
}

void UIEffect::Hide() {
    playing_.Pause();
    Owner().SetActive(false);
}

void UIEffect::OnEnable() {
    StartSequence();
}

void UIEffect::OnDisable() {
    playing_.Kill();
}

void UIEffect::StartSequence() {
    playing_.Kill();
    if (!sequence) {
        Log::Wrn("[UIEffect] " + Owner().Name() + " has no animation; it hides at once");
        Owner().SetActive(false);
        return;
    }
    playing_ = sequence(*this);
    playing_.SetLink(Owner()).OnComplete([this] { Hide(); });
}
