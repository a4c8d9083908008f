/*
 * Turns the time the game was away into a waiting amount of soft currency and sells the storage
 * stages that enlarge it. Events for resuming and for the island opening lead to TryShow, which
 * measures from lastTimeOnlineTimestamp, limits the stretch to the stage's capacity and either
 * advances the buildings or adds to the waiting total. That total and the shares per building must
 * change together, since WaitingByBuilding splits the one by the other. The waiting amount then
 * stays until Collect pays it, with Boost able to raise it once before that.
 */
#include "economy/offline/OfflineIncome.h"

#include <algorithm>
#include <string>

#include "core/App.h"
#include "core/Epoch.h"
#include "core/Events.h"
#include "core/IntExtensions.h"
#include "core/Log.h"
#include "core/NumberUtils.h"
#include "core/Player.h"
#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "core/items/Rounding.h"
#include "economy/modifiers/ModManager.h"
#include "economy/offline/OfflineProduction.h"
#include "services/analytics/AnalConsts.h"

namespace {

bool IsPopupOpen() {
    return App::Windows && App::Windows->IsOpened(WindowID::OfflineIncomePopup);
}

void OpenWindow(WindowID id) {
    if (App::Windows) App::Windows->Open(id);
}

}  // namespace

OfflineIncome::OfflineIncome() {
    config_ = App::Configs ? App::Configs->Get<OfflineIncomeConfig>() : nullptr;
    if (!config_) Log::Wrn("[Offline Income] No OfflineIncomeConfig is loaded: offline income stays off");
    onAppPaused_ = Events::OnAppPaused.Add([this](bool isPaused) { OnAppPaused(isPaused); });
    onLevelAnimationComplete_ = Events::OnLevelAnimationComplete.Add([this] { OnLevelAnimationComplete(); });
    onEverySecond_ = Events::OnEverySecond.Add([this] { OnEverySecond(); });
}

double OfflineIncome::AmountToPay() const {
    return config_ ? config_->priceAmountPerPay : 0;
}

int OfflineIncome::TimeleftTillNextPay() const {
    return Epoch::Duration(lastTimePayTimestamp);
}

// With 250 paid toward a price of 1000 this gives 0.25; the clamp holds the result at 1 if the
// price is later lowered below what was already paid.
float OfflineIncome::StageProgress() const {
    const OfflineIncomeConfig::Stage* next = GetNextStage();
    if (!next) return 1;
    return static_cast<float>(std::clamp(currencyPaid / next->price.amount, 0.0, 1.0));
}

int OfflineIncome::GetCurrentCapacityInSeconds() const {
    return config_ ? config_->GetStorageCapacityInSeconds(level) : 0;
}

const OfflineIncomeConfig::Stage* OfflineIncome::GetCurrentStage() const {
    return config_ ? config_->GetStage(level) : nullptr;
}

const OfflineIncomeConfig::Stage* OfflineIncome::GetNextStage() const {
    return config_ ? config_->GetStage(level + 1) : nullptr;
}

Price OfflineIncome::GetCurrentPrice() const {
    return config_ ? config_->GetPrice(level) : Price{};
}

// A missing configuration counts as the last stage. For a level of 0 or more, false therefore
// means that GetNextStage finds a stage, and Upgrade dereferences it on that ground.
bool OfflineIncome::IsOnMaxLevel() const {
    return !config_ || level >= config_->StageCount() - 1;
}

void OfflineIncome::Collect() {
    const GameConfig* game = App::Configs ? App::Configs->Get<GameConfig>() : nullptr;
    Inventory* inventory = App::Player ? &App::Player->inventory : nullptr;
    // Returning before the resets keeps the amount, its shares and the boost for a later attempt.
    // With nothing waiting, the missing parts do not matter and the resets still run.
    if (totalAmountProducedOffline_ > 0 && (!game || !game->softCurrency || !inventory)) {
        Log::Wrn("[Offline Income] No soft currency or player to pay " +
                 NumberUtils::ToPrice(totalAmountProducedOffline_) + " to; the amount keeps waiting");
        return;
    }
    if (totalAmountProducedOffline_ > 0) {
        inventory->AddVisibleCredit(game->softCurrency.id, totalAmountProducedOffline_);
    }
    Log::Msg("[Offline Income] Claiming: " + NumberUtils::ToPrice(totalAmountProducedOffline_) + "/s");
    // These three describe the same waiting amount and are cleared together. A boosted_ left set
    // would refuse the boost for the next amount, and old shares would distort its breakdown.
    totalAmountProducedOffline_ = 0;
    waitingByBuilding_.clear();
    boosted_ = false;
}

