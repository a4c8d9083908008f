/*
 * Plays the game unattended at a raised time scale and records how it goes. StartSimulation resets
 * the clock and the record, after which each Update moves the simulated clock and carries out a
 * single step of a repeating cycle, from the prestige check to the stop test. The steps act on
 * App::Player through the game's own managers, with purchases left to the policy. Results go to
 * the text lines in prestigeProgress and to record_, and StopSimulation adds the last sample and
 * restores normal speed and autosaving.
 */
#include "tools/Simulator.h"

#include <algorithm>
#include <cmath>

#include "activities/expeditions/ExpeditionsManager.h"
#include "activities/minirewards/MiniRewardsManager.h"
#include "activities/quests/QuestsManager.h"
#include "core/App.h"
#include "core/Epoch.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/IntExtensions.h"
#include "core/Log.h"
#include "core/NumberUtils.h"
#include "core/Player.h"
#include "core/SaveManager.h"
#include "core/items/ItemConfig.h"
#include "core/rewards/Requirement.h"
#include "economy/Economy.h"
#include "economy/balance/BalanceConfig.h"
#include "economy/generators/GeneratorComponent.h"
#include "economy/generators/GeneratorConfig.h"
#include "economy/offline/OfflineIncomePopupState.h"
#include "economy/research/ResearchManager.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "presentation/windows/WindowManager.h"
#include "presentation/world/WorldManager.h"
#include "services/ads/RewardedVideo.h"
#include "services/ads/StandInAdVideo.h"
#include "tools/simulator/PurchasePolicy.h"
#include "tutorial/TutorialComponent.h"

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kProgressLineSeconds = 60;

// Also false when the balance or the currency's config is missing, in which case CheckPrestige
// asks for an ordinary prestige.
bool CanPaySuperPrestige(const Player& player) {
    const ItemConfig* hardCurrency = GM::Instance() ? GM::Instance()->HardCurrencyConfig() : nullptr;
    return App::balance && hardCurrency &&
           player.inventory.HasEnough(hardCurrency->id, App::balance->prestige.superPrestigePrice);
}

// True only when there is a next stage, its waiting time is over and the inventory holds the
// amount due.
bool CanPayOfflineStorage(const OfflineIncome& storage, const Inventory& inventory) {
    const OfflineIncomeConfig::Stage* next = storage.GetNextStage();
    return next && storage.TimeleftTillNextPay() == 0 &&
           inventory.HasEnough(next->price.currency.id, storage.AmountToPay());
}

}  // namespace

Simulator::Simulator() : policy_(std::make_unique<InOrderPolicy>()) {}

Simulator::~Simulator() = default;

void Simulator::SetPurchasePolicy(std::unique_ptr<PurchasePolicy> policy) {
    // A null policy is ignored, so policy_ is never empty. PurchasePolicy::Create returns null for
    // an unknown name, and passing that on keeps the policy in use.
    if (policy) policy_ = std::move(policy);
}

void Simulator::StartSimulation() {
    startTimestamp = timeStamp = sessionTimestamp = Epoch::Timestamp();
    // Zero lies before any current timestamp, so the first whole second writes a progress line and
    // a sample straight away, and the timeline starts near zero.
    progressInfoTimestamp = 0;
    secondTimer = 0;
    prestigeProgress.clear();
    timeText.clear();
    record_.Clear();
    isDuringPrestige = false;

    engine::Time::SetTimeScale(simulationSpeed);
    // A run plays hours a second: saving every half minute of its play would write the file many times a
    // second.
    if (App::SaveManager) App::SaveManager->autosave = false;
    active = true;
    running_ = true;
    step_ = Step::PrestigeCheck;

    if (App::Player && !App::Player->tutorial.IsCompleted()) {
        if (TutorialComponent* tutorial = TutorialComponent::Instance()) tutorial->CompleteAll();
    }
    Log::Msg("[Simulator] Started at speed " + NumberUtils::Format(simulationSpeed));
}

void Simulator::StopSimulation() {
    // Makes a second stop harmless: OnDestroy calls this whether or not a run is still going.
    if (!running_) return;
    Log::Msg("[Simulator] Simulation time: " + IntExtensions::Time(ElapsedSeconds()));
    // A closing sample, taken between the minute marks if need be, so that the timeline reaches
    // the moment of the stop.
    record_.AddSample(Sample());
    active = false;
    running_ = false;
    engine::Time::SetTimeScale(1);
    if (App::SaveManager) App::SaveManager->autosave = true;
    std::string progress;
    for (const std::string& line : prestigeProgress) progress += line + '\n';
    if (!progress.empty()) Log::Msg(progress);
}

