/*
 * Runs the expeditions from sailing to claim and grows the docks from what they bring. A record
 * goes from NotStarted to InProgress in StartExpedition, to ReadyForClaim in EndExpedition, and to
 * Completed or back to NotStarted in ClaimRewards. While it runs, record and ship point at each
 * other by id, and both ends must change together. Resume is called once the saved data is in
 * place: it repairs that data and starts the routine that notices finished runs. The dock level
 * sets the crew, which limits how many ships can be out.
 */
#include "activities/expeditions/ExpeditionsManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/App.h"
#include "core/Epoch.h"
#include "core/Events.h"
#include "core/Log.h"
#include "core/Player.h"
#include "core/items/Inventory.h"
#include "core/items/ItemConfig.h"
#include "core/items/Rounding.h"
#include "core/save/DerivedFields.h"
#include "services/ads/RewardedVideo.h"
#include "services/analytics/AnalConsts.h"

namespace {

// Does nothing when the game runs without windows, so a refused payment still returns normally.
void OpenNoCurrency() {
    if (App::Windows) App::Windows->Open(WindowID::NoCurrency);
}

void PlaySound(std::string_view entryName) {
    if (App::Audio) App::Audio->Play(entryName);
}

std::string TitleOf(const Expedition& record) {
    const ExpeditionConfig* config = record.Config();
    return config ? config->title : std::to_string(record.id);
}

}  // namespace

// StartExpedition and ClaimRewards ask resetMoment for the player's day; ResetPassedDays reads
// Epoch instead.
ExpeditionsManager::ExpeditionsManager(ShipManager& ships, Inventory& inventory,
                                       std::function<Timestamp()> resetMoment)
    : ships_(ships), inventory_(inventory), resetMoment_(std::move(resetMoment)) {
    // A day that passed while the game was closed arrives here too, on the first read of the reset moment.
    onGlobalReset_ = Events::OnGlobalReset.Add([this] { ResetPassedDays(); });
}

ExpeditionsManager::~ExpeditionsManager() {
    // The routine calls back into this object and must not wake after it is gone.
    endCheck_.Stop();
}

void ExpeditionsManager::Resume() {
    // Repair comes first, so that CheckEnded announces no run whose ship is lost. CheckEnded then
    // ends the runs that came due while the game was closed, without waiting for the routine.
    RepairRuns();
    KeepDockWithinTables();
    CheckEnded();
    // Stopping the earlier routine keeps a second Resume from leaving two loops running.
    endCheck_.Stop();
    endCheck_ = engine::StartRoutine(EndCheckRoutine());
}

const BalanceConfig::ExpeditionWrapper& ExpeditionsManager::Balance() const {
    // Static because a reference to it is returned; it stands in until a balance is loaded.
    static const BalanceConfig::ExpeditionWrapper none;
    return App::balance ? App::balance->expeditions : none;
}

int ExpeditionsManager::MaxCrewCount() const {
    // Levels start at 1 and the table at 0, so level 1 reads entry 0.
    return save::AtLevel(Balance().crewAmount, level - 1, 0);
}

int ExpeditionsManager::AvailableCrewCount() {
    return MaxCrewCount() - ships_.GetActiveCrewCount();
}

int ExpeditionsManager::ShipsOnExpedition() {
    return static_cast<int>(GetExpeditionsInProgress().size());
}

double ExpeditionsManager::DockThreshold() const {
    // The fallback is infinite, so a level without an entry can't be passed and its progress stays
    // at 0.
    return save::AtLevel(Balance().dockLevelThresholds, level - 1, std::numeric_limits<double>::infinity());
}

float ExpeditionsManager::DockProgress() const {
    const double threshold = DockThreshold();
    return threshold > 0 ? static_cast<float>(experience / threshold) : 1.0f;
}

int ExpeditionsManager::LastDockLevel() const {
    const auto& balance = Balance();
    // A level needs an entry in both tables, so the shorter one decides: 6 crew amounts and 5
    // thresholds give 5 levels.
    const auto levels = std::min(balance.crewAmount.size(), balance.dockLevelThresholds.size());
    return std::max(1, static_cast<int>(levels));
}

