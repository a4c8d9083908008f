/*
 * Links the names of the activities' configuration kinds to the C++ classes that hold them. The
 * work is a run of registrations in the registry shared by ScriptableConfig kinds, covering ships,
 * expeditions, quests, achievements, mini rewards and mini games.
 */
#include "activities/ActivitiesContentTypes.h"

#include "activities/achievements/AchievementConfig.h"
#include "activities/expeditions/ExpeditionConfig.h"
#include "activities/expeditions/ShipConfig.h"
#include "activities/minigames/CocoSliveConfig.h"
#include "activities/minigames/FishingConfig.h"
#include "activities/minigames/MonsterFightConfig.h"
#include "activities/minirewards/MiniRewardsConfig.h"
#include "activities/quests/QuestConfig.h"
#include "core/config/KindRegistry.h"

// Has to run before content that uses these kind names is read, since the registry knows a kind by
// its registered name.
void RegisterActivitiesContentTypes() {
    using Configs = KindRegistry<ScriptableConfig>;
    // The string is the key and the template argument is the class behind it. Renaming a class
    // leaves its key alone, while changing the string also changes what content must say.
    Configs::Register<ShipConfig>("ShipConfig");
    Configs::Register<ExpeditionConfig>("ExpeditionConfig");
    Configs::Register<GeneratorUpgradesQuestConfig>("GeneratorUpgradesQuestConfig");
    Configs::Register<MiniGameQuestConfig>("MiniGameQuestConfig");
    Configs::Register<MiniRewardQuestConfig>("MiniRewardQuestConfig");
    Configs::Register<ResearchsQuestConfig>("ResearchsQuestConfig");
    Configs::Register<QuestsConfig>("QuestsConfig");
    Configs::Register<AchievementConfig>("AchievementConfig");
    Configs::Register<MiniRewardsConfig>("MiniRewardsConfig");
    Configs::Register<MiniRewardSpotsConfig>("MiniRewardSpotsConfig");
    Configs::Register<MonsterFightConfig>("MonsterFightConfig");
    Configs::Register<CocoSliveConfig>("CocoSliveConfig");
    Configs::Register<FishingConfig>("FishingConfig");
}
