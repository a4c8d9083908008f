/*
 * Keeps the skill points and levels and announces their changes. Unlocking changes the point, the
 * level and the modifier revision before it raises an event, so listeners find the finished state.
 * The modifier list points into the skill records instead of copying levels: a changed level needs
 * only a new revision, while replaced records need the list rebuilt.
 */
#include "economy/skills/SkillsManager.h"

#include <algorithm>
#include <string>

#include "core/Events.h"
#include "engine/Ordering.h"

namespace {

// The name for log lines; a skill without a config is named by its id.
std::string NameOf(const Skill& skill) {
    const SkillConfig* config = skill.Config();
    return config ? config->name : std::to_string(skill.id);
}

}  // namespace

void SkillsManager::AddSkillPoints(int amount) {
    if (amount < 1) {
        Log::Wrn("[Skills] " + std::to_string(amount) + " skill points can't be added");
        return;
    }
    skillPoints += amount;
    Events::OnSkillChanged.Raise();
}

bool SkillsManager::Unlock(uint64_t id) {
    Skill* skill = GetData(id);
    // With one point and a locked skill, the points go from 1 to 0 and the level from 0 to 1; a
    // second call stops here.
    if (!skill || skillPoints <= 0 || skill->IsUnlocked()) return false;
    --skillPoints;
    ++skill->level;
    // The list already points at this level, so only the revision has to tell its readers that a
    // value changed.
    modsRevision_ = EconomyInputs::NextModsRevision();
    Events::OnSkillChanged.Raise();
    Events::OnSkillUnlocked.Raise(id);
    return true;
}

bool SkillsManager::IsUnlocked(uint64_t id) {
    const Skill* skill = GetData(id);
    return skill && skill->IsUnlocked();
}

bool SkillsManager::CanBeUnlocked(uint64_t id) {
    const Skill* skill = GetData(id);
    if (!skill || skillPoints <= 0 || skill->IsUnlocked()) return false;
    const SkillConfig* config = skill->Config();
    // A skill without a config can't be unlocked; one without a requirement passes.
    return config && (!config->unlockRequirement || config->unlockRequirement->IsMet());
}

std::vector<Skill*> SkillsManager::SkillsIn(SkillCategory category) {
    std::vector<Skill*> tree;
    for (auto& [id, skill] : data) {
        const SkillConfig* config = skill.Config();
        if (config && config->category == category) tree.push_back(&skill);
    }
    // The sort is stable, so skills with equal orderPriority keep the order in which data holds
    // them.
    std::stable_sort(tree.begin(), tree.end(),
                     engine::ByKey([](const Skill* skill) { return skill->Config()->orderPriority; }));
    return tree;
}

void SkillsManager::BringLevelsIntoRange() {
    if (skillPoints < 0) {
        Log::Wrn("[Skills] The skill points were saved at " + std::to_string(skillPoints) +
                 "; there are 0 now");
        skillPoints = 0;
    }
    for (auto& [id, skill] : data) {
        // A saved level of -2 becomes 0, and one above MAX_LEVEL becomes MAX_LEVEL.
        const int level = std::clamp(skill.level, 0, Skill::MAX_LEVEL);
        if (level == skill.level) continue;
        Log::Wrn("[Skills] The skill '" + NameOf(skill) + "' was saved at level " +
                 std::to_string(skill.level) + "; it is at level " + std::to_string(level) + " now");
        skill.level = level;
    }
    RefreshOwnedMods();
}

void SkillsManager::RefreshOwnedMods() {
    ownedMods_.clear();
    for (auto& [id, skill] : data) {
        // These are addresses inside the config and the record, so they hold only while both stay
        // where they are.
        if (const SkillConfig* config = skill.Config()) ownedMods_.push_back({&config->mod, &skill.level});
    }
    modsRevision_ = EconomyInputs::NextModsRevision();
}

void SkillsManager::DescribeFields(FieldVisitor& fields) {
    DataHolder::DescribeFields(fields);
    fields("skillPoints", skillPoints);
}

void SkillsManager::OnAllDataPrepared() {
    RefreshOwnedMods();
}
