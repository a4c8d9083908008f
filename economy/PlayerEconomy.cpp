/*
 * Feeds the loaded player's state to the economy in two directions: PlayerEconomyInputs supplies
 * the modifiers, income sources and boosts that the formulas read, and PlayerEconomyProgress
 * answers what rewards and requirements ask. Both look up App::Player on each call and keep no
 * pointer to it, so they can be installed before a player is loaded. Without a player the inputs
 * are neutral, and the record look-ups return nullopt.
 */
#include "economy/PlayerEconomy.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "core/App.h"
#include "core/Player.h"
#include "core/rewards/PlayerProgress.h"
#include "economy/Economy.h"
#include "economy/generators/GeneratorComponent.h"
#include "economy/modifiers/EconomyInputs.h"
#include "economy/modifiers/ModManager.h"

namespace {

// What the income and the multipliers read from the player's island.
class PlayerEconomyInputs final : public EconomyInputs {
public:
    // The skills, then the player's lasting bonuses, which act like more unlocked skills.
    std::span<const OwnedMod> SkillMods() const override {
        if (!App::Player) return {};
        const uint64_t skills = App::Player->skills.ModsRevision();
        const uint64_t bonuses = App::Player->BonusModsRevision();
        // Joining copies both lists, so it is done only when one of the two revisions has moved.
        // Both must be compared, as either list can change alone.
        if (skills != skillsRevision_ || bonuses != bonusesRevision_) {
            onceActing_.assign(App::Player->skills.OwnedMods().begin(),
                               App::Player->skills.OwnedMods().end());
            const std::span<const OwnedMod> bonus = App::Player->BonusMods();
            onceActing_.insert(onceActing_.end(), bonus.begin(), bonus.end());
            skillsRevision_ = skills;
            bonusesRevision_ = bonuses;
        }
        // The span points into onceActing_, so it holds only until a later call joins the lists
        // anew.
        return onceActing_;
    }
    std::span<const OwnedMod> ResearchMods() const override {
        return App::Player ? App::Player->researches.OwnedMods() : std::span<const OwnedMod>{};
    }
    // Every list's revision is new when it is made, so the largest moves with any of them.
    uint64_t ModsRevision() const override {
        // With revisions 4, 9 and 6 the result is 9. When the first list is made again its number
        // is above 9, so the result still changes.
        return App::Player
                   ? std::max({App::Player->skills.ModsRevision(), App::Player->researches.ModsRevision(),
                               App::Player->BonusModsRevision()})
                   : 0;
    }
    std::span<const IncomeSource* const> IncomeSources() const override {
        // The list is built again on every call in the same buffer, so a span from an earlier call
        // must not be used after this.
        sources_.clear();
        if (App::Player) {
            for (const auto& [id, component] : App::Player->generators.components) {
                // Get can return null for a component, and such an entry is left out of the
                // income.
                if (const GeneratorComponent* alive = component.Get()) sources_.push_back(alive);
            }
        }
        return sources_;
    }
    float ProfitBoostFactor() const override {
        // A factor of 1 leaves the income unchanged, as does the prestige multiplier of 1 below.
        return App::Player ? App::Player->doubleProfits.Multiplier() : 1;
    }
    double ProfitBoostSecondsLeft() const override {
        return App::Player ? App::Player->doubleProfits.SecondsLeft() : 0;
    }
    double PrestigeMultiplier() const override { return App::Player ? App::Player->prestige.multiplier : 1; }

private:
    // The storage behind the returned spans. It is mutable because the const getters refill it.
    mutable std::vector<const IncomeSource*> sources_;
    mutable std::vector<OwnedMod> onceActing_;
    mutable uint64_t skillsRevision_ = 0;
    mutable uint64_t bonusesRevision_ = 0;
};

// What rewards and requirements read of the economy.
class PlayerEconomyProgress final : public PlayerProgress {
public:
    // False keeps a running profit boost in the figure. The optional always holds a value here,
    // even when the income is 0.
    std::optional<double> EarningPerSecond() const override { return Economy::EarningPerSecond(false); }
    std::optional<double> ApplyResearchPriceModifiers(double value) const override {
        return ModManager::Apply(value, ModType::ResearchPrice);
    }
    // The state comes from the saved record and not from the live component. No player and no
    // record both give nullopt, which callers must keep apart from an unbought building.
    std::optional<GeneratorState> Generator(uint64_t id) const override {
        if (!App::Player) return std::nullopt;
        const auto* record = App::Player->generators.data.Find(id);
        if (!record) return std::nullopt;
        return GeneratorState{record->isBought, record->level};
    }
    std::optional<int> ResearchLevel(uint64_t id) const override {
        const Research* record = App::Player ? App::Player->researches.data.Find(id) : nullptr;
        return record ? std::optional<int>(record->level) : std::nullopt;
    }
    std::optional<bool> IsResearchCompleted(uint64_t id) const override {
        const Research* record = App::Player ? App::Player->researches.data.Find(id) : nullptr;
        return record ? std::optional<bool>(record->isCompleted) : std::nullopt;
    }
    std::optional<int> SkillLevel(uint64_t id) const override {
        const Skill* record = App::Player ? App::Player->skills.data.Find(id) : nullptr;
        return record ? std::optional<int>(record->level) : std::nullopt;
    }
    // False both when there is no player and when the fleet doesn't take the ship.
    bool AddNewShip(uint64_t id) override { return App::Player && App::Player->ships.AddNewShip(id); }
};

}  // namespace

// The two belong together: the progress object's earnings go through Economy, which reads the
// installed EconomyInputs.
void InstallPlayerEconomy() {
    EconomyInputs::Install(std::make_unique<PlayerEconomyInputs>());
    PlayerProgress::Install(std::make_unique<PlayerEconomyProgress>());
}
