/*
 * Shows one notice at a time, from direct Show() calls and from toasts alike; both end in
 * ShowMessage(). Without a box in the scene, Show() drops the text.
 */
#include "presentation/ui/InfoBox.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "services/notifications/Toast.h"

void InfoBox::Show(std::string_view text) {
    if (InfoBox* box = Instance()) box->ShowMessage(text);
}

void InfoBox::OnEnable() {
    toast_ = Toast::OnShown.Add([this](const std::string& text) { ShowMessage(text); });
}

void InfoBox::OnDisable() {
    toast_ = {};
}

void InfoBox::ShowMessage(std::string_view text) {
    if (txtInfo) txtInfo->text = std::string(text);
    if (!content || !canvas) return;
    // A newer notice stops the older one's tweens; otherwise the pending fade-out would hide the
    // new text too early.
    engine::tween::KillTweensOf(content->GetTransform());
    engine::tween::KillTweensOf(*canvas);
    content->GetTransform().localScale = {0, 0, 1};
    engine::tween::Scale(content->GetTransform(), 1, 0.25f).SetEase(engine::Ease::OutBack);
    engine::tween::Fade(*canvas, 1, 0.25f);
    // Stays for a second once it has faded in.
    engine::tween::Fade(*canvas, 0, 0.5f).SetDelay(1.25f);
}
