#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Epoch.h"
#include "core/MonoBase.h"
#include "economy/research/ResearchPriceOrder.h"
#include "engine/Signal.h"
#include "tools/simulator/RunRecord.h"

class PurchasePolicy;
class Requirement;

// The balance simulator: plays the game by itself on a simulated clock, one player action per frame, and
// keeps a progress log of what it bought and when. While active, the game clock reads its timestamp.
class Simulator : public MonoBase {
public:
    Simulator();
    ~Simulator() override;

    // Settings, set before the run (the designer panel, the command line).
    float simulationSpeed = 1;
    bool collectMiniRewards = false;
    bool doPrestige = false;
    bool useHC = false;
    bool useAds = false;
    // Minutes of one play period; after each period a day away is skipped. 0: one endless period.
    int sessionDuration = 0;
    // Seconds of simulated time from the start of the run after which it stops; 0: no limit.
    int duration = 0;
    // Stops the run once met; none: run until stopped.
    std::shared_ptr<Requirement> requirement;
    // Suspends the action loop; the clock keeps running.
    bool pause = false;

    // Run state. The game clock reads these two, which are the SimulatedClock's.
    static inline bool& active = SimulatedClock::active;
    static inline Timestamp& timeStamp = SimulatedClock::timeStamp;
    Timestamp startTimestamp = 0;
    Timestamp sessionTimestamp = 0;
    Timestamp progressInfoTimestamp = 0;
    double secondTimer = 0;
    bool isDuringPrestige = false;
    std::vector<std::string> prestigeProgress;
    std::string timeText;

    // Which buildings to buy and upgrade; the default order unless replaced before the run.
    void SetPurchasePolicy(std::unique_ptr<PurchasePolicy> policy);
    // What the run did, for the summary, the timeline and the plot.
    const RunRecord& Record() const { return record_; }

    void StartSimulation();
    void StopSimulation();
    // Sets the speed, and the engine's time scale at once while running (except during a prestige).
    void SetSpeed(float speed);
    // A day away: the game goes to the background, the clock moves 24 hours, the game comes back.
    void SkipDay();
    bool IsRunning() const { return active && running_; }
    int ElapsedSeconds() const { return Epoch::Duration(startTimestamp, timeStamp); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Step {
        PrestigeCheck,
        WaitWhileSuspended,
        BuyBuildings,
        CollectBuildings,
        MiniRewards,
        Quests,
        Researches,
        UpgradeBuildings,
        Expeditions,
        FreeGems,
        OfflineIncome,
        OfflineStorage,
        StopTest,
    };

    void AdvanceClock();
    void RunStep();
    void CheckPrestige();
    void BuyBuildings();
    void CollectBuildings();
    void PickUpMiniReward();
    void BuyResearches();
    void ClaimQuests();
    void RunExpeditions();
    void CloseOfflineIncome();
    void TakeFreeGems();
    void TestStop();
    void OnLevelAnimationComplete();
    std::string CollectedPointsText() const;
    TimelineSample Sample() const;

    std::unique_ptr<PurchasePolicy> policy_;
    ResearchPriceOrder researchOrder_;
    RunRecord record_;
    Step step_ = Step::PrestigeCheck;
    bool running_ = false;
    // A rewarded video ended since the last look: its screen waits to be closed.
    bool videoWatched_ = false;
    engine::Subscription levelAnimationComplete_;
    engine::Subscription adCompleted_;
};
