#include "core/data/Avatars.h"

void AvatarConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("sprite", sprite);
    fields("isDefault", isDefault);
}

void Avatar::DescribeFields(FieldVisitor& fields) {
    BaseData::DescribeFields(fields);
    fields("isBought", isBought);
}

void AvatarManager::OnDataPrepared(Avatar& record) {
    if (const AvatarConfig* config = record.Config(); config && config->isDefault) record.isBought = true;
}

void AvatarManager::OnAllDataPrepared() {
    if (selectedAvatarID != 0) return;
    for (const auto& [id, config] : configs) {
        if (config->isDefault) {
            selectedAvatarID = id;
            return;
        }
    }
    Log::Wrn("[Avatars] No avatar is marked as the default one");
}

void AvatarManager::DescribeFields(FieldVisitor& fields) {
    DataHolder::DescribeFields(fields);
    fields("selectedAvatarID", selectedAvatarID);
}
