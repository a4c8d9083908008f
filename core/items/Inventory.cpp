/*
 * Keeps the player's item amounts and levels and tells listeners about changes through Events.
 * Additions and replacements go through Credit; spending, upgrades, purchases and expiry take
 * amounts out through RemoveItem. Both refuse non-finite numbers before touching an entry.
 * Listeners run inside these calls and may change the inventory themselves, so an entry needed
 * after an event is looked up again.
 */
#include "core/items/Inventory.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/App.h"
#include "core/Epoch.h"
#include "core/Events.h"
#include "core/Log.h"
#include "core/TimersManager.h"
#include "core/items/ItemConfig.h"
#include "core/items/ItemDatabase.h"
#include "core/items/Price.h"
#include "core/items/Rounding.h"
#include "engine/Log.h"

namespace {

// A NaN or an infinity would spread into every price and income computed from the amount.
bool RefuseUnlessFinite(double amount, uint64_t id) {
    if (std::isfinite(amount)) return false;
    Log::Wrn("[Inventory] Refused the amount " + std::to_string(amount) + " of item " + std::to_string(id) +
             ": amounts must be finite numbers");
    return true;
}

}  // namespace

// self_ stands for this object's lifetime: the timer holds it weakly, so a tick after destruction
// finds nothing to lock and doesn't touch the dead inventory.
Inventory::Inventory() : self_(std::make_shared<Inventory*>(this)) {
    if (!App::Timers) {
        Log::Wrn("[Inventory] There is no timer registry: timed items will not expire");
        return;
    }
    App::Timers->AddOrUpdate(INVENTORY_ID, Epoch::TimestampFromDuration(1), true, nullptr,
                             [alive = std::weak_ptr<Inventory*>(self_)] {
                                 if (auto self = alive.lock()) (*self)->CheckTimers();
                             });
}

// The expiry timer stays registered; once self_ is gone its callback does nothing until a new inventory
// takes it over.
Inventory::~Inventory() = default;

Item* Inventory::AddItem(uint64_t id, double amount) {
    return Credit(id, amount, Change::Add);
}

Item* Inventory::SetAmount(uint64_t id, double amount) {
    return Credit(id, amount, Change::Replace);
}

Item* Inventory::AddVisibleCredit(uint64_t id, double amount) {
    return AddItem(id, RoundHalfToEven(amount));
}

// Adding 3 to an entry of 5 gives 8, replacing gives 3. An item without an entry gets a new one in
// either mode, its amount rounded half to even, so 2.5 is stored as 2; an existing entry takes
// fractions as they are.
Item* Inventory::Credit(uint64_t id, double amount, Change change) {
    if (RefuseUnlessFinite(amount, id)) return nullptr;
    if (Item* entry = items.Find(id)) {
        const double result = change == Change::Add ? entry->amount + amount : amount;
        // Two finite amounts can still overflow, as 1e308 + 1e308 does. Checking before the
        // assignment keeps the old amount.
        if (RefuseUnlessFinite(result, id)) return nullptr;
        entry->amount = result;
    } else {
        if (!App::Items) {
            Log::Wrn("[Inventory] There is no item database: item " + std::to_string(id) + " can't be added");
            return nullptr;
        }
        std::optional<Item> created = App::Items->CreateItem(id);
        if (!created) return nullptr;
        created->amount = RoundHalfToEven(amount);
        items[id] = std::move(*created);
        // Raised once the entry is in the map, so that listeners can find it.
        Events::OnNewItemAdded.Raise(id);
    }
    Events::OnItemChanged.Raise(id);
    // A listener may have spent the entry already.
    return items.Find(id);
}

bool Inventory::RemoveItem(uint64_t id, double amount) {
    if (RefuseUnlessFinite(amount, id)) return false;
    Item* entry = items.Find(id);
    if (!entry) return false;
    const double remaining = entry->amount - amount;
    // Taking 7 from 5 leaves -2 and is refused; taking 5 from 5 leaves 0 and goes on to drop the
    // entry, and its level with it.
    if (RefuseUnlessFinite(remaining, id) || remaining < 0) return false;
    entry->amount = remaining;
    Events::OnItemChanged.Raise(id);
    // Listeners see the entry at 0 before it goes.
    if (const Item* after = items.Find(id); after && after->amount <= 0) items.Erase(id);
    return true;
}

bool Inventory::Spend(const Price& price) {
    return RemoveItem(price.currency.id, price.amount);
}

bool Inventory::Spend(uint64_t id, double amount) {
    return RemoveItem(id, amount);
}

bool Inventory::HasEnough(const Price& price) const {
    return HasEnough(price.currency.id, price.amount);
}

// Without an entry even a price of 0 can't be met, which matches RemoveItem.
bool Inventory::HasEnough(uint64_t id, double amount) const {
    const Item* entry = items.Find(id);
    // Written so that a NaN anywhere answers false.
    return entry && std::isfinite(amount) && entry->amount - amount >= 0;
}

double Inventory::GetAmount(uint64_t id) const {
    const Item* entry = items.Find(id);
    return entry ? entry->amount : 0;
}

bool Inventory::HasItem(uint64_t id) const {
    return GetAmount(id) > 0;
}

Item* Inventory::GetItem(uint64_t id) {
    return items.Find(id);
}

const Item* Inventory::GetItem(uint64_t id) const {
    return items.Find(id);
}

int Inventory::GetLevel(uint64_t id) const {
    const Item* entry = items.Find(id);
    return entry ? entry->level : 0;
}

bool Inventory::Upgrade(uint64_t id) {
    const Item* entry = items.Find(id);
    if (!entry) return false;
    const ItemConfig* config = entry->Config();
    if (!config || !Spend(config->GetUpgradePrice())) return false;
    // Paying in the item itself may have spent the entry to nothing; then there is no level left to raise.
    if (Item* paid = items.Find(id)) ++paid->level;
    // Spend has raised this event for the currency; this one is for the item being upgraded.
    Events::OnItemChanged.Raise(id);
    Events::OnItemUpgraded.Raise(id);
    return true;
}

bool Inventory::BuyItem(uint64_t id, double amount) {
    if (RefuseUnlessFinite(amount, id) || !App::Items) return false;
    const ItemConfig* config = App::Items->Get(id);
    if (!config) return false;
    const Price price = config->GetUpgradePrice();
    // Asks first what Spend would ask, so an unaffordable purchase stops before any change or
    // event.
    if (!HasEnough(price)) return false;
    Spend(price);
    AddItem(id, amount);
    return true;
}

void Inventory::CheckTimers() {
    // Expired ids are only collected here, because RemoveItem erases from the map being walked. An
    // endTimestamp of 0 means the item doesn't expire.
    for (const auto& [id, item] : items) {
        if (item.endTimestamp > 0 && Epoch::HasEnded(item.endTimestamp)) itemsToRemove.push_back(id);
    }
    if (!itemsToRemove.empty()) {
        engine::log::Info("Removing " + std::to_string(itemsToRemove.size()) + " queued items");
    }
    // Taking the whole amount leaves 0, which makes RemoveItem erase the entry. If a listener has
    // removed an item meanwhile, RemoveItem finds no entry and does nothing.
    for (const uint64_t id : itemsToRemove) RemoveItem(id, GetAmount(id));
    itemsToRemove.clear();
}

void Inventory::DescribeFields(FieldVisitor& fields) {
    fields("items", items);
}
