#pragma once

#include <cstdint>

// The kinds of value a modifier changes. The numbers are stored in content and must not change.
enum class ModType : int32_t {
    AllBuildingsProduction = 0,
    AllBuildingsPrice = 1,
    AllBuildingsProductionTime = 2,
    MiniRewardsSpawnRatio = 3,
    MiniRewardProfits = 4,
    MiniGameSpawnRatio = 5,
    MiniGameProfits = 6,
    DoubleProfitsBonus = 7,
    RandomAdDoublerChance = 8,
    OfflineProffits = 9,
    PrestigeMultiplier = 10,
    SwipeComboMultiplier = 11,
    ResearchPrice = 12,
    BuildingProduction = 13,
    BuildingProductionTime = 14,
    BuildingPrice = 15,
};

inline constexpr int kModTypeCount = 16;

// The types that act on one named building only.
constexpr bool IsGeneratorModType(ModType type) {
    return type == ModType::BuildingProduction || type == ModType::BuildingProductionTime ||
           type == ModType::BuildingPrice;
}