void ExpeditionsManager::StartExpedition(uint64_t expeditionID, uint64_t shipID) {
    if (shipID == 0) return;
    Ship* ship = ships_.GetData(shipID);
    if (!ship) return;
    if (!ship->IsActive() || ship->IsOnExpedition()) {
        Log::Wrn("[Expeditions] The ship " + std::to_string(shipID) +
                 " is not in port; it stays where it is");
        return;
    }
    if (AvailableCrewCount() < ship->RequiredCrew()) return;
    // The selection is dropped once ship and crew are accepted, before the expedition itself is
    // checked, so a refusal below leaves nothing selected.
    selectedExpeditionID = 0;
    Expedition* record = GetData(expeditionID);
    if (!record || !HasState(*record, ExpeditionState::NotStarted)) return;
    if (!IsUnlocked(*record)) {
        Log::Wrn("[Expeditions] '" + TitleOf(*record) + "' is not open yet; no ship sails");
        return;
    }

    // The moment is read once, so start and end lie exactly one run time apart.
    const Timestamp now = Epoch::Timestamp();
    const int runTime = GetDurationForShip(expeditionID, shipID);
    record->timestampStart = now;
    record->timestampEnd = Epoch::TimestampFromDuration(runTime, now);
    // ClaimRewards compares this with the reset moment at the claim to tell whether the run
    // belongs to an earlier day.
    record->globalResetTimestamp = resetMoment_();
    record->duration = runTime;
    record->shipID = shipID;
    record->state = ExpeditionState::InProgress;
    // This closes the link from the ship's side. RepairRuns treats a run with just one end set as
    // broken. The event comes after it, so listeners find the run complete.
    ship->expeditionID = expeditionID;
    Events::OnExpeditionStarted.Raise(expeditionID);
    PlaySound("expeditionStart");
}

Ship* ExpeditionsManager::QuickestShipThatCanSail(uint64_t expeditionID) {
    const int crew = AvailableCrewCount();
    Ship* quickest = nullptr;
    int quickestSeconds = 0;
    for (Ship* ship : ships_.GetAvailable()) {
        if (ship->RequiredCrew() > crew) continue;
        const int seconds = GetDurationForShip(expeditionID, ship->id);
        // The strict comparison lets the first of several equally quick ships win.
        if (!quickest || seconds < quickestSeconds) {
            quickest = ship;
            quickestSeconds = seconds;
        }
    }
    return quickest;
}

// An expedition or ship that can't be resolved gives 0, while ship id 0 asks for the base
// duration.
int ExpeditionsManager::GetDurationForShip(uint64_t expeditionID, uint64_t shipID) {
    const Expedition* record = GetData(expeditionID);
    const ExpeditionConfig* config = record ? record->Config() : nullptr;
    if (!config) return 0;
    if (shipID == 0) return config->duration;
    const Ship* ship = ships_.GetData(shipID);
    const ShipConfig* shipConfig = ship ? ship->Config() : nullptr;
    if (!shipConfig) return 0;
    // Content checks refuse such speeds; a remote value may still bring one.
    if (!(shipConfig->baseSpeed > 0) || !std::isfinite(shipConfig->baseSpeed)) return config->duration;
    // A base of 3600 seconds at speed 1.5 takes 2400; 25 seconds at speed 2 are 12.5 and round to
    // 12.
    const float runTime = static_cast<float>(config->duration) / shipConfig->baseSpeed;
    // A tiny speed can push the result past the int range, so it is capped before the cast.
    return static_cast<int>(std::min<double>(RoundHalfToEven(runTime), std::numeric_limits<int>::max()));
}

// Moves the end moment and leaves the state alone; the next CheckEnded finds the run due and ends
// it.
void ExpeditionsManager::Skip(uint64_t expeditionID, bool withHC) {
    Expedition* record = GetData(expeditionID);
    if (!record || record->state != ExpeditionState::InProgress) return;
    if (withHC) {
        const Price price = GetSkipPrice(expeditionID);
        // Payment comes before the end moment moves, so a failed one leaves the run untouched.
        if (!price.currency || !inventory_.Spend(price)) {
            OpenNoCurrency();
            return;
        }
        record->timestampEnd = Epoch::Timestamp();
    } else {
        // A video skip only shortens the trip, and one shorter than the skip simply ends now.
        const int skip = std::max(Balance().adSkipDuration, 0);
        const Timestamp now = Epoch::Timestamp();
        // With a skip of 1800 seconds, a run with 3000 left keeps 1200 and one with 1000 left ends
        // now. The end never lands in the past.
        record->timestampEnd = record->timestampEnd <= now + skip ? now : record->timestampEnd - skip;
    }
    Events::OnExpeditionSkipped.Raise(expeditionID);
    AnalConsts::ExpeditionSkipped(TitleOf(*record), withHC ? "hc" : "ad");
}

