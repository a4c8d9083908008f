#pragma once

#include "engine/Signal.h"

class OfflineIncome;

// Whether the storage button shows its badge: an instalment can be paid now (never at the last stage).
// Follows the record while shown.
class OfflineStorageBadgeState {
public:
    explicit OfflineStorageBadgeState(OfflineIncome& record);

    bool iconShown = false;

    void Show();
    void Hide();
    void Refresh();

private:
    OfflineIncome& record_;
    engine::Subscription onChanged_;
};
