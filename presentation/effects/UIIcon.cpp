/*
 * Turns an item or a reward into a picture, an amount and a colour. Both Set overloads store an id
 * and two amounts, from which Refresh works out the text; an item reward is handed on to the item
 * overload. Disabling the icon ends its inventory subscription and clears that state, so it has to
 * be Set again before it is shown anew.
 */
#include "presentation/effects/UIIcon.h"

#include "core/App.h"
#include "core/Events.h"
#include "core/NumberUtils.h"
#include "core/Player.h"
#include "core/items/ItemConfig.h"
#include "core/rewards/ItemReward.h"
#include "core/rewards/ShipReward.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/effects/ItemArt.h"
#include "presentation/ui/Accessibility.h"
#include "presentation/ui/UiPalette.h"

namespace {

// Without a player the amount held counts as 0.
double Held(uint64_t id) {
    return App::Player ? App::Player->inventory.GetAmount(id) : 0;
}

}  // namespace

void UIIcon::Set(const ItemConfig* item, double requiredAmount, double constantAmount) {
    if (!item) {
        Owner().SetActive(false);
        return;
    }
    itemID_ = item->id;
    itemRequiredAmount_ = requiredAmount;
    itemConstantAmount_ = constantAmount;
    itemChanged_ = Events::OnItemChanged.Add([this](uint64_t id) {
        if (id == itemID_ && itemRequiredAmount_ <= 0) Refresh();
    });
    if (imgIcon) ShowItemArt(*imgIcon, *item);
    Refresh();
    Owner().SetActive(true);
}

void UIIcon::Set(const Reward* reward) {
    if (!reward) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(true);
    if (const auto* itemReward = dynamic_cast<const ItemReward*>(reward)) {
        // A reward that gives no amount passes 0, so the icon falls back to the amount held.
        Set(itemReward->Item(), 0, itemReward->Amount().value_or(0));
    } else if (dynamic_cast<const ShipReward*>(reward)) {
        // Ships come one at a time, on the colour of the sea.
        if (imgIcon) imgIcon->color = ui_palette::kBlue;
        // A ship has no inventory item to follow, so an earlier item's subscription is dropped;
        // the constant 1 makes Refresh show one.
        itemChanged_ = {};
        itemID_ = 0;
        itemRequiredAmount_ = 0;
        itemConstantAmount_ = 1;
        Refresh();
    }
}

void UIIcon::Refresh() {
    // A price wins over a constant, and a constant over the amount held: required 50 with constant
    // 10 shows 50, coloured by whether 50 are held.
    double shown = itemConstantAmount_ > 0 ? itemConstantAmount_ : Held(itemID_);
    engine::Color color = whiteColor;
    std::string_view mark;
    if (itemRequiredAmount_ > 0) {
        shown = itemRequiredAmount_;
        const bool enough = Held(itemID_) >= itemRequiredAmount_;
        // The mark tells enough from short without relying on the colour alone.
        if (accessibility::ColourSafe()) {
            color = enough ? accessibility::Enough() : accessibility::Short();
            mark = enough ? accessibility::EnoughMark() : accessibility::ShortMark();
        } else {
            color = enough ? greenColor : redColor;
        }
    }
    if (!txtAmount) return;
    txtAmount->text = "x" + NumberUtils::ToPrice(shown);
    if (!mark.empty()) txtAmount->text += " " + std::string(mark);
    txtAmount->color = color;
}

void UIIcon::OnDisable() {
    itemChanged_ = {};
    itemID_ = 0;
    itemRequiredAmount_ = 0;
    itemConstantAmount_ = 0;
}