void OfflineIncome::Boost() {
    if (boosted_ || !config_) return;
    boosted_ = true;
    // Total and shares take the same factor, so the breakdown keeps its proportions: with a factor
    // of 3, 200 split 150 and 50 becomes 600 split 450 and 150.
    totalAmountProducedOffline_ *= config_->adMultiplier;
    for (BuildingIncome& share : waitingByBuilding_) share.amount *= config_->adMultiplier;
    Events::OnOfflineIncomeChanged.Raise();
}

void OfflineIncome::Upgrade() {
    if (IsOnMaxLevel() || TimeleftTillNextPay() > 0) return;
    // The price belongs to the stage being bought, not the current one, and its currency is the
    // one the instalment is taken in.
    const Price price = GetNextStage()->price;
    const double instalment = config_->priceAmountPerPay;
    Inventory* inventory = App::Player ? &App::Player->inventory : nullptr;
    if (!inventory || !inventory->HasEnough(price.currency.id, instalment)) {
        OpenWindow(WindowID::NoCurrency);
        return;
    }
    inventory->RemoveItem(price.currency.id, instalment);
    currencyPaid += instalment;
    // A price of 1000 with instalments of 300 takes four payments; the fourth brings the sum to
    // 1200, raises the level and restarts the count at 0.
    if (currencyPaid >= price.amount) {
        // An overshoot is not carried into the next stage.
        currencyPaid = 0;
        ++level;
    }
    lastTimePayTimestamp = Epoch::Timestamp() + SECONDS_BETWEEN_PAYMENTS;
    Events::OnOfflineIncomeChanged.Raise();
    AnalConsts::OfflineIncomeUpgraded(level);
}

void OfflineIncome::OnAppPaused(bool isPaused) {
    paused_ = isPaused;
    // On a resume TryShow has to run before the mark moves, or the absence would measure as zero.
    // On a pause only the mark moves, which makes this moment the start of the absence.
    if (!isPaused) TryShow();
    lastTimeOnlineTimestamp = Epoch::Timestamp();
}

void OfflineIncome::OnLevelAnimationComplete() {
    // Set before TryShow, because CanCompute refuses while it is false.
    levelAnimationComplete_ = true;
    TryShow();
    // The absence before this opening is settled now, counted or not; from here on the game is online.
    lastTimeOnlineTimestamp = Epoch::Timestamp();
}

// Before the island opens the absence that led to this run is still to be counted, so the mark waits.
void OfflineIncome::OnEverySecond() {
    if (levelAnimationComplete_ && !paused_) lastTimeOnlineTimestamp = Epoch::Timestamp();
}

// TryShow relies on this check before it dereferences config_.
bool OfflineIncome::CanCompute() const {
    return config_ && config_->isEnabled && levelAnimationComplete_ && App::Player &&
           App::Player->tutorial.IsCompleted();
}

