/*
 * Prepares what the offline income popup displays and carries out its two actions, boosting by
 * video and closing. While shown, it rebuilds its texts and building rows from the record at each
 * change event. Both actions end in Close, which also collects, so a boost has to come before it.
 */
#include "economy/offline/OfflineIncomePopupState.h"

#include <algorithm>

#include "core/App.h"
#include "core/Events.h"
#include "core/Log.h"
#include "core/NumberUtils.h"
#include "core/config/ConfigManager.h"
#include "economy/generators/GeneratorConfig.h"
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
    // Without a configuration the header, description and caption keep their present values, and
    // the amount appears without its format.
    if (const OfflineIncomeConfig* texts = record_.Config()) {
        header = texts->txtHeader;
        description = texts->txtDescription;
        boostCaption = texts->txtButtonBoost;
        amountText = offline_text::Fill(texts->amountFormat, amount);
    } else {
        amountText = amount;
    }
    boostInteractable = !record_.IsBoosted();
    RefreshBuildings();
    ++refreshes;
}

void OfflineIncomePopupState::RefreshBuildings() {
    std::vector<BuildingIncome> shares = record_.WaitingByBuilding();
    std::erase_if(shares, [](const BuildingIncome& share) { return share.amount <= 0; });
    std::stable_sort(shares.begin(), shares.end(),
                     [](const BuildingIncome& a, const BuildingIncome& b) { return a.amount > b.amount; });
    buildings.clear();
    for (const BuildingIncome& share : shares) {
        // Once the rows are full, the last one turns into a collective row that keeps its own
        // amount and absorbs the rest. With room for three, shares of 50, 30, 20 and 10 show as
        // 50, 30 and 30.
        if (buildings.size() == kMostBuildingRows) {
            buildings.back().name = kOtherBuildings;
            buildings.back().amount += share.amount;
            continue;
        }
        const GeneratorConfig* config =
            App::Configs ? App::Configs->Get<GeneratorConfig>(share.building) : nullptr;
        buildings.push_back({config ? config->title : kOtherBuildings, "", share.amount});
    }
    // Formatted only after the merging, as the last row's amount can still grow during the loop.
    for (BuildingRow& row : buildings) row.amountText = NumberUtils::ToPrice(row.amount);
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
            // The video can finish after this object is gone. The callback holds only a weak
            // pointer, so lock then fails and neither the boost nor the close runs on a destroyed
            // object.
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
