#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/items/Item.h"

class ConfigManager;
class ItemConfig;

// The lookup of item configurations by id (App::Items), taken once from the configuration registry.
class ItemDatabase {
public:
    // Takes every item configuration the registry holds, in master-list order.
    explicit ItemDatabase(const ConfigManager* configs);

    std::vector<ItemConfig*> configs;

    // The item configuration with this id; nullptr with an error logged when no item has it.
    ItemConfig* Get(uint64_t id) const;
    // The same, as the configuration class T; nullptr when the item is of another class.
    template <class T>
    T* Get(uint64_t id) const {
        return dynamic_cast<T*>(Get(id));
    }
    // Every item configuration of class T, in list order.
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        for (ItemConfig* config : configs) {
            if (T* typed = dynamic_cast<T*>(config)) all.push_back(typed);
        }
        return all;
    }

    // A new inventory entry at level 1; nothing, with an error logged, when no item has the id.
    std::optional<Item> CreateItem(uint64_t id) const;
};
