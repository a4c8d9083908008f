/*
 * Covers the screen with drifting clouds and uncovers it again, showing an island's name in
 * between. A single number, the coverage, places all clouds: 0 is away, 1 is covering. PlayIn
 * raises it from its present value, while PlayOut starts from fully closed and lowers it to 0. The
 * container is active only from the start of a play until the clouds have parted.
 */
#include "presentation/world/UICloudCoveragePanel.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

struct CloudPlace {
    const char* art;
    engine::Vec2 covering;  // canvas units from the screen's centre, y up
    engine::Vec2 size;
};

// Enough overlapping clouds to hide a portrait screen of any shape; each drifts out the way it is nearest.
constexpr CloudPlace kClouds[] = {
    {"world/cloud_1", {-380, 700}, {900, 560}},   {"world/cloud_2", {380, 760}, {960, 600}},
    {"world/cloud_3", {-420, 230}, {980, 620}},   {"world/cloud_1", {420, 280}, {940, 600}},
    {"world/cloud_2", {-380, -240}, {1000, 620}}, {"world/cloud_3", {400, -200}, {960, 600}},
    {"world/cloud_1", {-400, -700}, {980, 620}},  {"world/cloud_2", {380, -760}, {960, 620}},
    {"world/cloud_3", {0, 0}, {1100, 700}},       {"world/cloud_1", {0, 1050}, {1200, 600}},
    {"world/cloud_2", {0, -1080}, {1200, 600}},
};
// In canvas units, like the covering positions it is added to.
constexpr float kDriftDistance = 1500;
constexpr engine::Color kNameInk = engine::Color::FromRgb(0x3d6b8c);

// Clouds left or right of the centre leave sideways, with their height stretched by 0.3 of itself:
// {-380, 700} goes to {-1880, 910}. Those at x 0 leave straight up or down: {0, -1080} goes to {0,
// -2580}. The one at {0, 0} counts as upper and goes to {0, 1500}.
engine::Vec2 AwayFrom(engine::Vec2 covering) {
    const float side = covering.x < 0 ? -1.f : covering.x > 0 ? 1.f : 0.f;
    const float upOrDown = covering.y < 0 ? -1.f : 1.f;
    return covering +
           engine::Vec2{side * kDriftDistance, side == 0 ? upOrDown * kDriftDistance : covering.y * 0.3f};
}

}  // namespace

UICloudCoveragePanel& UICloudCoveragePanel::Create(engine::SceneObject& parent) {
    engine::SceneObject& root = parent.CreateChild("Cloud Coverage");
    root.AddComponent<engine::RectTransform>().StretchToParent();
    auto& panel = root.AddComponent<UICloudCoveragePanel>();
    engine::SceneObject& container = root.CreateChild("Clouds");
    container.AddComponent<engine::RectTransform>().StretchToParent();
    for (const CloudPlace& place : kClouds) {
        engine::SceneObject& cloud = container.CreateChild(place.art);
        auto& rect = cloud.AddComponent<engine::RectTransform>();
        rect.sizeDelta = place.size;
        auto& image = cloud.AddComponent<engine::Image>();
        image.sprite = place.art;
        // Clouds catch no taps, so blocking input during a transition is up to the caller.
        image.raycastTarget = false;
        // Both end positions are stored once here; SetCoverage only blends between them.
        panel.clouds_.push_back({&cloud, place.covering, AwayFrom(place.covering)});
    }
    // Created after the clouds in the same container, so the name is drawn over them.
    engine::SceneObject& name = container.CreateChild("Island Name");
    auto& nameRect = name.AddComponent<engine::RectTransform>();
    nameRect.sizeDelta = {900, 140};
    panel.nameGroup = &name.AddComponent<engine::CanvasGroup>();
    auto& text = name.AddComponent<engine::Text>();
    text.fontSize = 84;
    text.alignment = engine::TextAlign::Center;
    text.color = kNameInk;
    text.richText = true;
    panel.txtIslandName = &text;
    panel.container = &container;
    // Puts the clouds at their away positions before anything is shown, so that the first PlayIn
    // brings them in from outside.
    panel.SetCoverage(0);
    container.SetActive(false);
    return panel;
}

// Values outside 0 to 1 are clamped, so no cloud overshoots either end. At 0.5 the cloud between
// {-1880, 910} and {-380, 700} stands at {-1130, 805}.
void UICloudCoveragePanel::SetCoverage(float coverage) {
    coverage_ = std::clamp(coverage, 0.f, 1.f);
    for (const Cloud& cloud : clouds_) {
        if (auto* rect = cloud.object ? cloud.object->GetComponent<engine::RectTransform>() : nullptr)
            rect->SetAnchoredPosition(cloud.away + (cloud.covering - cloud.away) * coverage_);
    }
}

void UICloudCoveragePanel::PlayIn(std::function<void()> onCompleted) {
    if (container) container->SetActive(true);
    if (nameGroup) nameGroup->alpha = 0;
    engine::tween::KillTweensOf(*this);
    // Starting from the stored coverage lets clouds that are still parting turn back from where
    // they are, without a jump.
    engine::tween::FromTo([this](float coverage) { SetCoverage(coverage); }, coverage_, 1, inSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetLink(*this)
        .OnComplete([onCompleted = std::move(onCompleted)] {
            if (onCompleted) onCompleted();
        });
}

void UICloudCoveragePanel::PlayOut(const std::string& islandName, std::function<void()> onComplete) {
    if (txtIslandName) txtIslandName->text = "<b>" + islandName + "</b>";
    if (container) container->SetActive(true);
    // The clouds are closed at once whatever their coverage was, so this also works with no PlayIn
    // before it, as when the first island appears.
    SetCoverage(1);
    engine::tween::KillTweensOf(*this);
    // The name shows over the closed clouds first and fades as they part.
    if (nameGroup) {
        // Without a name the group stays invisible: the fade below then runs from 0 to 0.
        nameGroup->alpha = islandName.empty() ? 0.f : 1.f;
        engine::SceneObject* name = &nameGroup->Owner();
        name->GetTransform().localScale = {0.6f, 0.6f, 1};
        engine::tween::Scale(name->GetTransform(), 1, 0.6f).SetEase(engine::Ease::OutBack);
        // The fade waits for 0.55 of the play and takes 0.3 of it, so it ends at 0.85, before the
        // clouds are gone. With outSeconds at 2 it runs from 1.1 to 1.7 seconds.
        engine::tween::FromTo(
            [group = nameGroup](float alpha) {
                if (group) group->alpha = alpha;
            },
            nameGroup->alpha, 0, outSeconds * 0.3f)
            .SetDelay(outSeconds * 0.55f)
            .SetLink(*this);
    }
    // The quadratic ease starts slowly, which keeps the clouds behind the name while it is read:
    // halfway through the time the coverage is still 0.75.
    engine::tween::FromTo([this](float coverage) { SetCoverage(coverage); }, 1, 0, outSeconds)
        .SetEase(engine::Ease::InQuad)
        .SetLink(*this)
        .OnComplete([this, onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
            if (container) container->SetActive(false);
        });
}
