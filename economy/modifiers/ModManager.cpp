#include "economy/modifiers/ModManager.h"

#include <array>
#include <span>
#include <vector>

#include "core/rewards/ProgressConfigs.h"
#include "economy/modifiers/EconomyInputs.h"
#include "economy/modifiers/Mod.h"

namespace {

// The player's modifiers sorted by type, keeping record order within a type, so that a calculation walks
// only the modifiers that can change it. Levels stay live; the lists are rebuilt when the records change.
class ModsByType {
public:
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

    struct Key {
        const EconomyInputs* inputs = nullptr;
        uint64_t revision = 0;
        const OwnedMod* skills = nullptr;
        std::size_t skillCount = 0;
        const OwnedMod* researches = nullptr;
        std::size_t researchCount = 0;

        bool operator==(const Key&) const = default;
    };

    void Refresh() {
        const EconomyInputs& inputs = EconomyInputs::Current();
        const auto skills = inputs.SkillMods();
        const auto researches = inputs.ResearchMods();
        const Key key{&inputs,       inputs.ModsRevision(), skills.data(),
                      skills.size(), researches.data(),     researches.size()};
        if (built_ && key == key_) return;
        Sort(skills, skills_);
        Sort(researches, researches_);
        key_ = key;
        built_ = true;
    }

    static void Sort(std::span<const OwnedMod> owned, Lists& lists) {
        for (auto& list : lists) list.clear();
        for (const OwnedMod& entry : owned) {
            const auto type = entry.mod ? static_cast<std::size_t>(entry.mod->type) : lists.size();
            if (type < lists.size() && entry.level) lists[type].push_back(entry);
        }
    }

    Lists skills_;
    Lists researches_;
    Key key_;
    bool built_ = false;
};

ModsByType& Sorted() {
    static ModsByType sorted;
    return sorted;
}

uint64_t IdOf(const GeneratorConfig* generator) {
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
        if (*skill.level > 0) value = skill.mod->CalcValue(value, type, generatorId);
    }
    return value;
}

double ModManager::CalcResearches(double value, ModType type, uint64_t generatorId) {
    for (const OwnedMod& research : Sorted().Researches(type)) {
        for (int time = 0; time < *research.level; ++time) {
            value = research.mod->CalcValue(value, type, generatorId);
        }
    }
    return value;
}
