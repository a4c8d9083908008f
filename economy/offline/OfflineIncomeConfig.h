#pragma once

#include <string>
#include <vector>

#include "core/config/ScriptableConfig.h"
#include "core/items/Price.h"

// The offline storage: what the popup says, how the rewarded video multiplies the waiting amount, and the
// stages of storage the player pays for in instalments (level 0 first).
class OfflineIncomeConfig : public ScriptableConfig {
public:
    // One storage stage; its index in the list is the storage level it describes.
    struct Stage {
        // What reaching this stage costs in total, and the currency its instalments are paid in.
        Price price;
        // Factor on the offline amount while this is the current stage.
        double incomeMultiplier = 1;
        // The longest absence, in seconds, that counts toward offline income at this stage.
        int capacityInSeconds = 0;
        // What the storage panel says about this stage.
        std::string bonusesText;

        void DescribeFields(FieldVisitor& fields);
    };

    std::string txtButtonBoost = "Triple Up!";
    // {0} receives the formatted amount.
    std::string amountFormat = "{0}";
    std::string txtHeader = "Offline Income";
    std::string txtDescription = "The Villagers were working hard during the time you were away!";
    int adMultiplier = 3;
    // The least counted absence, in seconds, for which the popup opens.
    int minTimeOfflineToShowPopup = 0;
    // One instalment toward the next stage; the same for every stage.
    double priceAmountPerPay = 0;
    bool isEnabled = true;
    std::vector<Stage> stages;

    // The stage at that level, or nullptr outside the list.
    const Stage* GetStage(int level) const;
    // The stage's price and capacity; a level outside the list reads the nearest stage after a warning
    // (no stage at all: a free price and no capacity).
    Price GetPrice(int level) const;
    int GetStorageCapacityInSeconds(int level) const;
    int StageCount() const { return static_cast<int>(stages.size()); }

    void DescribeFields(FieldVisitor& fields) override;
    // Refuses a storage that cannot run: no stage, a stage without capacity or price, instalments that pay
    // nothing.
    bool Validate(const MasterConfig& content, std::string& error) const override;

private:
    const Stage* NearestStage(int level, const char* lookup) const;
};
