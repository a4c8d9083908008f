/*
 * Keeps a list of the item configurations and answers id lookups by searching it from the front;
 * CreateItem uses the same lookup, so an unknown id is logged there too.
 */
#include "core/items/ItemDatabase.h"

#include <algorithm>
#include <string>

#include "core/Log.h"
#include "core/config/ConfigManager.h"
#include "core/items/ItemConfig.h"

ItemDatabase::ItemDatabase(const ConfigManager* registry) {
    if (!registry) {
        Log::Wrn("[Items] There is no configuration registry: the game knows no items");
        return;
    }
    // The list is a snapshot: configurations registered after this are not found.
    configs = registry->GetAll<ItemConfig>();
}

ItemConfig* ItemDatabase::Get(uint64_t id) const {
    auto found = std::find_if(configs.begin(), configs.end(),
                              [id](const ItemConfig* config) { return config->id == id; });
    if (found != configs.end()) return *found;
    Log::Err("[Items] No item has the id " + std::to_string(id));
    return nullptr;
}

std::optional<Item> ItemDatabase::CreateItem(uint64_t id) const {
    if (!Get(id)) return std::nullopt;
    Item item;
    item.configID = id;
    return item;
}
