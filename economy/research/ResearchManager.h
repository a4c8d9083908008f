#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/data/DataHolder.h"
#include "economy/modifiers/EconomyInputs.h"
#include "economy/research/Research.h"

// The player's researches: buying a level, which ones the panel lists, and the modifiers they add to the
// economy. Raises Events::OnResearchComplete after each purchase.
class ResearchManager : public DataHolder<Research, ResearchConfig> {
public:
    // Pays the price and the materials and raises the level; false, changing nothing, when the research is
    // maxed or the inventory can't pay for all of it.
    bool Buy(uint64_t id);
    bool IsCompleted(uint64_t id);
    bool IsBought(uint64_t id);
    bool CanBeBought(uint64_t id);
    // The records the panel may list: not maxed, and their display requirement met, in record order.
    std::vector<Research*> GetAvailable();
    bool IsAnyResearchAvailableToBuy();
    // Every research back to level 0, not completed.
    void ClearAllData() override;

    // Levels saved outside 0 … the research's last level, and completed flags that don't fit the level, are
    // mended with a warning naming the research.
    void BringLevelsIntoRange();

    // The modifiers of the Mod researches with their live levels, for the economy.
    std::span<const OwnedMod> OwnedMods() const { return ownedMods_; }
    // Goes up whenever the list above or one of its levels changes.
    uint64_t ModsRevision() const { return modsRevision_; }
    // Lists the modifiers afresh; the owner calls it after a save was read into the records.
    void RefreshOwnedMods();

protected:
    void OnAllDataPrepared() override;

private:
    std::vector<OwnedMod> ownedMods_;
    uint64_t modsRevision_ = 0;
};
