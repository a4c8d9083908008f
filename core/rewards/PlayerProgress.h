#pragma once

#include <cstdint>
#include <memory>
#include <optional>

class Inventory;

// How far the player is in the features that rewards and requirements read but that are built later:
// buildings, research, skills, ships and the income they add up to. Each of those features
// fills in its part when it arrives (the economy installs the whole source at start-up); until then every
// read answers "unknown", and the reward or requirement that needs it warns and refuses.
class PlayerProgress {
public:
    struct GeneratorState {
        bool isBought = false;
        int level = 0;
    };

    virtual ~PlayerProgress() = default;

    // The loaded player's inventory (App::Player->inventory); nullptr when no player is loaded.
    virtual Inventory* PlayerInventory() const;

    // The player's current total income per second, with the profit boost (Economy::EarningPerSecond(false)).
    virtual std::optional<double> EarningPerSecond() const { return std::nullopt; }
    // A research price after the skill and research modifiers (ModManager::Apply(value, ResearchPrice)).
    virtual std::optional<double> ApplyResearchPriceModifiers(double) const { return std::nullopt; }
    // The building's record.
    virtual std::optional<GeneratorState> Generator(uint64_t) const { return std::nullopt; }
    // The research record's current level, and whether it is completed.
    virtual std::optional<int> ResearchLevel(uint64_t) const { return std::nullopt; }
    virtual std::optional<bool> IsResearchCompleted(uint64_t) const { return std::nullopt; }
    // The skill's level; 0 while it is locked.
    virtual std::optional<int> SkillLevel(uint64_t) const { return std::nullopt; }
    // Adds one ship of that kind to the player's fleet; false when there is no fleet to add it to.
    virtual bool AddNewShip(uint64_t) { return false; }

    // The installed source; one that knows nothing until something is installed.
    static PlayerProgress& Current();
    // Replaces the installed source; nullptr goes back to the one that knows nothing.
    static void Install(std::unique_ptr<PlayerProgress> progress);
};
