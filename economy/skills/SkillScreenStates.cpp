/*
 * Turns the skill records and the panel configuration into plain values for the screen to show.
 * Each result is a snapshot that doesn't follow later changes, so it must be built again after
 * points or levels change. Both builders accept a null configuration and then use default texts.
 * The icons' looks and the popup's button rest on the same CanBeUnlocked check, so they agree with
 * each other.
 */
#include "economy/skills/SkillScreenStates.h"

#include "economy/skills/SkillsConfig.h"
#include "economy/skills/SkillsManager.h"

namespace {

std::vector<SkillCategory> TreeOrder(const SkillsConfig* panel) {
    std::vector<SkillCategory> order;
    if (panel) {
        for (const SkillsConfig::Category& tree : panel->categories) order.push_back(tree.category);
    }
    // A configuration that lists no trees is treated like a missing one.
    if (order.empty()) order = {SkillCategory::Architect, SkillCategory::LuckyLuke, SkillCategory::Governor};
    return order;
}

SkillIconLook LookOf(SkillsManager& skills, const Skill& skill) {
    // Tested first because CanBeUnlocked is also false for an unlocked skill, which would then
    // look Blocked.
    if (skill.IsUnlocked()) return SkillIconLook::Unlocked;
    return skills.CanBeUnlocked(skill.id) ? SkillIconLook::Unlockable : SkillIconLook::Blocked;
}

}  // namespace

bool SkillTreeState::LineShown(std::size_t line) const {
    return line < icons.size() && icons[line].look == SkillIconLook::Unlocked;
}

SkillPanelState SkillPanelState::Of(SkillsManager& skills, const SkillsConfig* panel) {
    SkillPanelState state;
    state.pointsText =
        (panel ? panel->txtSkillPoints : SkillsConfig().txtSkillPoints) + std::to_string(skills.skillPoints);
    for (const SkillCategory category : TreeOrder(panel)) {
        SkillTreeState& tree = state.trees.emplace_back();
        tree.category = category;
        tree.title = panel ? panel->TitleOf(category) : SkillsConfig::CategoryName(category);
        // SkillsIn leaves out skills without a config, so Config() is dereferenced below without a
        // check.
        for (const Skill* skill : skills.SkillsIn(category))
            tree.icons.push_back({skill->id, skill->Config()->icon, LookOf(skills, *skill)});
    }
    return state;
}

SkillPopupState SkillPopupState::Of(SkillsManager& skills, uint64_t skillId, const SkillsConfig* panel) {
    SkillPopupState popup;
    popup.skillId = skillId;
    if (panel) popup.unlockText = panel->txtUnlock;
    // The window is also opened once before any skill is chosen, to warm it up.
    if (skillId == 0) return popup;
    const Skill* skill = skills.GetData(skillId);
    const SkillConfig* config = skill ? skill->Config() : nullptr;
    // An unknown id leaves the button hidden.
    if (!config) return popup;
    popup.icon = config->icon;
    popup.title = config->title;
    popup.description = skill->Description();
    popup.unlockShown = !skill->IsUnlocked();
    // Without a point to spend, a locked skill has unlockShown true and unlockUsable false.
    popup.unlockUsable = skills.CanBeUnlocked(skillId);
    return popup;
}