void OfflineIncome::TryShow() {
    // A mark of 0 means there is no earlier run to measure from; without this the absence would
    // stretch back to the clock's zero point.
    if (lastTimeOnlineTimestamp == 0) {
        lastTimeOnlineTimestamp = Epoch::Timestamp();
        return;
    }
    if (!CanCompute()) return;
    const int seconds = Epoch::Elapsed(lastTimeOnlineTimestamp);
    // The lower bound turns a negative stretch, such as after the device clock was set back, into
    // 0. With a capacity of 7200, an absence of 36000 seconds counts as 7200.
    const int counted = std::clamp(seconds, 0, GetCurrentCapacityInSeconds());
    OfflineProduction& production = OfflineProduction::Current();
    const bool popupOpen = IsPopupOpen();

    // While the popup is open even a short absence goes the other way and joins the amount on
    // display.
    if (!popupOpen && counted < config_->minTimeOfflineToShowPopup) {
        // Too short for the popup: the buildings keep what they made in their own stores, as if the game had
        // run all along. Nothing is added to the waiting amount, so the absence is paid once and the cycle
        // timers move once. The simulator runs the buildings' time itself.
        if (!SimulatedClock::active) production.SkipTime(counted);
        LogReturn(seconds, counted, 0);
        Events::OnOfflineIncomeChanged.Raise();
        return;
    }

    const std::vector<BuildingIncome> made = production.CalculateProducedAmountInTime(counted);
    const double base = TotalOf(made);
    const OfflineIncomeConfig::Stage* stage = GetCurrentStage();
    // If the buildings made 1000, the modifiers raise it to 1200 and the stage multiplies by 2,
    // then 2400 is produced. AddShares gets the factor 2.4, so a building that made 250 is
    // credited 600 of it.
    const double produced =
        ModManager::Apply(base, ModType::OfflineProffits) * (stage ? stage->incomeMultiplier : 1);
    totalAmountProducedOffline_ += produced;
    // The check also prevents a division by zero when the buildings made nothing.
    if (base > 0) AddShares(made, produced / base);
    LogReturn(seconds, counted, produced);
    // A popup that is already open is not opened again; the event below tells it to refresh.
    if (!popupOpen && totalAmountProducedOffline_ > 0) OpenWindow(WindowID::OfflineIncomePopup);
    Events::OnOfflineIncomeChanged.Raise();
}

void OfflineIncome::AddShares(const std::vector<BuildingIncome>& made, double factor) {
    for (const BuildingIncome& part : made) {
        if (part.amount <= 0) continue;
        auto same = std::find_if(
            waitingByBuilding_.begin(), waitingByBuilding_.end(),
            [&part](const BuildingIncome& waiting) { return waiting.building == part.building; });
        // insert may move the vector's storage, so its returned iterator replaces the old one. New
        // buildings go to the end, while known ones add to their entry across several absences.
        if (same == waitingByBuilding_.end()) same = waitingByBuilding_.insert(same, {part.building, 0});
        same->amount += part.amount * factor;
    }
}

std::vector<BuildingIncome> OfflineIncome::WaitingByBuilding() const {
    // Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4, before the whole amount
    // is split.
    return WholeShares(waitingByBuilding_, RoundHalfToEven(totalAmountProducedOffline_));
}

void OfflineIncome::LogReturn(int seconds, int counted, double produced) const {
    Log::Msg("[Offline Income] Time offline: (" + IntExtensions::Time(seconds) + ")    |   Clamped: (" +
             IntExtensions::Time(counted) + ")\n[Offline Income] Produced amount: " +
             NumberUtils::ToPrice(produced) + "\n[Offline Income] Total produced amount: " +
             NumberUtils::ToPrice(totalAmountProducedOffline_));
}

void OfflineIncome::Initialize() {
    // An empty stage list has to leave here, since the clamp below would otherwise get an upper
    // bound of -1 under its lower bound of 0. With three stages, a level of 5 becomes 2.
    if (!config_ || config_->StageCount() == 0) return;
    const int inRange = std::clamp(level, 0, config_->StageCount() - 1);
    if (inRange == level) return;
    Log::Wrn("[Offline Income] Storage level " + std::to_string(level) + " is not a stage; set to " +
             std::to_string(inRange));
    level = inRange;
}

void OfflineIncome::DescribeFields(FieldVisitor& fields) {
    fields("level", level);
    fields("currencyPaid", currencyPaid);
    fields("lastTimeOnlineTimestamp", lastTimeOnlineTimestamp);
    fields("lastTimePayTimestamp", lastTimePayTimestamp);
}
