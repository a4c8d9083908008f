/*
 * Answers whether the player's present state meets a requirement: buildings, researches and skills
 * by their records, prestige, tutorial steps and windows straight from App. The first group
 * resolves its config through Named and then asks PlayerProgress, which may not know the answer.
 * Wherever the state can't be known, the check warns through NotMet and returns false, so missing
 * data never counts as met.
 */
#include "core/rewards/StateRequirements.h"

#include <optional>
#include <string>

#include "core/App.h"
#include "core/Log.h"
#include "core/Player.h"
#include "core/rewards/PlayerProgress.h"

namespace {

void NotMet(const std::string& reason) {
    Log::Wrn("[Requirements] " + reason + "; the requirement is not met");
}

// The configuration a requirement names; nullptr, after a warning, when the id names none of its class.
template <class T>
T* Named(const ConfigRef<T>& reference, const char* what) {
    T* config = reference.Get();
    if (!config)
        NotMet(std::string("A requirement names ") + what + " " + std::to_string(reference.id) +
               ", which does not exist");
    return config;
}

}  // namespace

bool GeneratorRequirement::IsMet() const {
    const GeneratorConfig* generator = Named(config, "building");
    if (!generator) return false;
    const std::optional<PlayerProgress::GeneratorState> state =
        PlayerProgress::Current().Generator(config.id);
    // No record is not the same as a record that says unbought: without one, even a requirement
    // with isBought false fails.
    if (!state) {
        NotMet("The record of the building '" + generator->name + "' is not known yet");
        return false;
    }
    // The level counts in both cases: with isBought false and level 3, an unbought building at
    // level 2 doesn't meet the requirement.
    return state->isBought == isBought && state->level >= level;
}

void GeneratorRequirement::DescribeFields(FieldVisitor& fields) {
    fields("config", config);
    fields("isBought", isBought);
    fields("level", level);
}

bool PrestigeLevelRequirement::IsMet() const {
    if (!App::Player) {
        NotMet("No player is loaded to have a prestige level");
        return false;
    }
    return App::Player->PrestigeLevel() >= level;
}

void PrestigeLevelRequirement::DescribeFields(FieldVisitor& fields) {
    fields("level", level);
}

bool ResearchRequirement::IsMet() const {
    const ResearchConfig* config = Named(research, "research");
    if (!config) return false;
    const std::optional<bool> completed = PlayerProgress::Current().IsResearchCompleted(research.id);
    if (!completed) {
        NotMet("Whether the research '" + config->name + "' is completed is not known yet");
        return false;
    }
    // A research that is known but unfinished gives a plain false here, with no warning; only an
    // empty optional warns above.
    return *completed;
}

void ResearchRequirement::DescribeFields(FieldVisitor& fields) {
    fields("research", research);
}

bool SkillRequirement::IsMet() const {
    const SkillConfig* config = Named(skill, "skill");
    if (!config) return false;
    const std::optional<int> level = PlayerProgress::Current().SkillLevel(skill.id);
    if (!level) {
        NotMet("The level of the skill '" + config->name + "' is not known yet");
        return false;
    }
    return *level > 0;
}

void SkillRequirement::DescribeFields(FieldVisitor& fields) {
    fields("skill", skill);
}

bool TutorialStepRequirement::IsMet() const {
    if (!App::Player) {
        NotMet("No player is loaded to have completed tutorial steps");
        return false;
    }
    return App::Player->tutorial.IsStepCompleted(type);
}

void TutorialStepRequirement::DescribeFields(FieldVisitor& fields) {
    fields("type", type);
}

bool WindowRequirement::IsMet() const {
    if (!App::Windows) {
        NotMet("There are no windows to be open or closed");
        return false;
    }
    // Comparing the two flags covers both wishes: a closed window gives false == false, which is
    // met when requireOpen is false.
    return App::Windows->IsOpened(requiredWindow) == requireOpen;
}

void WindowRequirement::DescribeFields(FieldVisitor& fields) {
    fields("requiredWindow", requiredWindow);
    fields("requireOpen", requireOpen);
}
