#include "presentation/mainscreen/OfflineStorageIndicator.h"

#include "core/App.h"
#include "core/Events.h"
#include "core/Player.h"

void OfflineStorageIndicator::OnEnable() {
    // The badge follows the storage first, so the dot reads its new state on the same change.
    if (App::Player) badge_.emplace(App::Player->offlineIncome).Show();
    Indicator::OnEnable();
}

void OfflineStorageIndicator::OnDisable() {
    Indicator::OnDisable();
    badge_.reset();
}

bool OfflineStorageIndicator::ShouldShow() const {
    return badge_ && badge_->iconShown;
}

void OfflineStorageIndicator::Subscribe(std::vector<engine::Subscription>& subscriptions) {
    subscriptions.push_back(Events::OnOfflineIncomeChanged.Add([this] { TryShow(); }));
    subscriptions.push_back(Events::OnEverySecond.Add([this] {
        if (badge_) badge_->Refresh();
        TryShow();
    }));
}
