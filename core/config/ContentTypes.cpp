#include "core/config/ContentTypes.h"

#include "activities/achievements/AchievementConfig.h"
#include "activities/expeditions/ExpeditionConfig.h"
#include "activities/minigames/CocoSliveConfig.h"
#include "activities/minigames/FishingConfig.h"
#include "activities/minigames/MonsterFightConfig.h"
#include "activities/minirewards/MiniRewardsConfig.h"
#include "activities/quests/QuestConfig.h"
#include "core/audio/AudioEntry.h"
#include "core/config/GameConfig.h"
#include "core/config/KindRegistry.h"
#include "core/config/NameListConfig.h"
#include "core/data/Avatars.h"
#include "core/items/ItemConfig.h"
#include "core/rewards/ItemRequirement.h"
#include "core/rewards/ItemReward.h"
#include "core/rewards/ProgressConfigs.h"
#include "core/rewards/ShipReward.h"
#include "core/rewards/StateRequirements.h"
#include "economy/balance/BalanceConfig.h"
#include "economy/offline/OfflineIncomeConfig.h"
#include "economy/prestige/PrestigeConfig.h"
#include "economy/shop/ShopConfig.h"
#include "economy/skills/SkillsConfig.h"
#include "presentation/island/SwipeComboConfig.h"
#include "presentation/world/IslandLayoutConfig.h"
#include "services/ads/AdsConfig.h"
#include "services/community/CommunityConfig.h"
#include "tutorial/TutorialConfig.h"

void RegisterContentTypes() {
    using Configs = KindRegistry<ScriptableConfig>;
    Configs::Register<AvatarConfig>("AvatarConfig");
    Configs::Register<BalanceConfig>("BalanceConfig");
    Configs::Register<GameConfig>("GameConfig");
    Configs::Register<ItemConfig>("ItemConfig");
    Configs::Register<NameListConfig>("NameListConfig");
    Configs::Register<OfflineIncomeConfig>("OfflineIncomeConfig");
    Configs::Register<GeneratorConfig>("GeneratorConfig");
    Configs::Register<ResearchConfig>("ResearchConfig");
    Configs::Register<SkillConfig>("SkillConfig");
    Configs::Register<SkillsConfig>("SkillsConfig");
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
    Configs::Register<PrestigeConfig>("PrestigeConfig");
    Configs::Register<ShopConfig>("ShopConfig");
    Configs::Register<AdsConfig>("AdsConfig");
    Configs::Register<CommunityConfig>("CommunityConfig");
    Configs::Register<IslandLayoutConfig>("IslandLayoutConfig");
    Configs::Register<SwipeComboConfig>("SwipeComboConfig");
    Configs::Register<MonsterFightConfig>("MonsterFightConfig");
    Configs::Register<CocoSliveConfig>("CocoSliveConfig");
    Configs::Register<FishingConfig>("FishingConfig");
    Configs::Register<TutorialConfig>("TutorialConfig");
    Configs::Register<AudioEntry>("AudioEntry");
    Configs::Register<AudioConfig>("AudioConfig");

    using Rewards = KindRegistry<Reward>;
    Rewards::Register<ItemReward>("ItemReward");
    Rewards::Register<ShipReward>("ShipReward");

    using Requirements = KindRegistry<Requirement>;
    Requirements::Register<GeneratorRequirement>("GeneratorRequirement");
    Requirements::Register<ItemRequirement>("ItemRequirement");
    Requirements::Register<PrestigeLevelRequirement>("PrestigeLevelRequirement");
    Requirements::Register<ResearchRequirement>("ResearchRequirement");
    Requirements::Register<SkillRequirement>("SkillRequirement");
    Requirements::Register<TutorialStepRequirement>("TutorialStepRequirement");
    Requirements::Register<WindowRequirement>("WindowRequirement");

    RegisterTutorialContentTypes();
}
