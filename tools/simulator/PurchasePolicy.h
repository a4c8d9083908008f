#pragma once

#include <memory>
#include <string_view>
#include <vector>

class GeneratorComponent;
class GeneratorsManager;

// Decides which buildings the simulated player buys and upgrades. Everything goes through the player's own
// operations, so a policy only chooses; the prices stay the game's.
class PurchasePolicy {
public:
    virtual ~PurchasePolicy() = default;

    virtual std::string_view Name() const = 0;
    // The buy step: returns the buildings bought.
    virtual std::vector<GeneratorComponent*> BuyBuildings(GeneratorsManager& generators) = 0;
    // The upgrade step: returns how many upgrades were paid.
    virtual int UpgradeBuildings(GeneratorsManager& generators) = 0;

    // "order" (the default) or "payback"; nothing for another name.
    static std::unique_ptr<PurchasePolicy> Create(std::string_view name);
};

// Buys every building it can afford, then upgrades every building once per loop, except while a building
// not yet bought costs less than ten seconds of income: then it saves up for that building.
class InOrderPolicy final : public PurchasePolicy {
public:
    std::string_view Name() const override { return "order"; }
    std::vector<GeneratorComponent*> BuyBuildings(GeneratorsManager& generators) override;
    int UpgradeBuildings(GeneratorsManager& generators) override;
};

// Buys whatever pays back soonest (price divided by the income it adds), and saves up for it when it can't be
// paid yet. The gain of an upgrade is one level's share of the building's income, bonus levels aside.
class PaybackPolicy final : public PurchasePolicy {
public:
    std::string_view Name() const override { return "payback"; }
    std::vector<GeneratorComponent*> BuyBuildings(GeneratorsManager& generators) override;
    int UpgradeBuildings(GeneratorsManager& generators) override;

private:
    struct Choice {
        GeneratorComponent* building = nullptr;
        bool isUpgrade = false;
        double seconds = 0;
    };
    static std::vector<Choice> RankChoices(GeneratorsManager& generators);
};
