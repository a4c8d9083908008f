/*
 * Keeps a text in step with the held amount of one item. While enabled it listens for item, level
 * and notation events, and each of them ends in Show, which compares the new amount with the last
 * one shown before storing it.
 */
#include "presentation/ui/UICurrencyWidget.h"

#include "core/App.h"
#include "core/Events.h"
#include "core/NumberUtils.h"
#include "core/Player.h"
#include "core/items/ItemConfig.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

void UICurrencyWidget::OnEnable() {
    itemChanged_ = Events::OnItemChanged.Add([this](uint64_t id) {
        if (itemConfig && itemConfig->id == id) ShowHeld();
    });
    // The counters are built before the player is loaded; the island loads after it.
    levelLoaded_ = Events::OnLevelLoaded.Add([this] { ShowHeld(); });
    // The same amount is formatted again; being equal to the last one, it plays no shake.
    notationChanged_ = Events::OnNotationChanged.Add([this] { Show(lastAmount_); });
    ShowHeld();
}

void UICurrencyWidget::OnDisable() {
    itemChanged_ = {};
    levelLoaded_ = {};
    notationChanged_ = {};
}

void UICurrencyWidget::ShowHeld() {
    // Without an item or a player the counter reads 0.
    Show(itemConfig && App::Player ? App::Player->inventory.GetAmount(itemConfig->id) : 0);
}

void UICurrencyWidget::Show(double amount) {
    if (amount < lastAmount_) PlaySpendTween();
    if (textField) {
        std::string text = textFormat;
        // Only the first "{0}" is replaced, and a format without one is shown as it stands.
        if (const std::size_t slot = text.find("{0}"); slot != std::string::npos) {
            text.replace(slot, 3, NumberUtils::Format(amount));
        }
        textField->text = std::move(text);
    }
    lastAmount_ = amount;
}

void UICurrencyWidget::PlaySpendTween() {
    engine::tween::KillTweensOf(Transform(), true);
    engine::tween::PunchScale(Transform(), {-0.12f, -0.12f, 0}, 0.35f, 8);
}
