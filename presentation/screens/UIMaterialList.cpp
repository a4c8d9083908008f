/*
 * Pairs each icon with the item at the same index, on enabling and again whenever a research
 * completes. The subscription lasts only while the strip is enabled.
 */
#include "presentation/screens/UIMaterialList.h"

#include "core/App.h"
#include "core/Events.h"
#include "core/config/ConfigManager.h"
#include "core/items/ItemConfig.h"
#include "engine/SceneObject.h"
#include "presentation/effects/UIIcon.h"

void UIMaterialList::OnEnable() {
    // Filled only while empty, so a list given beforehand stays and later enables reuse the first
    // result.
    if (items.empty() && App::Configs) {
        for (const ItemConfig* item : App::Configs->GetAll<ItemConfig>())
            if (item->type == ItemConfig::Type::Material) items.push_back(item);
    }
    researchComplete_ = Events::OnResearchComplete.Add([this](uint64_t) { Refresh(); });
    Refresh();
}

void UIMaterialList::OnDisable() {
    researchComplete_ = {};
}

void UIMaterialList::Refresh() {
    for (std::size_t index = 0; index < icons.size(); ++index) {
        if (!icons[index]) continue;
        // Held amounts: the icon follows the inventory by itself.
        icons[index]->Set(index < items.size() ? items[index] : nullptr);
    }
}
