#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Signal.h"

class OfflineIncome;

// What the offline income popup shows and does, ready for drawing: its texts, whether the video button may
// be pressed, and its two actions. While shown it follows every change of the waiting amount.
class OfflineIncomePopupState {
public:
    explicit OfflineIncomePopupState(OfflineIncome& record);

    std::string header;
    std::string description;
    std::string boostCaption;
    std::string amountText;
    bool boostInteractable = false;
    // "While you were away": what each building made, most first, in whole coins that add up to the amount
    // the popup grants. When more buildings made some than there are rows, the last row is "Other
    // buildings", their sum.
    struct BuildingRow {
        std::string name;
        std::string amountText;
        double amount = 0;
    };
    static constexpr std::size_t kMostBuildingRows = 8;
    static constexpr const char* kOtherBuildings = "Other buildings";
    std::vector<BuildingRow> buildings;
    // Counts the refreshes, so that drawing knows when to punch the amount text.
    int refreshes = 0;

    void Show();
    void Hide();
    void Refresh();

    // Asks for the rewarded video; a watched one boosts the amount and closes the popup.
    void DoubleUp();
    // Closes the popup and collects, boosted or not.
    void Close();

private:
    void RefreshBuildings();

    OfflineIncome& record_;
    engine::Subscription onChanged_;
    // A video that ends after the popup is gone does nothing.
    std::shared_ptr<OfflineIncomePopupState*> self_;
};
