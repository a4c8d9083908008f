#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/config/Fields.h"
#include "core/data/IdMap.h"
#include "core/items/Item.h"

struct Price;

// Everything the player holds in countable amounts, keyed by item id. Spending is all-or-nothing and every
// change is announced on the event bus (OnNewItemAdded, OnItemChanged, OnItemUpgraded).
class Inventory {
public:
    // The timer that checks for expired entries once a second.
    static constexpr uint64_t INVENTORY_ID = 1000;

    // Starts the expiry check on App::Timers; a later inventory takes the check over.
    Inventory();
    ~Inventory();
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    IdMap<Item> items;
    // Ids of expired entries waiting to be removed; not saved.
    std::vector<uint64_t> itemsToRemove;

    // Adds to an existing entry as it is; a new entry starts at the amount rounded half to even. Returns
    // the entry, or nullptr when the item is unknown or the amount (or the sum) is not a finite number.
    Item* AddItem(uint64_t id, double amount);
    // Like AddItem, but an existing entry's amount is replaced.
    Item* SetAmount(uint64_t id, double amount);
    // A credit the player watches arrive (reward tokens, collected buildings): the amount rounded half to
    // even, added at once.
    Item* AddVisibleCredit(uint64_t id, double amount);
    // Takes the amount away when the entry holds at least that much, and deletes an entry spent down to 0;
    // otherwise changes nothing and returns false.
    bool RemoveItem(uint64_t id, double amount);
    bool Spend(const Price& price);
    bool Spend(uint64_t id, double amount);

    // Whether an entry exists and holds at least the amount (false without an entry, even for 0).
    bool HasEnough(const Price& price) const;
    bool HasEnough(uint64_t id, double amount) const;
    // The amount held; 0 without an entry.
    double GetAmount(uint64_t id) const;
    // Whether an entry exists with more than 0.
    bool HasItem(uint64_t id) const;
    Item* GetItem(uint64_t id);
    const Item* GetItem(uint64_t id) const;
    // The entry when its item's configuration is of class TConfig.
    template <class TConfig>
    Item* GetItem(uint64_t id);
    // Every entry whose item's configuration is of class TConfig, in the order they were first gained.
    template <class TConfig>
    std::vector<Item*> GetAll();
    // The entry's level; 0 without an entry.
    int GetLevel(uint64_t id) const;

    // Pays the item's upgrade price and raises its level; false, changing nothing, when there is no entry or
    // the price can't be paid.
    bool Upgrade(uint64_t id);
    // Pays the item's price (its upgrade price) and adds the amount; false, changing nothing, when the price
    // can't be paid.
    bool BuyItem(uint64_t id, double amount);

    // Removes the entries whose end moment has passed.
    void CheckTimers();

    void DescribeFields(FieldVisitor& fields);

private:
    enum class Change { Add, Replace };
    Item* Credit(uint64_t id, double amount, Change change);

    // Lets the expiry timer notice that this inventory is gone.
    std::shared_ptr<Inventory*> self_;
};

template <class TConfig>
Item* Inventory::GetItem(uint64_t id) {
    Item* item = GetItem(id);
    return item && dynamic_cast<TConfig*>(item->Config()) ? item : nullptr;
}

template <class TConfig>
std::vector<Item*> Inventory::GetAll() {
    std::vector<Item*> all;
    for (auto& [id, item] : items) {
        if (dynamic_cast<TConfig*>(item.Config())) all.push_back(&item);
    }
    return all;
}
