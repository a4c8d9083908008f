/*
 * Guards the lifecycle hooks with flags, so repeated requests don't repeat a hook. OnDisable runs
 * only after a matching OnEnable, OnDestroy only after Awake, and LateUpdate only once the first
 * update has begun.
 */
#include "engine/Component.h"

#include "engine/Scene.h"

namespace engine {

namespace {

uint64_t unusedHooksFound = 0;

}  // namespace

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Marked even when no hook follows, since the engine's lists hold only enabled components.
    SceneManager::MarkStructureChanged();
    if (!awoken_ || !owner_->ActiveInHierarchy()) return;
    if (enabled) {
        RunEnable();
    } else {
        RunDisable();
    }
}

void Component::RunAwake() {
    if (awoken_) return;
    // Set before the hook, so a call that leads back here doesn't run Awake twice.
    awoken_ = true;
    Awake();
}

void Component::RunEnable() {
    if (enabledNotified_ || !enabled_) return;
    enabledNotified_ = true;
    OnEnable();
}

void Component::RunDisable() {
    if (!enabledNotified_) return;
    enabledNotified_ = false;
    OnDisable();
}

void Component::RunDestroy() {
    RunDisable();
    if (awoken_) OnDestroy();
}

void Component::Update() {
    updateUnused_ = true;
    ++unusedHooksFound;
}

void Component::LateUpdate() {
    lateUpdateUnused_ = true;
    ++unusedHooksFound;
}

uint64_t Component::UnusedHooksFound() {
    return unusedHooksFound;
}

void Component::RunUpdate() {
    if (!started_) {
        started_ = true;
        Start();
        // Start may have disabled the component; Update then waits, and Start isn't repeated.
        if (!IsActiveAndEnabled()) return;
    }
    Update();
}

void Component::RunLateUpdate() {
    if (started_) LateUpdate();
}

}  // namespace engine
