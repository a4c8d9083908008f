/*
 * Shows one treasure at a time on the island, pays for it when it is tapped and hides it when its
 * time is up. The one-second event drives showing and expiry, map taps lead to RewardFound, and a
 * loaded level builds the spots, which list themselves through Add. currentReward and gameVisible
 * hold the state of the shown treasure; both ways out, RewardFound and HideCurrent, clear them and
 * stamp lastRewardTimestamp, which starts the next pause.
 */
#include "activities/minirewards/MiniRewardsManager.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/App.h"
#include "core/Epoch.h"
#include "core/Events.h"
#include "core/Log.h"
#include "core/MRnd.h"
#include "core/Player.h"
#include "core/TreasurePresenter.h"
#include "core/config/ConfigManager.h"
#include "core/items/CurrencyTokens.h"
#include "economy/modifiers/ModManager.h"
#include "engine/Scene.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/world/Physics.h"

namespace {

constexpr int kRewardTokens = 5;
// The tap area of a treasure that no interface draws.
constexpr float kUnseenTreasureRadius = 0.4f;

void PlaySound(std::string_view entryName) {
    if (App::Audio) App::Audio->Play(entryName);
}

// Where the treasure stands on the screen, for its tokens to rise from; nothing without a camera.
std::optional<engine::Vec2> ScreenPointOf(const MiniRewardComponent& spot) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    return camera->WorldToScreen(spot.Position());
}

// The spots of the island, or of the nearest island before it that has its own.
const MiniRewardSpotsConfig* FindSpots(int prestigeLevel) {
    if (!App::Configs) return nullptr;
    // Levels outside the range use the nearest end. With spot sets for levels 1 and 3, an island
    // value of 2 takes the set of level 1.
    const int island = std::clamp(prestigeLevel, 1, Prestige::kIslandScenes);
    const MiniRewardSpotsConfig* found = nullptr;
    for (const MiniRewardSpotsConfig* spots : App::Configs->GetAll<MiniRewardSpotsConfig>()) {
        if (spots->level <= island && (!found || spots->level > found->level)) found = spots;
    }
    return found;
}

// The interface sees the treasure off while it is still on the island.
void SeeOff(const MiniRewardComponent& spot, bool collected) {
    const engine::SceneObject* treasure = spot.content.Get();
    TreasurePresenter* presenter = TreasurePresenter::Current();
    if (treasure && presenter) presenter->SeeOff(*treasure, collected);
}

}  // namespace

void MiniRewardsManager::Add(MiniRewardComponent& spot) {
    // A spot adds itself each time it is enabled, so a repeated call must not list it twice and
    // raise its chance.
    const bool listed = std::any_of(miniRewards.begin(), miniRewards.end(),
                                    [&spot](const auto& known) { return known.Get() == &spot; });
    if (!listed) miniRewards.emplace_back(&spot);
}

void MiniRewardsManager::Remove(MiniRewardComponent& spot) {
    std::erase_if(miniRewards, [&spot](const auto& listed) { return listed.Get() == &spot; });
}

void MiniRewardsManager::OnEverySecond() {
    // A treasure shown in this call is counted at once: with a duration of 3 the timer reads 1
    // now, then 2 and 3 in the next two seconds, and the treasure goes at 3.
    TryShow();
    if (!IsAnyRewardActive()) return;
    timer += 1;
    if (config && timer >= config->duration) {
        HideCurrent();
        timer = 0;
    }
}

bool MiniRewardsManager::CanBeShown() const {
    if (!config || !App::Player || !App::Player->tutorial.IsCompleted()) return false;
    const Timestamp now = Epoch::Timestamp();
    // Both waits must be over: with a start at 1000 and 30 quiet seconds, and a last treasure gone
    // at 1020 with 60 between, the first chance comes at 1080.
    return now >= App::gameStartedTimestamp + config->minSecondsAfterGameStart &&
           now >= lastRewardTimestamp + config->minSecondsBetweenRewards && !levelAnimationRunning &&
           !IsAnyRewardActive();
}

void MiniRewardsManager::TryShow() {
    if (!CanBeShown()) return;
    // CanBeShown has made sure of config. NaN counts as no chance below, since converting it to
    // int would be undefined.
    const double modified = ModManager::CalcAll(config->spawnChance, ModType::MiniRewardsSpawnRatio);
    // Truncated, not rounded: 7.9 rolls as 7.
    const int chance = static_cast<int>(std::clamp(std::isnan(modified) ? 0.0 : modified, 0.0, 100.0));
    if (!MRnd::Roll(chance)) return;
    // Destroyed spots go first, because the weight lookup below dereferences each entry.
    std::erase_if(miniRewards, [](const auto& spot) { return spot.Get() == nullptr; });
    auto* picked = MRnd::Pick(miniRewards, [](const auto& spot) { return spot->Weight(); });
    if (!picked) return;
    currentReward = picked->Get();
    currentReward->Show();
    timer = 0;
    gameVisible = true;
    PlaySound("miniRewardShowUp");
}

