#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Research;
class ResearchManager;

// What one slot of the research panel shows for a research, read from the player's record when the slot
// refreshes; the panel only draws it. Pressing the slot's button calls ResearchManager::Buy(researchId).
struct ResearchSlotState {
    enum class Marker { Multiplier, Automation };

    // One material the next purchase takes (those of amount 0 are left out).
    struct MaterialIcon {
        uint64_t item = 0;
        std::string icon;
        std::string amountText;
        // The player holds the amount: drawn green, otherwise red.
        bool owned = false;
    };

    uint64_t researchId = 0;
    std::string title;
    std::string description;
    std::string icon;
    // The level the next purchase reaches, or "Max".
    std::string levelText;
    // "<sprite=0> " and the price, or "Maxed" once nothing more can be bought.
    std::string priceText;
    // Usable only while the research can be bought.
    bool buttonUsable = false;
    bool isMaxed = false;
    Marker marker = Marker::Multiplier;
    std::vector<MaterialIcon> materials;

    static ResearchSlotState Of(const Research& research);
};

// The researches the panel lists: the available ones, those the player can buy first, then by price, at most
// kResearchListLength.
inline constexpr std::size_t kResearchListLength = 5;
std::vector<Research*> ResearchListItems(ResearchManager& researches);
