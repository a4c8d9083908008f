/*
 * Answers the callbacks of the combo rule in SwipeCombo with tweens on the panel and its label,
 * each callback first checking that the object it works on is set.
 */
#include "presentation/island/UISwipeCombo.h"

#include <cstdio>

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "presentation/ui/effects/UISparkBurst.h"

namespace {

// Each collection that feeds a running combo throws a few sparks off its label.
constexpr int kComboSparks = 8;
constexpr float kComboSparkReach = 110;

}  // namespace

void UISwipeCombo::Awake() {
    SwipeCombo::Awake();
    // Zero width and height is the size OnComboStarted grows the panel from.
    if (parent) parent->GetTransform().localScale = {0, 0, 1};
}

void UISwipeCombo::OnCollectedDuringCombo() {
    if (!txtLabel || !engine::Application::HasDisplay()) return;
    engine::Transform& label = txtLabel->GetTransform();
    // Collections can follow each other faster than a punch lasts; ending the old one first keeps
    // two from working on the label together.
    engine::tween::KillTweensOf(label, true);
    engine::tween::PunchScale(label, {0.2f, 0.2f, 0}, 0.1f, 10, 1);
    engine::tween::PunchRotation(label, 0.5f, 0.25f, 10, 1);
    UISparkBurst::Play(txtLabel->Owner(), kComboSparks, kComboSparkReach);
}

void UISwipeCombo::OnComboStarted() {
    if (!parent) return;
    parent->SetActive(true);
    if (!engine::Application::HasDisplay()) return;
    // The last combo's half-second shrink may still be running and would pull the same scale back
    // to 0.
    engine::tween::KillTweensOf(parent->GetTransform());
    engine::tween::Scale(parent->GetTransform(), 1, 0.3f).SetEase(engine::Ease::OutBack);
}

void UISwipeCombo::OnValueApplied(float shown) {
    // Compares the raw value, not the text: 1.051 after 1.05 is written again, though both read
    // "x1.05".
    if (!txtLabel || shown == labelValue_ || !engine::Application::HasDisplay()) return;
    labelValue_ = shown;
    char label[32];
    std::snprintf(label, sizeof label, "x%.2f", shown);
    txtLabel->text = label;
}

void UISwipeCombo::OnComboEnded() {
    if (!parent || !engine::Application::HasDisplay()) return;
    engine::tween::KillTweensOf(parent->GetTransform());
    engine::tween::Scale(parent->GetTransform(), 0, 0.5f).SetEase(engine::Ease::InBack);
}
