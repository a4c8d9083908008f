#include "presentation/minigames/UIMonsterFight.h"

#include "core/NumberUtils.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "presentation/minigames/MonsterSprite.h"

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kCounterPunch = 0.25f;
constexpr float kCounterPunchSeconds = 0.25f;

engine::CanvasGroup& FadeGroup(engine::SceneObject& object) {
    if (auto* group = object.GetComponent<engine::CanvasGroup>()) return *group;
    return object.AddComponent<engine::CanvasGroup>();
}

}  // namespace

void UIMonsterFight::SetDefaultTexts(int durationSeconds) {
    SetTimer(std::to_string(durationSeconds) + "s");
    if (amountText) amountText->text = "<sprite index=0> 0";
}

void UIMonsterFight::SetAmount(double amount) {
    if (!amountText) return;
    amountText->text = "<sprite index=0> " + NumberUtils::Format(amount);
    // Each hit knocks the counter: the last punch ends where it began before the next starts.
    engine::Transform& counter = amountText->Owner().GetTransform();
    engine::tween::KillTweensOf(counter, true);
    engine::tween::PunchScale(counter, {kCounterPunch, kCounterPunch, 0}, kCounterPunchSeconds, 8, 1);
}

void UIMonsterFight::SetTimer(const std::string& text) {
    if (timerText) timerText->text = text;
}

void UIMonsterFight::Show() {
    engine::CanvasGroup& group = FadeGroup(GameObject());
    engine::tween::KillTweensOf(group);
    group.alpha = 0;
    GameObject().SetActive(true);
    engine::tween::Fade(group, 1, kFadeSeconds);
}

void UIMonsterFight::Hide() {
    engine::CanvasGroup& group = FadeGroup(GameObject());
    engine::tween::KillTweensOf(group);
    SetTimer("");
    engine::tween::Fade(group, 0, kFadeSeconds).OnComplete([overlay = engine::Ref<UIMonsterFight>(this)] {
        if (overlay) overlay->GameObject().SetActive(false);
    });
}

void UIMonsterFight::ShowTap(engine::SceneObject& fight, engine::Vec3 worldPoint) {
    engine::SceneObject& ring = fight.CreateChild("TapRing");
    ring.GetTransform().SetWorldPosition(worldPoint);
    ring.AddComponent<TapRing>();
}
