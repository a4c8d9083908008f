#pragma once

#include <memory>
#include <string>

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
    OfflineIncome& record_;
    engine::Subscription onChanged_;
    // A video that ends after the popup is gone does nothing.
    std::shared_ptr<OfflineIncomePopupState*> self_;
};
