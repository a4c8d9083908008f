/*
 * Runs the combo from two sides: each claimed-building event can start it or raise its value, and
 * Update publishes the value to GM::SwipeMultiplier every frame and lets it decay after a pause. A
 * collection is therefore paid with the multiplier published before it, not with the one it earns.
 */
#include "economy/combo/SwipeCombo.h"

#include <algorithm>

#include "core/App.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/config/ConfigManager.h"
#include "economy/combo/SwipeComboConfig.h"
#include "economy/modifiers/ModManager.h"
#include "engine/Time.h"

void SwipeCombo::Awake() {
    if (!config && App::Configs) config = App::Configs->Get<SwipeComboConfig>();
    claimed_ = Events::OnGeneratorClaimed.Add([this](uint64_t) { OnGeneratorClaimed(); });
}

void SwipeCombo::OnDestroy() {
    // The multiplier is global, so a combo cut off here would otherwise go on scaling collections.
    GM::SwipeMultiplier = 1;
}

const SwipeComboConfig& SwipeCombo::Tuning() const {
    static const SwipeComboConfig defaults;
    return config ? *config : defaults;
}

void SwipeCombo::OnGeneratorClaimed() {
    const SwipeComboConfig& tuning = Tuning();
    const double now = engine::Time::GameTime();
    const double sinceLast = now - lastSwipeTime;
    // Stored even when no combo starts, so this collection can be the first of the next pair.
    lastSwipeTime = now;
    if (active) OnCollectedDuringCombo();
    if (!active) {
        const bool upgrading = App::Windows && App::Windows->IsOpened(WindowID::Upgrades);
        if (upgrading || sinceLast >= tuning.activationThreshold) return;
        active = true;
        value = 1;
        OnComboStarted();
    }
    // The starting collection counts too: with the default tuning it gives 1.01.
    value += tuning.gain;
    value = std::min(
        value, static_cast<float>(ModManager::Apply(tuning.maxMultiplier, ModType::SwipeComboMultiplier)));
}

void SwipeCombo::Update() {
    if (!active) return;
    const SwipeComboConfig& tuning = Tuning();
    value = std::max(value, 1.f);
    OnValueApplied(value);
    // Published before the end check, so the frame that ends the combo leaves exactly 1 behind.
    GM::SwipeMultiplier = value;
    if (value <= 1) {
        active = false;
        OnComboEnded();
        return;
    }
    if (engine::Time::GameTime() - lastSwipeTime > tuning.deactivationThreshold)
        value -= engine::Time::DeltaTime() * tuning.decreaseSpeed;
}
