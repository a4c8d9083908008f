/*
 * Finds an entry's configuration from its id when first asked and describes the entry's fields for
 * the save file.
 */
#include "core/items/Item.h"

#include "core/App.h"
#include "core/items/ItemConfig.h"
#include "core/items/ItemDatabase.h"

ItemConfig* Item::Config() const {
    // The id check discards the cached configuration once configID has been changed.
    if (ItemConfig* cached = config_.Get(); cached && cached->id == configID) return cached;
    config_ = App::Items ? App::Items->Get(configID) : nullptr;
    return config_.Get();
}

void Item::DescribeFields(FieldVisitor& fields) {
    fields("level", level);
    fields("amount", amount);
    fields("configID", configID);
    fields("obtainTimestamp", obtainTimestamp);
    fields("endTimestamp", endTimestamp);
    fields("slots", slots);
}
