#include "presentation/island/UISwipeCombo.h"

#include <algorithm>
#include <cstdio>

#include "core/App.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/config/ConfigManager.h"
#include "economy/modifiers/ModManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "presentation/island/SwipeComboConfig.h"
#include "presentation/ui/effects/UISparkBurst.h"
#include "presentation/windows/WindowID.h"
#include "presentation/windows/WindowManager.h"

namespace {

// Each collection that feeds a running combo throws a few sparks off its label.
constexpr int kComboSparks = 8;
constexpr float kComboSparkReach = 110;

}  // namespace

void UISwipeCombo::Awake() {
    if (!config && App::Configs) config = App::Configs->Get<SwipeComboConfig>();
    claimed_ = Events::OnGeneratorClaimed.Add([this](uint64_t) { OnGeneratorClaimed(); });
    if (parent) parent->GetTransform().localScale = {0, 0, 1};
}

void UISwipeCombo::OnDestroy() {
    GM::SwipeMultiplier = 1;
}

const SwipeComboConfig& UISwipeCombo::Tuning() const {
    static const SwipeComboConfig defaults;
    return config ? *config : defaults;
}

void UISwipeCombo::OnGeneratorClaimed() {
    const SwipeComboConfig& tuning = Tuning();
    const double now = engine::Time::GameTime();
    const double sinceLast = now - lastSwipeTime;
    lastSwipeTime = now;
    if (active && txtLabel) {
        engine::Transform& label = txtLabel->GetTransform();
        engine::tween::KillTweensOf(label, true);
        engine::tween::PunchScale(label, {0.2f, 0.2f, 0}, 0.1f, 10, 1);
        engine::tween::PunchRotation(label, 0.5f, 0.25f, 10, 1);
        UISparkBurst::Play(txtLabel->Owner(), kComboSparks, kComboSparkReach);
    }
    if (!active) {
        const bool upgrading = App::Windows && App::Windows->IsOpened(WindowID::Upgrades);
        if (upgrading || sinceLast >= tuning.activationThreshold) return;
        active = true;
        value = 1;
        if (parent) {
            parent->SetActive(true);
            engine::tween::KillTweensOf(parent->GetTransform());
            engine::tween::Scale(parent->GetTransform(), 1, 0.3f).SetEase(engine::Ease::OutBack);
        }
    }
    value += tuning.gain;
    value = std::min(
        value, static_cast<float>(ModManager::Apply(tuning.maxMultiplier, ModType::SwipeComboMultiplier)));
}

void UISwipeCombo::Update() {
    if (!active) return;
    const SwipeComboConfig& tuning = Tuning();
    value = std::max(value, 1.f);
    if (txtLabel) {
        char label[32];
        std::snprintf(label, sizeof label, "x%.2f", value);
        txtLabel->text = label;
    }
    GM::SwipeMultiplier = value;
    if (value <= 1) {
        Deactivate();
        return;
    }
    if (engine::Time::GameTime() - lastSwipeTime > tuning.deactivationThreshold)
        value -= engine::Time::DeltaTime() * tuning.decreaseSpeed;
}

void UISwipeCombo::Deactivate() {
    active = false;
    if (parent) {
        engine::tween::KillTweensOf(parent->GetTransform());
        engine::tween::Scale(parent->GetTransform(), 0, 0.5f).SetEase(engine::Ease::InBack);
    }
}
