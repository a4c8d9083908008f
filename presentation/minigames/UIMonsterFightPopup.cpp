/*
 * Fills in the per-tap earnings of both ways to play each time the popup is enabled, from the
 * income at that moment.
 */
#include "presentation/minigames/UIMonsterFightPopup.h"

#include "activities/minigames/MiniGameMonsterFight.h"
#include "core/NumberUtils.h"
#include "economy/Economy.h"
#include "engine/ui/Text.h"

std::string UIMonsterFightPopup::PerTapText(float pctPerTap) {
    const double gain = MiniGameMonsterFight::TapGain(Economy::EarningPerSecond(true), pctPerTap);
    return "<sprite=0>" + NumberUtils::ToPrice(gain) + " <size=70%>per tap";
}

void UIMonsterFightPopup::OnEnable() {
    UIMiniGamePopup::OnEnable();
    const MonsterFightConfig* fight = config.Get();
    // Without a config the texts stay as they are; each label is optional as well.
    if (!fight) return;
    if (normalPerTapText) normalPerTapText->text = PerTapText(fight->ipsPctPerTap);
    if (boostedPerTapText) boostedPerTapText->text = PerTapText(fight->ipsPctPerTabAd);
}
