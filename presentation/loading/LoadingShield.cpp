/*
 * Switches a transparent, full-size image on and off with the level animation events; the
 * component sits on the root, outside that image, so lowering the shield does not disable it and
 * end its subscriptions.
 */
#include "presentation/loading/LoadingShield.h"

#include "core/Events.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

LoadingShield& LoadingShield::Build(engine::Scene& scene, int sortingOrder) {
    engine::SceneObject& root = scene.CreateObject("LoadingShield");
    root.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    auto& shield = root.AddComponent<LoadingShield>();
    engine::SceneObject& blocker = root.CreateChild("Blocker");
    blocker.AddComponent<engine::RectTransform>().StretchToParent();
    // Alpha 0 hides the image, but it stays active, and that is what IsUp reports.
    blocker.AddComponent<engine::Image>().color = {0, 0, 0, 0};
    shield.blocker = &blocker;
    return shield;
}

bool LoadingShield::IsUp() const {
    return blocker && blocker->ActiveSelf();
}

void LoadingShield::OnEnable() {
    subscriptions_.push_back(Events::OnLevelAnimationStarted.Add([this] { Raise(true); }));
    subscriptions_.push_back(Events::OnLevelAnimationComplete.Add([this] { Raise(false); }));
}

void LoadingShield::OnDisable() {
    subscriptions_.clear();
}

void LoadingShield::Raise(bool up) {
    if (blocker) blocker->SetActive(up);
}
