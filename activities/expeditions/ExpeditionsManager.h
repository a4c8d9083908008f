#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "activities/expeditions/Expedition.h"
#include "activities/expeditions/ShipManager.h"
#include "core/data/DataHolder.h"
#include "core/items/Price.h"
#include "economy/balance/BalanceConfig.h"
#include "engine/Signal.h"
#include "engine/routine/Routine.h"

class Inventory;

// The player's expeditions and docks: sending ships out, ending, skipping and claiming runs, the dock's
// experience and level (which set the crew available), the daily renewal and the paid one.
class ExpeditionsManager : public DataHolder<Expedition, ExpeditionConfig> {
public:
    // How often running expeditions are checked for their end, in seconds of game time.
    static constexpr double kEndCheckSeconds = 0.5;
    static constexpr std::string_view kSkipPlacement = "expedition_skip";

    // resetMoment reads the player's next daily reset moment (Player::GlobalResetTimestamp).
    ExpeditionsManager(ShipManager& ships, Inventory& inventory, std::function<Timestamp()> resetMoment);
    ~ExpeditionsManager() override;

    // The expedition picked in the list while the player chooses a ship; 0: none.
    uint64_t selectedExpeditionID = 0;
    // The dock level, from 1; it stops at the last level the balance tables describe.
    int level = 1;
    // Experience gathered toward the next level.
    double experience = 0;

    // Settles the loaded records (runs whose ship or configuration is gone, levels past the tables), ends
    // what is due and starts the end check. Runs once the player is loaded; it leaves noticing a new day to
    // the first read of the reset moment, which renews the completed expeditions through
    // Events::OnGlobalReset.
    void Resume();

    int MaxCrewCount() const;
    int AvailableCrewCount();
    int ShipsOnExpedition();
    // Experience the current level asks for; infinite without a table.
    double DockThreshold() const;
    float DockProgress() const;
    // The level the tables end at.
    int LastDockLevel() const;

    void StartExpedition(uint64_t shipID) { StartExpedition(selectedExpeditionID, shipID); }
    // Sends the ship when it is in port and the docks have crew for it.
    void StartExpedition(uint64_t expeditionID, uint64_t shipID);
    // The ship in port that the free crew can sail and that makes the run quickest (the first of equals in
    // fleet order); nullptr when none can sail.
    Ship* QuickestShipThatCanSail(uint64_t expeditionID);
    // The run time with that ship: the base duration divided by the ship's speed, rounded half to even;
    // the base duration for ship 0, and 0 without a record.
    int GetDurationForShip(uint64_t expeditionID, uint64_t shipID);
    // Only a run in progress can be skipped: with hard currency it ends now (or opens the missing-currency
    // window), with a watched video it moves the end earlier by the balance's ad skip.
    void Skip(uint64_t expeditionID, bool withHC);
    // Shows a rewarded video; when it is watched to the end the run is skipped as with an ad.
    void SkipWithVideo(uint64_t expeditionID);
    Price GetSkipPrice(uint64_t expeditionID);
    void EndExpedition(uint64_t id);
    // Completes a run whose time is up: the run is closed and its ship back in port before the rewards and
    // the dock experience are granted. A run from an earlier day opens again at once.
    void ClaimRewards(uint64_t id);
    // Twice the experience; one level at most per call, and none past the last level.
    void UpgradeDocks(double exp);
    // Opens every completed expedition again for the balance's reset price.
    void ResetCompletedForHC();

    bool IsCompleted(uint64_t id);
    // Every open expedition is completed (the ones still locked don't count).
    bool AreAllExpeditionsComplete();
    // The expedition's requirements are met: it is offered and ships may sail it.
    static bool IsUnlocked(const Expedition& record);
    bool IsAnyToClaim();
    std::vector<Expedition*> GetExpeditionsInProgress();

    // Ends every run in progress whose time is up.
    void CheckEnded();

    // The player's next daily reset moment, when completed expeditions open again.
    Timestamp NextResetMoment() const { return resetMoment_(); }
    // The balance's expedition numbers: prices, the video skip, the dock tables.
    const BalanceConfig::ExpeditionWrapper& Balance() const;

    void DescribeFields(FieldVisitor& fields) override;

private:
    void ResetRecord(Expedition& record);
    void ResetPassedDays();
    void RepairRuns();
    void KeepDockWithinTables();
    bool HasState(const Expedition& record, ExpeditionState expected) const;
    engine::Routine EndCheckRoutine();

    ShipManager& ships_;
    Inventory& inventory_;
    std::function<Timestamp()> resetMoment_;
    engine::Subscription onGlobalReset_;
    engine::RoutineHandle endCheck_;
};
