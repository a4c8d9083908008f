#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/config/ScriptableConfig.h"
#include "core/data/BaseData.h"
#include "core/data/DataHolder.h"
#include "core/items/Price.h"
#include "core/rewards/Requirement.h"

// A picture the player can choose to stand for them.
class AvatarConfig : public ScriptableConfig {
public:
    std::string sprite;
    // When the avatar may be bought; for the screens that sell it, the holder does not check it.
    std::unique_ptr<Requirement> buyRequirement;
    // What it costs; an avatar without a price is owned from the start.
    std::optional<Price> price;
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

    // Chooses an avatar the player owns; false, changing nothing, for one they don't.
    bool Select(uint64_t id);
    // Pays the price from the player's inventory and owns the avatar; false, changing nothing, when it is
    // owned already or can't be paid.
    bool Buy(uint64_t id);
    // Any one of the records, each as likely; nullptr when there are none.
    Avatar* GetRandom();

    void DescribeFields(FieldVisitor& fields) override;
};
