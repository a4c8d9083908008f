/*
 * Turns the offline income record into panel texts, a pay button and a progress bar target. Two
 * subscriptions, held from Show to Hide, drive it: record changes rebuild the whole panel, while
 * the one-second tick redoes only the pay button, whose countdown runs on without the record
 * changing. A new level takes two steps: OnRecordChanged sends the bar to full and keeps the old
 * texts, then drawing calls OnProgressBarFilled, which loads the new stage.
 */
#include "economy/offline/OfflineStoragePanelState.h"

#include "core/Events.h"
#include "core/IntExtensions.h"
#include "economy/offline/OfflineIncome.h"
#include "economy/offline/OfflineText.h"

namespace {

constexpr const char* kMaxLevel = "MAX LEVEL";

}  // namespace

OfflineStoragePanelState::OfflineStoragePanelState(OfflineIncome& record) : record_(record) {}

void OfflineStoragePanelState::Show() {
    progressBarTarget = 0;
    // Clears a fill that Hide cut short; with the flag left set, OnRecordChanged would ignore
    // changes within the same level.
    fillingForNewStage = false;
    onChanged_ = Events::OnOfflineIncomeChanged.Add([this] { OnRecordChanged(); });
    onEverySecond_ = Events::OnEverySecond.Add([this] { RefreshPayButton(); });
    Refresh();
}

void OfflineStoragePanelState::Hide() {
    onChanged_.Reset();
    onEverySecond_.Reset();
}

void OfflineStoragePanelState::Refresh() {
    shownLevel = record_.level;
    const OfflineIncomeConfig::Stage* current = record_.GetCurrentStage();
    const OfflineIncomeConfig::Stage* next = record_.GetNextStage();
    currentStageText = current ? current->bonusesText : std::string();
    nextStageText = next ? next->bonusesText : std::string();
    progressText = next ? offline_text::PlainNumber(record_.currencyPaid) + "/" +
                              offline_text::PlainNumber(next->price.amount)
                        : kMaxLevel;
    // The record counts levels from 0 and the screen from 1, so level 0 reads "Level 1".
    levelText = offline_text::Fill("Level {0}", std::to_string(shownLevel + 1));
    RefreshPayButton();
    progressBarTarget = record_.StageProgress();
}

void OfflineStoragePanelState::RefreshPayButton() {
    if (record_.IsOnMaxLevel()) {
        payButtonText = kMaxLevel;
        payButtonEnabled = false;
    } else if (const int wait = record_.TimeleftTillNextPay(); wait >= 1) {
        payButtonText = IntExtensions::Time(wait);
        payButtonEnabled = false;
    } else {
        payButtonText =
            offline_text::Fill("Upgrade <sprite=2>{0}", offline_text::PlainNumber(record_.AmountToPay()));
        payButtonEnabled = true;
    }
}

void OfflineStoragePanelState::OnRecordChanged() {
    if (record_.level == shownLevel) {
        // A change during the fill is not lost: the Refresh at the end of the fill reads the
        // record afresh.
        if (!fillingForNewStage) Refresh();
        return;
    }
    // Set before the texts change, so a new treasure already stands while the bar is still
    // filling.
    shownLevel = record_.level;
    fillingForNewStage = true;
    progressBarTarget = 1;
}

void OfflineStoragePanelState::OnProgressBarFilled() {
    if (!fillingForNewStage) return;
    fillingForNewStage = false;
    Refresh();
}

void OfflineStoragePanelState::Pay() {
    record_.Upgrade();
}
