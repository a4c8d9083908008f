/*
 * Turns game events into effects: handlers subscribed on enable call Play, which searches the list
 * by kind, and disabling drops them.
 */
#include "presentation/ui/effects/UIEffectManager.h"

#include <algorithm>
#include <string>

#include "core/Events.h"
#include "core/Log.h"
#include "presentation/ui/effects/SkillEffect.h"

void UIEffectManager::Play(EffectType type) {
    // Empty references are passed over, so a lost effect counts as absent.
    auto found = std::find_if(effects.begin(), effects.end(), [type](const engine::Ref<UIEffect>& effect) {
        return effect && effect->type == type;
    });
    if (found == effects.end()) {
        Log::Wrn("[UIEffects] There is no effect of kind " + std::to_string(static_cast<int>(type)));
        return;
    }
    (*found)->Play();
}

void UIEffectManager::OnEnable() {
    // The card is filled before it plays, so it does not come up showing the previous skill.
    skillUnlocked_ = Events::OnSkillUnlocked.Add([this](uint64_t id) {
        if (skillEffect) skillEffect->Set(id);
        Play(EffectType::SkillUnlocked);
    });
    timeSkipped_ = Events::OnTimeSkipped.Add([this](int) { Play(EffectType::TimeWarp); });
}

void UIEffectManager::OnDisable() {
    skillUnlocked_.Reset();
    timeSkipped_.Reset();
}
