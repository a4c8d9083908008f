#include "presentation/villagers/NPCManager.h"

#include <algorithm>

#include "core/App.h"
#include "core/Epoch.h"
#include "core/Events.h"
#include "core/Player.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "presentation/effects/EffectRandom.h"
#include "presentation/villagers/NPCController.h"
#include "presentation/windows/WindowManager.h"

namespace {

// The marker floats this high above the villager's feet.
constexpr float kMarkerHeight = 0.62f;

}  // namespace

int NPCManager::WantedPopulation() {
    if (!App::Player) return 0;
    int wanted = 0;
    for (auto& [id, generator] : App::Player->generators.data) {
        if (generator.isBought) wanted += generator.GetSubLevel() + 1;
    }
    return wanted;
}

void NPCManager::OnEnable() {
    config = App::balance ? &App::balance->npcIdea : nullptr;
    subscriptions_.push_back(Events::OnGeneratorBought.Add([this](uint64_t) { Spawn(); }));
    subscriptions_.push_back(Events::OnGeneratorSubLevelIncreased.Add([this](uint64_t) { Spawn(); }));
    subscriptions_.push_back(Events::OnEverySecond.Add([this] { OnEverySecond(); }));
    subscriptions_.push_back(Events::OnLevelLoaded.Add([this] { ClearAll(); }));
}

void NPCManager::OnDisable() {
    subscriptions_.clear();
}

void NPCManager::Initialize(std::vector<engine::Vec3> positions) {
    targets = std::move(positions);
    isInitialized = true;
    Spawn();
}

void NPCManager::Spawn() {
    if (!isInitialized || targets.empty() || !npcTemplate) return;
    const int current = static_cast<int>(npcs.size());
    if (current >= MAX_POPULATION) return;
    const int missing = std::clamp(WantedPopulation() - current, 0, MAX_POPULATION - current);
    // Where a villager appears and who has the idea only show something: the effects' random source, not
    // the game's.
    for (int i = 0; i < missing; ++i)
        CreateVillager(
            targets[static_cast<std::size_t>(effect_random::Range(0, static_cast<int>(targets.size()) - 1))]);
}

void NPCManager::CreateVillager(engine::Vec3 position) {
    engine::SceneObject& villager = npcTemplate->Instantiate(Owner());
    villager.GetTransform().SetWorldPosition(position);
    auto* controller = villager.GetComponent<NPCController>();
    if (!controller) {
        villager.Destroy();
        return;
    }
    npcs.emplace_back(controller);
    controller->OnSpawn(targets, ground);
}

void NPCManager::Update() {
    // Without a display a walk shows nothing and decides nothing (the villagers draw from the effects' random
    // source): they stand where they appeared and the manager leaves the engine's update pass.
    if (!engine::Application::HasDisplay()) return MonoBase::Update();
    for (auto it = npcs.rbegin(); it != npcs.rend(); ++it) {
        if (NPCController* villager = it->Get()) villager->OnUpdate();
    }
}

// After the villagers' agents have walked this frame, so the marker keeps right over its villager.
void NPCManager::LateUpdate() {
    if (!rewardActive) return;
    NPCController* carrier = rewardNPC.Get();
    engine::SceneObject* marker = rewardParent.Get();
    if (carrier && marker)
        marker->GetTransform().SetWorldPosition(carrier->Position() + engine::Vec3{0, kMarkerHeight, 0});
}

bool NPCManager::CanShowIdea() const {
    if (!config || !App::Player || !App::Player->tutorial.IsCompleted()) return false;
    if (rewardNPC || npcs.empty()) return false;
    const Timestamp sinceStart = std::max<Timestamp>(0, Epoch::Timestamp() - App::gameStartedTimestamp);
    if (sinceStart < config->minSecondsAfterGameStart) return false;
    return engine::Time::UnscaledGameTime() - lastRewardTime >= config->minSecondsBetweenRewards;
}

void NPCManager::OnEverySecond() {
    if (!CanShowIdea()) return;
    rewardNPC =
        npcs[static_cast<std::size_t>(effect_random::Range(0, static_cast<int>(npcs.size()) - 1))].Get();
    if (!rewardNPC) return;
    rewardActive = true;
    if (engine::SceneObject* marker = rewardParent.Get()) {
        marker->GetTransform().SetWorldPosition(rewardNPC->Position() + engine::Vec3{0, kMarkerHeight, 0});
        marker->SetActive(true);
    }
}

void NPCManager::RewardFound() {
    rewardNPC = nullptr;
    rewardActive = false;
    if (engine::SceneObject* marker = rewardParent.Get()) marker->SetActive(false);
    if (App::Windows) App::Windows->Open(WindowID::NPCRewardPopup);
    lastRewardTime = engine::Time::UnscaledGameTime();
}

void NPCManager::ClearAll() {
    rewardActive = false;
    rewardNPC = nullptr;
    // An idea over a villager who is gone would float over nobody.
    if (engine::SceneObject* marker = rewardParent.Get()) marker->SetActive(false);
    for (auto it = npcs.rbegin(); it != npcs.rend(); ++it) {
        if (NPCController* villager = it->Get()) villager->Owner().Destroy();
    }
    npcs.clear();
}
