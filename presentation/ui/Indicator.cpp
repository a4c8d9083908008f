#include "presentation/ui/Indicator.h"

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "presentation/ui/Accessibility.h"

void Indicator::TryShow() {
    if (!objContent) return;
    objContent->SetActive(ShouldShow());
    if (auto* dot = objContent->GetComponent<engine::Image>()) dot->color = accessibility::Badge();
    if (engine::SceneObject* mark = objContent->FindChild("Mark"))
        mark->SetActive(accessibility::ColourSafe());
}

void Indicator::OnEnable() {
    // Without a display the dot shows nothing: it neither listens nor asks its condition.
    if (!engine::Application::HasDisplay()) return;
    Subscribe(subscriptions_);
    subscriptions_.push_back(accessibility::OnChanged().Add([this] { TryShow(); }));
    TryShow();
}

void Indicator::OnDisable() {
    subscriptions_.clear();
}

void FunctionIndicator::Subscribe(std::vector<engine::Subscription>& subscriptions) {
    for (const auto& listen : events) subscriptions.push_back(listen([this] { TryShow(); }));
}
