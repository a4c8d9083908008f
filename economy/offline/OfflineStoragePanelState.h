#pragma once

#include <string>

#include "engine/Signal.h"

class OfflineIncome;

// What the storage panel shows and does, ready for drawing: the stage texts, the instalment progress, the
// pay button and which treasures stand in the storage. While shown it follows the record and the clock;
// after a stage is reached, the bar first fills up and the panel shows the new stage once drawing reports
// the bar full.
class OfflineStoragePanelState {
public:
    explicit OfflineStoragePanelState(OfflineIncome& record);

    // The level the panel shows.
    int shownLevel = 0;
    std::string currentStageText;
    std::string nextStageText;
    std::string progressText;
    std::string levelText;
    std::string payButtonText;
    bool payButtonEnabled = false;
    // Where the progress bar is heading, 0 … 1.
    float progressBarTarget = 0;
    // A stage was reached: the bar is filling up before the new stage is shown.
    bool fillingForNewStage = false;

    // The i-th treasure (counted from 0) stands in the storage from level i on.
    bool IsTreasureShown(int index) const { return shownLevel >= index; }

    void Show();
    void Hide();
    void Refresh();
    void RefreshPayButton();
    // Drawing reports that the bar reached full after a new stage.
    void OnProgressBarFilled();
    // The pay button.
    void Pay();

private:
    void OnRecordChanged();

    OfflineIncome& record_;
    engine::Subscription onChanged_;
    engine::Subscription onEverySecond_;
};
