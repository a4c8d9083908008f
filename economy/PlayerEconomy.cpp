#include "economy/PlayerEconomy.h"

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
    std::span<const IncomeSource* const> IncomeSources() const override {
        sources_.clear();
        if (App::Player) {
            for (const auto& [id, component] : App::Player->generators.components) {
                if (const GeneratorComponent* alive = component.Get()) sources_.push_back(alive);
            }
        }
        return sources_;
    }
    float ProfitBoostFactor() const override {
        return App::Player ? App::Player->doubleProfits.Multiplier() : 1;
    }
    double ProfitBoostSecondsLeft() const override {
        return App::Player ? App::Player->doubleProfits.SecondsLeft() : 0;
    }
    double PrestigeMultiplier() const override { return App::Player ? App::Player->prestige.multiplier : 1; }

private:
    mutable std::vector<const IncomeSource*> sources_;
};

// What rewards and requirements read of the economy.
class PlayerEconomyProgress final : public PlayerProgress {
public:
    std::optional<double> EarningPerSecond() const override { return Economy::EarningPerSecond(false); }
    std::optional<double> ApplyResearchPriceModifiers(double value) const override {
        return ModManager::Apply(value, ModType::ResearchPrice);
    }
    std::optional<GeneratorState> Generator(uint64_t id) const override {
        if (!App::Player) return std::nullopt;
        const auto* record = App::Player->generators.data.Find(id);
        if (!record) return std::nullopt;
        return GeneratorState{record->isBought, record->level};
    }
    bool AddNewShip(uint64_t id) override { return App::Player && App::Player->ships.AddNewShip(id); }
};

}  // namespace

void InstallPlayerEconomy() {
    EconomyInputs::Install(std::make_unique<PlayerEconomyInputs>());
    PlayerProgress::Install(std::make_unique<PlayerEconomyProgress>());
}
