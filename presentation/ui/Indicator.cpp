#include "presentation/ui/Indicator.h"

void Indicator::TryShow() {
    if (objContent) objContent->SetActive(ShouldShow());
}

void Indicator::OnEnable() {
    Subscribe(subscriptions_);
    TryShow();
}

void Indicator::OnDisable() {
    subscriptions_.clear();
}

void FunctionIndicator::Subscribe(std::vector<engine::Subscription>& subscriptions) {
    for (const auto& listen : events) subscriptions.push_back(listen([this] { TryShow(); }));
}
