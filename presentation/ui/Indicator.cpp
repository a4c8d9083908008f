#include "presentation/ui/Indicator.h"

#include "engine/Application.h"

void Indicator::TryShow() {
    if (objContent) objContent->SetActive(ShouldShow());
}

void Indicator::OnEnable() {
    // Without a display the dot shows nothing: it neither listens nor asks its condition.
    if (!engine::Application::HasDisplay()) return;
    Subscribe(subscriptions_);
    TryShow();
}

void Indicator::OnDisable() {
    subscriptions_.clear();
}

void FunctionIndicator::Subscribe(std::vector<engine::Subscription>& subscriptions) {
    for (const auto& listen : events) subscriptions.push_back(listen([this] { TryShow(); }));
}
