#pragma once

#include <cstdint>
#include <string>

#include "core/config/ScriptableConfig.h"
#include "core/data/BaseData.h"
#include "core/data/DataHolder.h"

// A picture the player can choose to stand for them.
class AvatarConfig : public ScriptableConfig {
public:
    std::string sprite;
    // Owned from the start and chosen when the player has chosen nothing.
    bool isDefault = false;

    void DescribeFields(FieldVisitor& fields) override;
};

// Whether the player owns one avatar.
class Avatar : public BaseData<AvatarConfig> {
public:
    bool isBought = false;

    void DescribeFields(FieldVisitor& fields) override;
};

// The player's avatars and the one they chose.
class AvatarManager : public DataHolder<Avatar, AvatarConfig> {
public:
    uint64_t selectedAvatarID = 0;

    void OnDataPrepared(Avatar& record) override;
    void OnAllDataPrepared() override;

    void DescribeFields(FieldVisitor& fields) override;
};