void ExpeditionsManager::SkipWithVideo(uint64_t expeditionID) {
    RewardedVideo* video = RewardedVideo::Current();
    if (!video) {
        Log::Wrn("[Expeditions] There are no rewarded videos; the expedition is not skipped");
        return;
    }
    // The video may end after this player is gone; the loaded one takes the skip.
    video->Show(
        kSkipPlacement,
        [expeditionID] {
            // Skip checks the state again, so a run that finished during the video is not changed.
            if (App::Player) App::Player->expeditions.Skip(expeditionID, false);
        },
        nullptr);
}

Price ExpeditionsManager::GetSkipPrice(uint64_t expeditionID) {
    const Expedition* record = GetData(expeditionID);
    return record ? record->SkipPrice() : Price{};
}

void ExpeditionsManager::EndExpedition(uint64_t id) {
    Expedition* record = GetData(id);
    if (!record || !HasState(*record, ExpeditionState::InProgress)) return;
    // The ship stays tied to the expedition, and its crew stays busy, until the claim.
    record->state = ExpeditionState::ReadyForClaim;
    Events::OnExpeditionEnded.Raise(id);
}

void ExpeditionsManager::ClaimRewards(uint64_t id) {
    Expedition* record = GetData(id);
    if (!record || !HasState(*record, ExpeditionState::ReadyForClaim)) return;
    // A run started before the last reset doesn't use up today's turn: its record is reset and can
    // sail again at once. A run of the current day becomes Completed and waits.
    if (record->globalResetTimestamp < resetMoment_()) {
        ResetRecord(*record);
    } else {
        if (Ship* ship = ships_.data.Find(record->shipID)) ship->expeditionID = 0;
        record->state = ExpeditionState::Completed;
        record->shipID = 0;
    }
    const ExpeditionConfig* config = record->Config();
    // The state has already moved on, so a second claim set off by a reward is refused.
    if (config) config->ClaimRewards();
    UpgradeDocks(config ? config->experience : 0);
    Events::OnExpeditionCompleted.Raise(id);
    AnalConsts::ExpeditionCompleted(TitleOf(*record));
}

void ExpeditionsManager::UpgradeDocks(double exp) {
    if (!std::isfinite(exp)) {
        Log::Wrn("[Expeditions] Dock experience that is not a number is ignored");
        exp = 0;
    }
    // Read before the level changes, since the experience has to pay the threshold of the level
    // being left.
    const double threshold = DockThreshold();
    // Experience of 50 adds 100.
    experience += exp + exp;
    if (level >= LastDockLevel()) {
        // The docks are as big as they get: the bar stays full.
        experience = std::min(experience, threshold);
    } else if (experience >= threshold) {
        // One level per call, and the rest carries over: 90 saved plus 100 earned against a
        // threshold of 100 leaves 90 at the next level.
        experience -= threshold;
        level += 1;
    }
    Events::OnDockUpgraded.Raise();
}

void ExpeditionsManager::ResetCompletedForHC() {
    const auto& balance = Balance();
    if (!inventory_.HasEnough(balance.resetCurrency, balance.resetPrice)) {
        OpenNoCurrency();
        return;
    }
    inventory_.RemoveItem(balance.resetCurrency, balance.resetPrice);
    for (auto& [id, record] : data) {
        // Runs still out or waiting for their claim are left as they are.
        if (record.state == ExpeditionState::Completed) ResetRecord(record);
    }
    // Sent once for the whole reset, however many records it renewed.
    Events::OnExpeditionCompleted.Raise(0);
}

bool ExpeditionsManager::IsCompleted(uint64_t id) {
    const Expedition* record = GetData(id);
    return record && record->state == ExpeditionState::Completed;
}

bool ExpeditionsManager::AreAllExpeditionsComplete() {
    // Locked expeditions don't hold the day back. With no open expedition at all the answer is
    // true.
    return std::ranges::all_of(data, [](const auto& entry) {
        return entry.second.state == ExpeditionState::Completed || !IsUnlocked(entry.second);
    });
}

bool ExpeditionsManager::IsUnlocked(const Expedition& record) {
    const ExpeditionConfig* config = record.Config();
    // A record without a configuration counts as locked, so it can't be started.
    return config && config->IsUnlocked();
}

bool ExpeditionsManager::IsAnyToClaim() {
    return std::ranges::any_of(
        data, [](const auto& entry) { return entry.second.state == ExpeditionState::ReadyForClaim; });
}