void Simulator::SetSpeed(float speed) {
    simulationSpeed = speed;
    // During a prestige the new speed is only stored, and OnLevelAnimationComplete applies it once
    // the animation is over.
    if (active && !isDuringPrestige) engine::Time::SetTimeScale(speed);
}

// The game goes to the background first and comes back after the clock moved, so the offline income counts
// the whole day as time away, exactly as when a player closes the game for a day.
void Simulator::SkipDay() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return;
    engine->SetPaused(true);
    timeStamp += kSecondsPerDay;
    // Moves the last action forward by the same day, so the absence doesn't show up as the longest
    // wait.
    record_.NoteTimeAway(kSecondsPerDay);
    engine->SetPaused(false);
}

void Simulator::OnEnable() {
    levelAnimationComplete_ = Events::OnLevelAnimationComplete.Add([this] { OnLevelAnimationComplete(); });
    // Only a flag is set here; TakeFreeGems acts on it when its turn comes in the cycle.
    adCompleted_ = Events::OnAdCompleted.Add([this] { videoWatched_ = true; });
}

void Simulator::OnDisable() {
    levelAnimationComplete_.Reset();
    adCompleted_.Reset();
}

void Simulator::OnDestroy() {
    StopSimulation();
}

void Simulator::Update() {
    if (!IsRunning()) return;
    AdvanceClock();
    // Asked again because AdvanceClock may have reached the run's duration and stopped it.
    if (IsRunning()) RunStep();
}

// Whole simulated seconds move the clock; the fraction is kept for the next frame, so the simulated clock
// keeps pace with the game time at any speed.
void Simulator::AdvanceClock() {
    secondTimer += engine::Time::DeltaTime();
    if (secondTimer < 1) return;
    // A frame can span many simulated seconds. With 0.4 left over and 1.7 added, the clock moves
    // by 2 and 0.1 stays for the next frame.
    const double whole = std::floor(secondTimer);
    timeStamp += static_cast<int>(whole);
    secondTimer -= whole;
    timeText = IntExtensions::Time(ElapsedSeconds());

    // The session length is in minutes and the clock in seconds, so 30 means a skipped day after
    // 1800 seconds of play. Zero or less turns skipping off.
    if (sessionDuration > 0 && timeStamp - sessionTimestamp >= sessionDuration * 60) {
        SkipDay();
        // Taken after the skip, so the new session begins on the next day. The old start would
        // make the skipped day count as play and trigger another skip at once.
        sessionTimestamp = timeStamp;
    }
    if (timeStamp >= progressInfoTimestamp) {
        // Counted from the current time rather than from the previous mark, so a jump of a whole
        // day yields one line and one sample instead of 1440.
        progressInfoTimestamp = timeStamp + kProgressLineSeconds;
        prestigeProgress.push_back(CollectedPointsText() + " | " + timeText);
        record_.AddSample(Sample());
    }
    // Checked last, so a minute line due at the same moment is still written before the run ends.
    // The duration is in seconds, and zero means no limit.
    if (duration > 0 && ElapsedSeconds() >= duration) StopSimulation();
}

// One step per frame, which lets the game react between steps. A full cycle therefore takes more
// simulated time at higher speeds.
void Simulator::RunStep() {
    switch (step_) {
        case Step::PrestigeCheck:
            CheckPrestige();
            break;
        case Step::WaitWhileSuspended:
            // Returning without moving on repeats this step each frame, so nothing is bought or
            // collected until the prestige or the pause is over. The clock still advances, since
            // AdvanceClock runs before the steps.
            if (isDuringPrestige || pause) return;
            break;
        case Step::BuyBuildings:
            BuyBuildings();
            break;
        case Step::CollectBuildings:
            CollectBuildings();
            break;
        case Step::MiniRewards:
            if (collectMiniRewards) PickUpMiniReward();
            break;
        case Step::Quests:
            ClaimQuests();
            break;
        case Step::Researches:
            BuyResearches();
            break;
        case Step::UpgradeBuildings:
            // However many upgrades were paid, they count as one action, and a step that paid for
            // none leaves the current wait running.
            if (App::Player && policy_->UpgradeBuildings(App::Player->generators) > 0)
                record_.NoteAction(ElapsedSeconds());
            break;
        case Step::Expeditions:
            RunExpeditions();
            break;
        case Step::FreeGems:
            TakeFreeGems();
            break;
        case Step::OfflineIncome:
            CloseOfflineIncome();
            break;
        case Step::OfflineStorage:
            if (App::Player && CanPayOfflineStorage(App::Player->offlineIncome, App::Player->inventory))
                App::Player->offlineIncome.Upgrade();
            break;
        case Step::StopTest:
            if (requirement && requirement->IsMet()) StopSimulation();
            // Closes the cycle by hand, because the increment below must not go past the last
            // step.
            step_ = Step::PrestigeCheck;
            return;
    }
    // The order of the enumerators is the order of play, so a new step takes its place in the
    // cycle from where it stands in the enum.
    step_ = static_cast<Step>(static_cast<int>(step_) + 1);
}

