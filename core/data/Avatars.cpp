/*
 * Sets up, sells and picks avatars on top of the records that DataHolder pairs with their
 * configurations. During Initialize the per-record hook grants the free and default ones, then the
 * final hook chooses a default if the player has no choice yet. Afterwards Buy turns a payment
 * into ownership, and Select relies on that ownership alone.
 */
#include "core/data/Avatars.h"

#include "core/App.h"
#include "core/MRnd.h"
#include "core/Player.h"

void AvatarConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("sprite", sprite);
    fields("buyRequirement", buyRequirement);
    fields("price", price);
    fields("isDefault", isDefault);
}

void Avatar::DescribeFields(FieldVisitor& fields) {
    BaseData::DescribeFields(fields);
    fields("isBought", isBought);
}

void AvatarManager::OnDataPrepared(Avatar& record) {
    if (const AvatarConfig* config = record.Config(); config && (config->isDefault || !config->price))
        record.isBought = true;
}

void AvatarManager::OnAllDataPrepared() {
    if (selectedAvatarID != 0) return;
    // The map keeps the order in which ids were added, so with several defaults the first one
    // wins.
    for (const auto& [id, config] : configs) {
        if (config->isDefault) {
            selectedAvatarID = id;
            return;
        }
    }
    Log::Wrn("[Avatars] No avatar is marked as the default one");
}

// Choosing asks for ownership, not for the price in the purse: an avatar bought once stays the player's to
// choose, whatever they hold now.
bool AvatarManager::Select(uint64_t id) {
    const Avatar* record = GetData(id);
    if (!record || !record->isBought) return false;
    selectedAvatarID = id;
    return true;
}

bool AvatarManager::Buy(uint64_t id) {
    Avatar* record = GetData(id);
    const AvatarConfig* config = record ? record->Config() : nullptr;
    if (!config || record->isBought || !App::Player) return false;
    // Paid before the flag is set, so a refused payment leaves the avatar unowned.
    if (config->price && !App::Player->inventory.Spend(*config->price)) return false;
    record->isBought = true;
    return true;
}

Avatar* AvatarManager::GetRandom() {
    auto& records = GetAllData(kAllRecords);
    if (records.empty()) return nullptr;
    // The list holds record pointers and the pick points into that list, hence the second
    // dereference below.
    Avatar** picked = MRnd::RandomElement(records);
    return picked ? *picked : nullptr;
}

void AvatarManager::DescribeFields(FieldVisitor& fields) {
    DataHolder::DescribeFields(fields);
    fields("selectedAvatarID", selectedAvatarID);
}
