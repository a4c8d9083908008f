#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/skills/SkillConfig.h"

class SkillsConfig;
class SkillsManager;

// How a skill's icon in a tree looks: locked and out of reach now (grey, with the highlight overlay),
// locked and unlockable now (particles), or unlocked (the active border).
enum class SkillIconLook { Blocked, Unlockable, Unlocked };

// One icon of a skill tree; a click on it opens the skill popup for that skill.
struct SkillIconState {
    uint64_t skillId = 0;
    std::string icon;
    SkillIconLook look = SkillIconLook::Blocked;
};

// One tree of the skills panel: its skills in their order, and which connection lines show.
struct SkillTreeState {
    SkillCategory category = SkillCategory::Architect;
    std::string title;
    std::vector<SkillIconState> icons;

    // Line i shows while the tree's i-th skill is unlocked; lines past the list stay hidden.
    bool LineShown(std::size_t line) const;
};

// The skills panel as it refreshes on Events::OnSkillChanged: the points text and the three trees.
struct SkillPanelState {
    std::string pointsText;
    std::vector<SkillTreeState> trees;

    // The trees in the order the panel configuration lists them (the enumeration's order without one).
    static SkillPanelState Of(SkillsManager& skills, const SkillsConfig* panel);
};

// The popup of one skill: its icon, title and description, and the unlock button, present while the skill is
// locked and usable while it can be unlocked. Pressing it calls SkillsManager::Unlock and closes the popup.
struct SkillPopupState {
    uint64_t skillId = 0;
    std::string icon;
    std::string title;
    std::string description;
    std::string unlockText = "Unlock";
    bool unlockShown = false;
    bool unlockUsable = false;

    static SkillPopupState Of(SkillsManager& skills, uint64_t skillId, const SkillsConfig* panel);
};
