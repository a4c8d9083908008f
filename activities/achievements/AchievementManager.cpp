/*
 * Turns game events into achievement counts and pays out claims. The constructor subscribes to the
 * bus, and the handlers lead to Count, which raises the count of the achievements of the matching
 * type. Claim later moves the level on and grants the reward. Both announce changes through
 * OnAchivementChanged.
 */
#include "activities/achievements/AchievementManager.h"

#include <algorithm>
#include <limits>

#include "activities/minirewards/MiniRewardType.h"
#include "core/Events.h"
#include "core/rewards/PlayerProgress.h"

AchievementManager::AchievementManager() {
    using Type = AchievementConfig::Type;
    subscriptions_.push_back(Events::OnMiniRewardFound.Add([this](MiniRewardType found) {
        // Whatever is found that is not an animal counts as a chest.
        Count(found == MiniRewardType::Animal ? Type::AnimalsFound : Type::ChestsFound);
    }));
    subscriptions_.push_back(Events::OnMonsterKilled.Add([this] { Count(Type::MonsterKilled); }));
    subscriptions_.push_back(Events::OnNPCIdeaClaimed.Add([this] { Count(Type::InvestmentsMade); }));
    // The paid reset of the expeditions (id 0) counts as a completion too.
    subscriptions_.push_back(
        Events::OnExpeditionCompleted.Add([this](uint64_t) { Count(Type::ExpeditionsCompleted); }));
    subscriptions_.push_back(Events::OnResearchComplete.Add([this](uint64_t) { Count(Type::ResearchDone); }));
    subscriptions_.push_back(
        Events::OnGeneratorUpgraded.Add([this](uint64_t id) { OnGeneratorUpgraded(id); }));
}

void AchievementManager::Count(AchievementConfig::Type type, int generatorLevel) {
    bool reached = false;
    for (auto& [id, achievement] : data) {
        const AchievementConfig* config = achievement.Config();
        if (!config || config->type != type) continue;
        // With a count of 3, an upgrade to level 4 makes it 4, while another building reaching
        // level 2 or 3 adds nothing.
        if (type == AchievementConfig::Type::GeneratorUpgraded && generatorLevel <= achievement.count)
            continue;
        // The count stops at the largest int, as one more would overflow.
        if (achievement.count < std::numeric_limits<int>::max()) achievement.count += 1;
        reached = reached || achievement.CanBeClaimed();
    }
    // Raised at most once per call, and again on later counts for as long as a claim is waiting.
    if (reached) Events::OnAchivementChanged.Raise();
}

void AchievementManager::Claim(uint64_t id) {
    Achievement* achievement = data.Find(id);
    if (!achievement || !achievement->CanBeClaimed()) return;
    // The level moves before the reward is paid, so the same threshold can't pay twice if the
    // reward leads back here. A count past two thresholds takes two claims.
    achievement->level = std::max(achievement->level, 0) + 1;
    if (const AchievementConfig* config = achievement->Config(); config && config->reward)
        config->reward->Claim();
    Events::OnAchivementChanged.Raise();
}

bool AchievementManager::AnyToClaim() const {
    return std::any_of(data.begin(), data.end(),
                       [](const auto& entry) { return entry.second.CanBeClaimed(); });
}

void AchievementManager::OnGeneratorUpgraded(uint64_t generatorId) {
    const auto generator = PlayerProgress::Current().Generator(generatorId);
    // The event carries just the id, so the new level is looked up; an unknown building counts for
    // nothing.
    if (generator) Count(AchievementConfig::Type::GeneratorUpgraded, generator->level);
}
