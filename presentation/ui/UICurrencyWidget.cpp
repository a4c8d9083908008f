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
        if (itemConfig && itemConfig->id == id && App::Player) Show(App::Player->inventory.GetAmount(id));
    });
    if (itemConfig && App::Player) Show(App::Player->inventory.GetAmount(itemConfig->id));
}

void UICurrencyWidget::OnDisable() {
    itemChanged_ = {};
}

void UICurrencyWidget::Show(double amount) {
    if (amount < lastAmount_) PlaySpendTween();
    if (textField) {
        std::string text = textFormat;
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
