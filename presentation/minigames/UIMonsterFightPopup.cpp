#include "presentation/minigames/UIMonsterFightPopup.h"

#include "core/NumberUtils.h"
#include "economy/Economy.h"
#include "engine/ui/Text.h"

std::string UIMonsterFightPopup::PerTapText(float pctPerTap) {
    const double income = Economy::EarningPerSecond(true);
    return "<sprite=0>" + NumberUtils::ToPrice(income * pctPerTap / 100) + " <size=70%>per tap";
}

void UIMonsterFightPopup::OnEnable() {
    UIMiniGamePopup::OnEnable();
    const MonsterFightConfig* fight = config.Get();
    if (!fight) return;
    if (normalPerTapText) normalPerTapText->text = PerTapText(fight->ipsPctPerTap);
    if (boostedPerTapText) boostedPerTapText->text = PerTapText(fight->ipsPctPerTabAd);
}
