/*
 * Keeps the shop panel's texts and visibility flags up to date between Show and Hide. Tick follows
 * the clock and the ladder, Refresh the price and the next free amount; button presses go straight
 * to the shop, and their effects come back through the subscriptions.
 */
#include "economy/shop/ShopPanelState.h"

#include <cstdio>

#include "core/Events.h"
#include "core/GM.h"
#include "core/IntExtensions.h"
#include "core/items/ItemConfig.h"
#include "economy/shop/Shop.h"
#include "economy/shop/ShopConfig.h"

namespace {

// Whole numbers without a point, others as short as they read back.
std::string PlainNumber(double value) {
    char text[32];
    // 100 gives "100" and 2.5 gives "2.5"; from 1e15 on the text switches to exponent form.
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

bool IsHardCurrency(uint64_t itemId) {
    GM* hub = GM::Instance();
    const ItemConfig* hard = hub ? hub->HardCurrencyConfig() : nullptr;
    return hard && hard->id == itemId;
}

}  // namespace

ShopPanelState::ShopPanelState(Shop& shop) : shop_(shop) {}

void ShopPanelState::Show() {
    everySecond_ = Events::OnEverySecond.Add([this] { Tick(); });
    itemChanged_ = Events::OnItemChanged.Add([this](uint64_t itemId) {
        if (IsHardCurrency(itemId)) Refresh();
    });
    freeHCAdded_ = shop_.OnFreeHCAdded.Add([this] {
        Refresh();
        Tick();
    });
    // Filled in at once, so the panel does not wait for the first heartbeat with old texts.
    Refresh();
    Tick();
}

void ShopPanelState::Hide() {
    everySecond_.Reset();
    itemChanged_.Reset();
    freeHCAdded_.Reset();
}

void ShopPanelState::Tick() {
    // This call may renew the ladder and zero the count, so it must come before the counter text
    // is built.
    const int timeout = shop_.FreeAdGamesTimeout();
    timerText = "<sprite=4>" + IntExtensions::Time(timeout);
    counterText =
        "Collected: " + std::to_string(shop_.usedAdGems) + "/" + std::to_string(shop_.MaxFreeAdGems());
    timerVisible = timeout > 0;
    freeButtonVisible = timeout <= 0;
}

void ShopPanelState::Refresh() {
    const ShopConfig* config = shop_.Config();
    skipButtonText = "<sprite=2> " + PlainNumber(config ? config->skipOnePrice : 0);
    freeButtonCaption = "Collect " + PlainNumber(shop_.CurrentFreeHCToCollect());
}

void ShopPanelState::Skip() {
    if (const ShopConfig* config = shop_.Config()) shop_.SkipTime(config->skipOnePrice, config->skipOneHours);
}

void ShopPanelState::CollectFree() {
    shop_.AddHCForAd();
}
