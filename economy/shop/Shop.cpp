/*
 * Sells time skips for hard currency and pays out the daily ladder of free gems. A free step runs
 * from AddHCForAd through the rewarded video to OnFreeGemVideoWatched, which credits the gems and
 * moves the count on. The count goes back to 0 only in FreeAdGamesTimeout, so that has to be
 * called regularly for the ladder to renew.
 */
#include "economy/shop/Shop.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/App.h"
#include "core/Epoch.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/Log.h"
#include "core/config/ConfigManager.h"
#include "core/config/Fields.h"
#include "core/items/CurrencyTokens.h"
#include "core/items/Inventory.h"
#include "core/items/ItemConfig.h"
#include "economy/generators/GeneratorsManager.h"
#include "economy/shop/ShopConfig.h"
#include "services/ads/RewardedVideo.h"
#include "services/notifications/Toast.h"

namespace {

constexpr int kFreeGemTokens = 10;

const ItemConfig* HardCurrency() {
    GM* hub = GM::Instance();
    return hub ? hub->HardCurrencyConfig() : nullptr;
}

}  // namespace

Shop::Shop(Inventory& inventory, GeneratorsManager& generators, std::function<Timestamp()> dailyReset)
    : inventory_(inventory),
      generators_(generators),
      dailyReset_(std::move(dailyReset)),
      self_(std::make_shared<Shop*>(this)) {
    config_ = App::Configs ? App::Configs->Get<ShopConfig>() : nullptr;
    if (!config_) Log::Wrn("[Shop] No ShopConfig is loaded: the shop sells and gives nothing");
}

Shop::~Shop() = default;

int Shop::MaxFreeAdGems() const {
    return config_ ? static_cast<int>(config_->freeGemAmounts.size()) : 0;
}

int Shop::FreeAdGamesTimeout() {
    const Timestamp reset = dailyReset_ ? dailyReset_() : Epoch::GlobalResetTimestamp();
    // Comparing stored reset moments, not elapsed time, renews the ladder once per reset, however
    // many resets were missed in between.
    if (resetTimeStamp < reset) {
        usedAdGems = 0;
        resetTimeStamp = reset;
    }
    return usedAdGems < MaxFreeAdGems() ? 0 : Epoch::Duration(resetTimeStamp);
}

double Shop::CurrentFreeHCToCollect() const {
    if (MaxFreeAdGems() == 0) return 0;
    // With three amounts, counts 0, 1 and 2 pick their own step and a count of 3 stays on the
    // third; a negative saved count picks the first.
    const int step = std::clamp(usedAdGems, 0, MaxFreeAdGems() - 1);
    return config_->freeGemAmounts[static_cast<std::size_t>(step)];
}

void Shop::SkipTime(double price, int hours) {
    const ItemConfig* hardCurrency = HardCurrency();
    if (!hardCurrency) {
        Log::Wrn("[Shop] The game has no hard currency: the time skip is refused");
        return;
    }
    // The finite test is needed because a price that is not a number would pass the comparison
    // with 0.
    if (!std::isfinite(price) || price < 0 || hours <= 0) {
        Log::Wrn("[Shop] A time skip of " + std::to_string(hours) + " hours for " + std::to_string(price) +
                 " is refused: the price must be at least 0 and the hours more than 0");
        return;
    }
    // A free skip bypasses the inventory; otherwise the payment must succeed before any time is
    // granted.
    if (price > 0 && !inventory_.Spend(hardCurrency->id, price)) {
        if (App::Windows) App::Windows->Open(WindowID::NoCurrency);
        return;
    }
    generators_.SkipTime(hours * 3600.0);
    Toast::Show("Skipped " + std::to_string(hours) + "H!");
    Events::OnTimeSkipped.Raise(hours);
}

void Shop::AddHCForAd() {
    if (usedAdGems >= MaxFreeAdGems()) return;
    RewardedVideo* videos = RewardedVideo::Current();
    if (!videos) {
        Log::Wrn("[Shop] No rewarded videos are available: no free gems are given");
        return;
    }
    // The callback holds a weak pointer to self_, which goes away with the shop, so a video that
    // finishes later finds nothing to lock and pays nothing.
    videos->Show(
        "add_hc_for_ad",
        [alive = std::weak_ptr<Shop*>(self_)] {
            if (auto self = alive.lock()) (*self)->OnFreeGemVideoWatched();
        },
        nullptr);
}

void Shop::OnFreeGemVideoWatched() {
    // A second report of the same video must not climb past the ladder.
    if (usedAdGems >= MaxFreeAdGems()) return;
    // The credit comes before the count rises because the amount is looked up by that count; the
    // signal comes last so listeners read the new one.
    CurrencyTokens::Credit(HardCurrency(), CurrentFreeHCToCollect(), kFreeGemTokens, 1);
    ++usedAdGems;
    OnFreeHCAdded.Raise();
}

void Shop::DescribeFields(FieldVisitor& fields) {
    fields("usedAdGems", usedAdGems);
    fields("resetTimeStamp", resetTimeStamp);
}
