/*
 * Runs a value through the player's modifiers of one type, one after another: the skills first,
 * then the researches on their result. The modifiers come from a shared copy sorted by type, which
 * each lookup brings up to date before reading. Levels are followed through pointers, so a level
 * change alone needs no new sort. The overloads that take a configuration turn it into a building
 * id and pass it on.
 */
#include "economy/modifiers/ModManager.h"

#include <array>
#include <span>
#include <vector>

#include "core/rewards/ProgressConfigs.h"
#include "economy/modifiers/EconomyInputs.h"
#include "economy/modifiers/Mod.h"

namespace {

// The player's modifiers sorted by type, keeping record order within a type, so that a calculation walks
// only the modifiers that can change it. Levels stay live; the lists are sorted again when another source is
// installed or the source's revision moves.
class ModsByType {
public:
    // The span points into the sorted list and holds until the next sort.
    std::span<const OwnedMod> Skills(ModType type) {
        Refresh();
        return skills_[static_cast<std::size_t>(type)];
    }
    std::span<const OwnedMod> Researches(ModType type) {
        Refresh();
        return researches_[static_cast<std::size_t>(type)];
    }

private:
    using Lists = std::array<std::vector<OwnedMod>, kModTypeCount>;

    void Refresh() {
        const EconomyInputs& inputs = EconomyInputs::Current();
        const uint64_t revision = inputs.ModsRevision();
        // Needed for the first call: a source with installation 0 and revision 0 would match the
        // initial members, and the lists would stay empty.
        if (built_ && inputs.Installation() == installation_ && revision == revision_) return;
        Sort(inputs.SkillMods(), skills_);
        Sort(inputs.ResearchMods(), researches_);
        installation_ = inputs.Installation();
        revision_ = revision;
        built_ = true;
    }

    static void Sort(std::span<const OwnedMod> owned, Lists& lists) {
        for (auto& list : lists) list.clear();
        for (const OwnedMod& entry : owned) {
            // An entry without a modifier gets an index one past the last list, so the range check
            // below drops it together with types outside the table.
            const auto type = entry.mod ? static_cast<std::size_t>(entry.mod->type) : lists.size();
            if (type < lists.size() && entry.level) lists[type].push_back(entry);
        }
    }

    Lists skills_;
    Lists researches_;
    uint64_t installation_ = 0;
    uint64_t revision_ = 0;
    bool built_ = false;
};

ModsByType& Sorted() {
    static ModsByType sorted;
    return sorted;
}

uint64_t IdOf(const GeneratorConfig* generator) {
    // Id 0 matches no building-specific modifier, so a value without a building is changed by the
    // general kinds alone.
    return generator ? generator->id : 0;
}

}  // namespace

double ModManager::Apply(double value, ModType type) {
    return Apply(value, type, nullptr);
}

double ModManager::Apply(double value, ModType type, const GeneratorConfig* generator) {
    const uint64_t generatorId = IdOf(generator);
    return CalcResearches(CalcSkills(value, type, generatorId), type, generatorId);
}

double ModManager::CalcAll(double value, ModType type, const GeneratorConfig* generator) {
    return Apply(value, type, generator);
}

double ModManager::CalcSkills(double value, ModType type, const GeneratorConfig* generator) {
    return CalcSkills(value, type, IdOf(generator));
}

double ModManager::CalcResearches(double value, ModType type, const GeneratorConfig* generator) {
    return CalcResearches(value, type, IdOf(generator));
}

double ModManager::CalcSkills(double value, ModType type, uint64_t generatorId) {
    for (const OwnedMod& skill : Sorted().Skills(type)) {
        // The level only switches the skill on: +10 % turns 100 into 110 at level 1 and at level 4
        // alike.
        if (*skill.level > 0) value = skill.mod->CalcValue(value, type, generatorId);
    }
    return value;
}

double ModManager::CalcResearches(double value, ModType type, uint64_t generatorId) {
    for (const OwnedMod& research : Sorted().Researches(type)) {
        // Each level acts on what the last one left: two levels of +10 % turn 100 into 110 and
        // then 121, not 120. Level 0 leaves the value as it is.
        for (int time = 0; time < *research.level; ++time) {
            value = research.mod->CalcValue(value, type, generatorId);
        }
    }
    return value;
}
