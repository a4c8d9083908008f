#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/data/DataHolder.h"
#include "economy/modifiers/EconomyInputs.h"
#include "economy/skills/Skill.h"

// The player's skills and unspent skill points: each prestige adds a point, a point unlocks one skill.
// Raises Events::OnSkillChanged after points are added or a skill unlocked, then Events::OnSkillUnlocked.
class SkillsManager : public DataHolder<Skill, SkillConfig> {
public:
    int skillPoints = 0;

    // Adds points (a prestige adds one); a count below 1 is refused with a warning.
    void AddSkillPoints(int amount);
    // Spends a point on a locked skill; false, changing nothing, without points or when it is unlocked
    // already. The requirement is the caller's to check (CanBeUnlocked).
    bool Unlock(uint64_t id);
    bool IsUnlocked(uint64_t id);
    bool IsUnlocked(const Skill& skill) const { return skill.IsUnlocked(); }
    // A point to spend, the skill still locked, and the skill it requires (if any) unlocked.
    bool CanBeUnlocked(uint64_t id);
    // The skills of one tree, ordered by their position in it.
    std::vector<Skill*> SkillsIn(SkillCategory category);

    // Points saved below 0 and levels outside 0 … 1 are mended with a warning.
    void BringLevelsIntoRange();

    // Every skill's modifier with its live level (a locked skill's does not act), for the economy.
    std::span<const OwnedMod> OwnedMods() const { return ownedMods_; }
    // Goes up whenever the list above or one of its levels changes.
    uint64_t ModsRevision() const { return modsRevision_; }
    // Lists the modifiers afresh; the owner calls it after a save was read into the records.
    void RefreshOwnedMods();

    void DescribeFields(FieldVisitor& fields) override;

protected:
    void OnAllDataPrepared() override;

private:
    std::vector<OwnedMod> ownedMods_;
    uint64_t modsRevision_ = 0;
};
