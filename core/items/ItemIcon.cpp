/*
 * Keeps an amount label in step with the inventory. The three setters go through Show, which draws
 * the label once and then follows item changes or stops following them.
 */
#include "core/items/ItemIcon.h"

#include "core/Events.h"
#include "core/NumberUtils.h"
#include "core/items/Inventory.h"
#include "core/items/ItemConfig.h"

ItemIcon::ItemIcon(const Inventory& inventory) : inventory_(inventory) {}

void ItemIcon::SetAmount(const ItemConfig& item, double amount) {
    Show(item, amount, State::Normal);
}

void ItemIcon::SetRequiredAmount(const ItemConfig& item, double required) {
    Show(item, required, State::RequiredAmount);
}

void ItemIcon::SetConstantAmount(const ItemConfig& item, double amount) {
    Show(item, amount, State::ConstantAmount);
}

void ItemIcon::Hide() {
    listening_.Reset();
}

void ItemIcon::Show(const ItemConfig& item, double amount, State state) {
    state_ = state;
    itemId_ = item.id;
    amount_ = amount;
    icon_ = item.icon;
    Refresh();
    if (state == State::ConstantAmount) {
        listening_.Reset();
    } else if (!listening_) {
        // One subscription serves whichever item is shown, because the handler compares against
        // the current itemId_.
        listening_ = Events::OnItemChanged.Add([this](uint64_t id) { OnItemChanged(id); });
    }
}

void ItemIcon::Refresh() {
    text_ = NumberUtils::Format(amount_);
    if (state_ == State::RequiredAmount) {
        color_ = inventory_.GetAmount(itemId_) >= amount_ ? kEnoughColor : kMissingColor;
    } else {
        color_ = kNormalColor;
    }
}

void ItemIcon::OnItemChanged(uint64_t id) {
    if (id != itemId_) return;
    // A required amount stays as it was set and only its colour is worked out again: for 10
    // required, 9 held is red and 10 is green.
    if (state_ == State::Normal) amount_ = inventory_.GetAmount(id);
    Refresh();
}
