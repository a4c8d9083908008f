#include "presentation/mainscreen/OfflineStorageIndicator.h"

#include "core/App.h"
#include "core/Events.h"
#include "core/Player.h"
#include "economy/offline/OfflineStorageBadgeState.h"

bool OfflineStorageIndicator::ShouldShow() const {
    // Asked afresh each time: the player record may arrive, or be replaced, after the screen is built.
    if (!App::Player) return false;
    OfflineStorageBadgeState badge(App::Player->offlineIncome);
    badge.Refresh();
    return badge.iconShown;
}

void OfflineStorageIndicator::Subscribe(std::vector<engine::Subscription>& subscriptions) {
    subscriptions.push_back(Events::OnOfflineIncomeChanged.Add([this] { TryShow(); }));
    subscriptions.push_back(Events::OnEverySecond.Add([this] { TryShow(); }));
}
