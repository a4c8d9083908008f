/*
 * Fills the registry of ScriptableConfig kinds with the economy's classes, each under a fixed text
 * name. Content refers to the string and not to the C++ type, so a class can be renamed in code as
 * long as its string stays, while changing a string breaks the content that uses it.
 */
#include "economy/EconomyContentTypes.h"

#include "core/config/KindRegistry.h"
#include "economy/balance/BalanceConfig.h"
#include "economy/combo/SwipeComboConfig.h"
#include "economy/generators/GeneratorConfig.h"
#include "economy/offline/OfflineIncomeConfig.h"
#include "economy/prestige/PrestigeConfig.h"
#include "economy/research/ResearchConfig.h"
#include "economy/shop/ShopConfig.h"
#include "economy/skills/SkillConfig.h"
#include "economy/skills/SkillsConfig.h"

void RegisterEconomyContentTypes() {
    using Configs = KindRegistry<ScriptableConfig>;
    Configs::Register<BalanceConfig>("BalanceConfig");
    Configs::Register<OfflineIncomeConfig>("OfflineIncomeConfig");
    Configs::Register<GeneratorConfig>("GeneratorConfig");
    Configs::Register<ResearchConfig>("ResearchConfig");
    Configs::Register<SkillConfig>("SkillConfig");
    Configs::Register<SkillsConfig>("SkillsConfig");
    Configs::Register<PrestigeConfig>("PrestigeConfig");
    Configs::Register<ShopConfig>("ShopConfig");
    Configs::Register<SwipeComboConfig>("SwipeComboConfig");
}