void Simulator::CheckPrestige() {
    Player* player = App::Player;
    if (!doPrestige || !player || !player->prestige.AreCriteriaMet()) return;
    WorldManager* world = GM::Instance() ? GM::Instance()->WorldManager() : nullptr;
    if (!world) {
        Log::Wrn("[Simulator] There is no world manager to prestige with");
        return;
    }
    // Raised before the prestige is started, because OnLevelAnimationComplete ignores the event
    // while the flag is down and the run would then wait forever.
    isDuringPrestige = true;
    // The level animation plays at normal speed; the run's speed returns when it completes.
    engine::Time::SetTimeScale(1);
    world->Prestige(useHC && CanPaySuperPrestige(*player));
    const int nextLevel = player->prestige.level + 1;
    prestigeProgress.push_back("Prestige lvl: " + std::to_string(nextLevel) + " | " + timeText);
    // The milestone goes first because it opens the new island's entry. The action noted next then
    // adds a wait of 0 to that entry, and the time before the prestige counts only towards the
    // longest wait of the run.
    record_.AddMilestone(Milestone::Kind::Prestige, std::to_string(nextLevel), ElapsedSeconds());
    record_.NoteAction(ElapsedSeconds());
}

void Simulator::BuyBuildings() {
    if (!App::Player) return;
    // Buildings bought in one step share the same second, so the first one closes the wait and the
    // others add nothing to it.
    for (GeneratorComponent* building : policy_->BuyBuildings(App::Player->generators)) {
        const std::string title = building->Config() ? building->Config()->title : "?";
        prestigeProgress.push_back(CollectedPointsText() + " | " + timeText + " Building Bought: " + title);
        record_.AddMilestone(Milestone::Kind::Building, title, ElapsedSeconds());
        record_.NoteAction(ElapsedSeconds());
    }
}

void Simulator::PickUpMiniReward() {
    MiniRewardsManager* rewards =
        MiniRewardsManager::IsInitialized() ? MiniRewardsManager::Instance() : nullptr;
    // Picking up a reward isn't noted as an action, so it doesn't shorten a recorded wait. The
    // same goes for quests, expeditions and gems.
    if (rewards && rewards->IsAnyRewardActive()) rewards->RewardFound();
}

// Cheapest first, each tried once a pass. Until a purchase moves the prices, a research the player can't pay
// for is passed over without working its bill out again.
void Simulator::BuyResearches() {
    if (!App::Player) return;
    ResearchManager& researches = App::Player->researches;
    bool bought = false;
    for (const ResearchOffer* offer : researchOrder_.Available(researches)) {
        // Once something has been bought, the earlier answer on affordability may no longer hold,
        // so each remaining research is put to Buy itself.
        if (!bought && !offer->Affordable()) continue;
        if (researches.Buy(offer->research->id)) {
            bought = true;
            record_.NoteAction(ElapsedSeconds());
        }
    }
}

void Simulator::ClaimQuests() {
    if (!App::Player) return;
    QuestsManager& quests = App::Player->quests;
    for (const Quest* quest : quests.GetAvailable()) quests.Claim(quest->id);
    // Tried on every pass after the single claims, whether or not any of them was there to take.
    quests.ClaimMainReward();
}

