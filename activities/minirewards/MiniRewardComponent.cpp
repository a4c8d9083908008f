/*
 * Lists a treasure spot with the manager while it is enabled and switches its content on and off
 * when the manager asks.
 */
#include "activities/minirewards/MiniRewardComponent.h"

#include "activities/minirewards/MiniRewardsManager.h"

void MiniRewardComponent::Show() {
    if (engine::SceneObject* shown = content.Get()) shown->SetActive(true);
}

void MiniRewardComponent::Hide() {
    if (engine::SceneObject* shown = content.Get()) shown->SetActive(false);
}

void MiniRewardComponent::Awake() {
    Hide();
}

void MiniRewardComponent::OnEnable() {
    if (MiniRewardsManager* manager = MiniRewardsManager::Instance()) manager->Add(*this);
}

void MiniRewardComponent::OnDisable() {
    // Asked before Instance, so that the manager isn't touched during shutdown.
    if (MiniRewardsManager::IsShuttingDown()) return;
    if (MiniRewardsManager* manager = MiniRewardsManager::Instance()) manager->Remove(*this);
}