void MiniRewardsManager::RewardFound() {
    MiniRewardComponent* spot = currentReward.Get();
    if (!spot) return;
    const MiniRewardType type = spot->type;
    SeeOff(*spot, true);
    spot->Hide();
    // A reward without an amount credits nothing and logs nothing here; in each case the treasure
    // is used up and the event below is raised.
    if (const ItemReward* reward = config ? config->GetReward() : nullptr) {
        if (const std::optional<double> amount = reward->Amount()) {
            CurrencyTokens::Credit(reward->Item(), ModManager::CalcAll(*amount, ModType::MiniRewardProfits),
                                   kRewardTokens, 1, ScreenPointOf(*spot));
        }
    } else {
        Log::Wrn("[MiniRewards] There is no reward to pay for the treasure");
    }
    // The state is cleared before the event, so a listener that asks the manager finds no treasure
    // and the pause already running.
    gameVisible = false;
    lastRewardTimestamp = Epoch::Timestamp();
    currentReward = nullptr;
    PlaySound("miniRewardPickup");
    Events::OnMiniRewardFound.Raise(type);
}

void MiniRewardsManager::ForceHideCurrent() {
    // HideCurrent also restarts the pause, so it is called only when something is shown; otherwise
    // a level animation would put off the next treasure.
    if (IsAnyRewardActive()) HideCurrent();
}

void MiniRewardsManager::PlaceSpots() {
    const int level = App::Player ? App::Player->PrestigeLevel() : 1;
    const MiniRewardSpotsConfig* spots = FindSpots(level);
    if (!spots) {
        Log::Wrn("[MiniRewards] The island of level " + std::to_string(level) + " has no treasure spots");
        return;
    }
    engine::SceneObject& root = engine::SceneManager::CreateObject("Mini Rewards");
    for (const MiniRewardSpotsConfig::Spot& place : spots->spots) {
        engine::SceneObject& object = root.CreateChild("Mini Reward Spot");
        object.GetTransform().localPosition = {place.x, place.y, 0};
        engine::SceneObject& treasure = object.CreateChild("Treasure");
        // Switched off by hand, since content is set only after the spot component has been added,
        // and its own Hide may find nothing to switch off.
        treasure.SetActive(false);
        if (TreasurePresenter* presenter = TreasurePresenter::Current())
            presenter->Dress(treasure, place.type);
        else
            treasure.AddComponent<engine::CircleCollider>().radius = kUnseenTreasureRadius;
        auto& spot = object.AddComponent<MiniRewardComponent>();
        spot.type = place.type;
        spot.weight = place.weight;
        spot.content = &treasure;
    }
}

void MiniRewardsManager::Awake() {
    config = App::Configs ? App::Configs->Get<MiniRewardsConfig>() : nullptr;
    if (!config) Log::Wrn("[MiniRewards] The content has no MiniRewardsConfig: no treasure ever shows up");
    subscriptions_.push_back(Events::OnEverySecond.Add([this] { OnEverySecond(); }));
    subscriptions_.push_back(Events::OnLevelAnimationStarted.Add([this] {
        ForceHideCurrent();
        levelAnimationRunning = true;
    }));
    subscriptions_.push_back(Events::OnLevelAnimationComplete.Add([this] { levelAnimationRunning = false; }));
    subscriptions_.push_back(Events::OnLevelLoaded.Add([this] { PlaceSpots(); }));
    subscriptions_.push_back(
        Events::OnMapTapped.Add([this](const engine::RaycastHit& hit) { OnMapTapped(hit); }));
}

void MiniRewardsManager::OnDestroy() {
    // The handlers capture this, so they must be gone before the object is.
    subscriptions_.clear();
    Singleton::OnDestroy();
}

void MiniRewardsManager::OnMapTapped(const engine::RaycastHit& hit) {
    // The tap hits the treasure, while the component sits on its parent, so the search climbs from
    // the object that was hit.
    for (const engine::SceneObject* object = hit.Object(); object; object = object->Parent()) {
        if (object->GetComponent<MiniRewardComponent>()) {
            RewardFound();
            return;
        }
    }
}

void MiniRewardsManager::HideCurrent() {
    // If the spot has been destroyed meanwhile there is nothing to see off, but the state below is
    // still cleared and the pause starts.
    if (MiniRewardComponent* spot = currentReward.Get()) {
        SeeOff(*spot, false);
        spot->Hide();
    }
    currentReward = nullptr;
    gameVisible = false;
    lastRewardTimestamp = Epoch::Timestamp();
}
