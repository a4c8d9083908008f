#include "presentation/minigames/UIMonsterFight.h"

#include "core/NumberUtils.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "presentation/minigames/MonsterSprite.h"
#include "presentation/ui/anim/UIAnimSequence.h"

namespace {

constexpr float kCounterPunch = 0.25f;
constexpr float kCounterPunchSeconds = 0.25f;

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
    // A hide still under way ends where it would, without putting the overlay away.
    if (hideSequence && hideSequence->IsPlaying()) hideSequence->Skip(false);
    GameObject().SetActive(true);
    if (!showSequence) return;
    showSequence->StartSeq();
    // From this very frame, not from the timeline's first step.
    showSequence->SetPosition(0);
}

void UIMonsterFight::Hide() {
    SetTimer("");
    if (showSequence && showSequence->IsPlaying()) showSequence->Skip(false);
    if (hideSequence) {
        hideSequence->StartSeq();
    } else {
        GameObject().SetActive(false);
    }
}

void UIMonsterFight::ShowTap(engine::SceneObject& fight, engine::Vec3 worldPoint) {
    engine::SceneObject& ring = fight.CreateChild("TapRing");
    ring.GetTransform().SetWorldPosition(worldPoint);
    ring.AddComponent<TapRing>();
}