std::vector<Expedition*> ExpeditionsManager::GetExpeditionsInProgress() {
    std::vector<Expedition*> running;
    for (auto& [id, record] : data) {
        // The pointers lead to the records in data, not to copies, and include runs waiting for
        // their claim.
        if (record.IsRunning()) running.push_back(&record);
    }
    return running;
}

void ExpeditionsManager::CheckEnded() {
    // The ids are gathered first because EndExpedition raises an event, and a listener that
    // changes the records would disturb the loop over them.
    std::vector<uint64_t> due;
    for (auto& [id, record] : data) {
        if (record.state == ExpeditionState::InProgress && record.SecondsLeft() == 0) due.push_back(id);
    }
    for (uint64_t id : due) EndExpedition(id);
}

void ExpeditionsManager::DescribeFields(FieldVisitor& fields) {
    DataHolder::DescribeFields(fields);
    fields("selectedExpeditionID", selectedExpeditionID);
    fields("level", level);
    fields("experience", experience);
}

void ExpeditionsManager::ResetRecord(Expedition& record) {
    // A reset record keeps its old shipID, and that ship may since have sailed elsewhere. It is
    // freed only if it still points back at this record.
    if (Ship* ship = ships_.data.Find(record.shipID); ship && ship->expeditionID == record.id)
        ship->expeditionID = 0;
    record.duration = 0;
    record.state = ExpeditionState::NotStarted;
    record.timestampStart = 0;
    record.timestampEnd = 0;
}

void ExpeditionsManager::ResetPassedDays() {
    // The player has just taken this moment; reading it through the player again could announce a reset of
    // its own from inside this one.
    const Timestamp today = Epoch::GlobalResetTimestamp();
    for (auto& [id, record] : data) {
        // Runs that are out or unclaimed pass the reset untouched; ClaimRewards settles which day
        // they belong to.
        if (record.state == ExpeditionState::Completed && record.globalResetTimestamp < today)
            ResetRecord(record);
    }
}

// Restores the two-way link in two passes. The first resets runs whose state is unknown or whose
// ship doesn't point back, the second brings home ships whose expedition doesn't name them. The
// second relies on the first having already reset the broken runs.
void ExpeditionsManager::RepairRuns() {
    for (auto& [id, record] : data) {
        const bool knownState =
            record.state >= ExpeditionState::NotStarted && record.state <= ExpeditionState::Completed;
        const Ship* ship = ships_.data.Find(record.shipID);
        if (knownState && (!record.IsRunning() || (ship && ship->expeditionID == id))) continue;
        Log::Wrn("[Expeditions] The run of '" + TitleOf(record) +
                 "' has lost its ship or its state; the expedition can be started again");
        ResetRecord(record);
    }
    for (auto& [id, ship] : ships_.data) {
        if (!ship.IsOnExpedition()) continue;
        const Expedition* record = data.Find(ship.expeditionID);
        if (record && record->IsRunning() && record->shipID == id) continue;
        Log::Wrn("[Expeditions] The ship " + std::to_string(id) + " was out on expedition " +
                 std::to_string(ship.expeditionID) + ", which no longer runs; it is back in port");
        ship.expeditionID = 0;
    }
}

void ExpeditionsManager::KeepDockWithinTables() {
    const auto& balance = Balance();
    // Without tables LastDockLevel gives 1, and a good saved level would be cut down to it.
    if (balance.crewAmount.empty() || balance.dockLevelThresholds.empty()) return;
    const int last = LastDockLevel();
    if (level >= 1 && level <= last) return;
    Log::Wrn("[Expeditions] The docks were saved at level " + std::to_string(level) + "; they are at level " +
             std::to_string(std::clamp(level, 1, last)) + " now");
    // With 5 levels, a saved 7 becomes 5 and a saved 0 becomes 1.
    level = std::clamp(level, 1, last);
}

// For steps that expect one exact state: a mismatch is logged as an error and the caller gives up.
bool ExpeditionsManager::HasState(const Expedition& record, ExpeditionState expected) const {
    if (record.state == expected) return true;
    Log::Err("[Expeditions] Wrong state, expected: " + std::string(ExpeditionStateName(expected)) +
             ", received: " + std::string(ExpeditionStateName(record.state)));
    return false;
}

engine::Routine ExpeditionsManager::EndCheckRoutine() {
    // Has no end of its own; it runs until endCheck_ is stopped. A finished run can therefore wait
    // about one interval before it is announced.
    while (true) {
        co_await engine::WaitSeconds{kEndCheckSeconds};
        CheckEnded();
    }
}
