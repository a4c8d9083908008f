/*
 * Adds up income per cycle divided by cycle time for the bought sources in the current
 * EconomyInputs; with none bought, the result is 0.
 */
#include "economy/Economy.h"

#include "economy/modifiers/EconomyInputs.h"

double Economy::EarningPerSecond(bool removeTradeDeal) {
    const EconomyInputs& inputs = EconomyInputs::Current();
    double sum = 0;
    for (const IncomeSource* source : inputs.IncomeSources()) {
        if (source && source->IsBought()) sum += source->IncomePerCycle() / source->ProductionTime();
    }
    if (removeTradeDeal && inputs.ProfitBoostSecondsLeft() > 0) return sum * 0.5;
    return sum;
}
