#pragma once

#include <cstdint>
#include <vector>

class FieldVisitor;

// The tutorial steps the player has completed, in the order they were completed; kept in the player record.
class TutorialManager {
public:
    // The steps of the tutorial. The values are what the save file and analytics store.
    enum class Type : int32_t {
        BuildFirstBuilding = 0,
        CollectToUpgrade = 1,
        UpgradeHouse = 2,
        CollectToBuildSecondBuilding = 3,
        BuildSecondBuilding = 4,
        UpgradeFarm = 5,
        CompleteExpedition = 6,
        CollectToBuyResearch = 7,
        BuyResearch = 8,
        ShowOfflineStorage = 9,
        ShowPrestige = 10,
    };

    // Repeats are kept: completing everything at once records steps a second time.
    std::vector<Type> completedTutorials;

    // Records the step and reports it to analytics.
    void Complete(Type id);
    // Records every step in order, without analytics (debug tools and the simulator).
    void CompleteAll();
    bool IsStepCompleted(Type id) const;
    // The tutorial is over once its last step is recorded, whatever happened to the earlier ones.
    bool IsCompleted() const;

    void DescribeFields(FieldVisitor& fields);
};
