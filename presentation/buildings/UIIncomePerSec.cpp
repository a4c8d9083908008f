/*
 * Rewrites the text on its object with the formatted earnings and "/s" on every one-second event
 * and whenever the number notation changes, subscribed only while enabled.
 */
#include "presentation/buildings/UIIncomePerSec.h"

#include "core/Events.h"
#include "core/NumberUtils.h"
#include "economy/Economy.h"
#include "engine/ui/Text.h"

void UIIncomePerSec::Refresh() {
    if (auto* label = GetComponent<engine::Text>())
        label->text = NumberUtils::Format(Economy::EarningPerSecond(false)) + "/s";
}

void UIIncomePerSec::OnEnable() {
    everySecond_ = Events::OnEverySecond.Add([this] { Refresh(); });
    notationChanged_ = Events::OnNotationChanged.Add([this] { Refresh(); });
}

void UIIncomePerSec::OnDisable() {
    everySecond_.Reset();
    notationChanged_.Reset();
}