// Shortest first: a finished run is claimed (which brings its ship home), then a free ship goes out on a run
// not yet started. Claims come first even with every ship out, since only a claim brings a ship back.
void Simulator::RunExpeditions() {
    if (!App::Player) return;
    ExpeditionsManager& expeditions = App::Player->expeditions;
    // Pointers are sorted rather than the records, so the manager's data keeps its own order and
    // changes of state reach it directly.
    std::vector<Expedition*> byDuration;
    for (auto& [id, record] : expeditions.data) byDuration.push_back(&record);
    std::ranges::stable_sort(byDuration, {}, [](const Expedition* record) {
        // An expedition without a config counts as 0 long and comes first; equal durations keep
        // the order of the data.
        return record->Config() ? record->Config()->duration : 0;
    });
    for (Expedition* record : byDuration) {
        if (record->state == ExpeditionState::ReadyForClaim) expeditions.ClaimRewards(record->id);
        // The state is read again after the claim, so an expedition that the claim has put back to
        // not started can sail again in the same pass.
        if (record->state != ExpeditionState::NotStarted || !ExpeditionsManager::IsUnlocked(*record))
            continue;
        if (Ship* ship = expeditions.QuickestShipThatCanSail(record->id))
            expeditions.StartExpedition(record->id, ship->id);
    }
}

// The shop's free gems are a rewarded video each, watched only in a run with ads. A watched video of the
// stand-in network stays on screen until closed, as the player closes it.
void Simulator::TakeFreeGems() {
    if (!useAds || !App::Player) return;
    // Any completed ad raises the flag, so a rewarded video that CloseOfflineIncome started is
    // closed here as well. This comes before a new video is asked for.
    if (videoWatched_) {
        videoWatched_ = false;
        for (StandInAdVideo* video : engine::SceneManager::FindObjectsOfType<StandInAdVideo>())
            if (video->IsRewarded()) video->Close();
    }
    Shop& shop = App::Player->shop;
    // A video is started only when a network is there and the free gems' waiting time has run out.
    if (RewardedVideo::Current() && shop.FreeAdGamesTimeout() == 0) shop.AddHCForAd();
}

void Simulator::CollectBuildings() {
    if (!App::Player) return;
    for (GeneratorComponent* building : App::Player->generators.GetActiveGenerators()) building->TryCollect();
}

// The popup is taken as a player would: the video first when ads are on (a watched video closes it), else
// collected and closed at once.
void Simulator::CloseOfflineIncome() {
    if (!App::Player) return;
    OfflineIncome& offline = App::Player->offlineIncome;
    const bool popupOpen = App::Windows && App::Windows->IsOpened(WindowID::OfflineIncomePopup);
    // Income may be waiting without its popup on screen, so either one is enough to go on. With
    // neither there is nothing to do.
    if (!popupOpen && offline.TotalAmountProducedOffline() <= 0) return;
    // A popup state made just for this step offers the popup's own operations even when the window
    // isn't open.
    OfflineIncomePopupState popup(offline);
    if (useAds && !offline.IsBoosted() && RewardedVideo::Current()) {
        popup.DoubleUp();
        // Leaves only when the boost is already in place after the call; otherwise the popup is
        // closed below in the same step.
        if (offline.IsBoosted()) return;
    }
    popup.Close();
}

void Simulator::OnLevelAnimationComplete() {
    // Level animations that don't belong to a prestige of the run are ignored.
    if (!isDuringPrestige) return;
    isDuringPrestige = false;
    // If the run was stopped during the animation, the normal speed set by StopSimulation stays.
    if (active) engine::Time::SetTimeScale(simulationSpeed);
}

std::string Simulator::CollectedPointsText() const {
    return NumberUtils::Format(App::Player ? App::Player->prestige.collectedAmount : 0);
}

// Reads the state of the moment for the timeline. Without a player, the fields taken from it keep
// their defaults, so a sample can be taken at any time.
TimelineSample Simulator::Sample() const {
    TimelineSample sample;
    sample.seconds = ElapsedSeconds();
    if (const Player* player = App::Player) {
        const ItemConfig* soft = GM::Instance() ? GM::Instance()->SoftCurrencyConfig() : nullptr;
        sample.softCurrency = soft ? player->inventory.GetAmount(soft->id) : 0;
        sample.prestigePoints = player->prestige.collectedAmount;
        sample.prestigeLevel = player->prestige.level;
        sample.buildingsBought = static_cast<int>(App::Player->generators.GetActiveGenerators().size());
    }
    sample.incomePerSecond = Economy::EarningPerSecond(false);
    // Covers finished waits only: a wait still going on shows up in the samples after the action
    // that ends it.
    sample.longestWait = record_.LongestWait();
    if (const Player* player = App::Player) {
        sample.skillPoints = player->skills.skillPoints;
        // Adds up levels rather than counting researches: levels 2, 1 and 0 give 3.
        for (const auto& [id, research] : player->researches.data) sample.researches += research.level;
    }
    return sample;
}
