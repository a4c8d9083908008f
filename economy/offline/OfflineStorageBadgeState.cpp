/*
 * Keeps the badge flag in step with the offline income record, recomputing it on Show and on every
 * change event until Hide drops the subscription.
 */
#include "economy/offline/OfflineStorageBadgeState.h"

#include "core/Events.h"
#include "economy/offline/OfflineIncome.h"

OfflineStorageBadgeState::OfflineStorageBadgeState(OfflineIncome& record) : record_(record) {}

void OfflineStorageBadgeState::Show() {
    onChanged_ = Events::OnOfflineIncomeChanged.Add([this] { Refresh(); });
    Refresh();
}

void OfflineStorageBadgeState::Hide() {
    onChanged_.Reset();
}

void OfflineStorageBadgeState::Refresh() {
    // At the last stage the first test already decides, so the wait is not asked for.
    iconShown = !record_.IsOnMaxLevel() && record_.TimeleftTillNextPay() <= 0;
}
