#include "economy/offline/OfflineIncomePopupState.h"

#include "core/App.h"
#include "core/Events.h"
#include "core/Log.h"
#include "core/NumberUtils.h"
#include "economy/offline/OfflineIncome.h"
#include "economy/offline/OfflineText.h"
#include "services/ads/RewardedVideo.h"

OfflineIncomePopupState::OfflineIncomePopupState(OfflineIncome& record)
    : record_(record), self_(std::make_shared<OfflineIncomePopupState*>(this)) {}

void OfflineIncomePopupState::Show() {
    onChanged_ = Events::OnOfflineIncomeChanged.Add([this] { Refresh(); });
    Refresh();
}

void OfflineIncomePopupState::Hide() {
    onChanged_.Reset();
}

void OfflineIncomePopupState::Refresh() {
    const std::string amount = NumberUtils::ToPrice(record_.TotalAmountProducedOffline());
    if (const OfflineIncomeConfig* texts = record_.Config()) {
        header = texts->txtHeader;
        description = texts->txtDescription;
        boostCaption = texts->txtButtonBoost;
        amountText = offline_text::Fill(texts->amountFormat, amount);
    } else {
        amountText = amount;
    }
    boostInteractable = !record_.IsBoosted();
    ++refreshes;
}

void OfflineIncomePopupState::DoubleUp() {
    RewardedVideo* videos = RewardedVideo::Current();
    if (!videos) {
        Log::Wrn("[Offline Income] No rewarded videos are available: the amount is not boosted");
        return;
    }
    videos->Show(
        "offline_income",
        [alive = std::weak_ptr<OfflineIncomePopupState*>(self_)] {
            if (auto self = alive.lock()) {
                (*self)->record_.Boost();
                (*self)->Close();
            }
        },
        nullptr);
}

void OfflineIncomePopupState::Close() {
    if (App::Windows) App::Windows->Close(WindowID::OfflineIncomePopup, false);
    record_.Collect();
}
