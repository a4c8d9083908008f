#pragma once

#include <cstdint>

#include "economy/modifiers/ModType.h"

class GeneratorConfig;

// The one place every improvable number passes through: applies the player's skill modifiers, then the
// research modifiers, of one type to a value. Skills act once each; a research compounds once per level.
class ModManager {
public:
    static double Apply(double value, ModType type);
    static double Apply(double value, ModType type, const GeneratorConfig* generator);
    // The same as Apply, for callers that have no building in mind.
    static double CalcAll(double value, ModType type, const GeneratorConfig* generator = nullptr);
    static double CalcSkills(double value, ModType type, const GeneratorConfig* generator = nullptr);
    static double CalcResearches(double value, ModType type, const GeneratorConfig* generator = nullptr);

    // The same, by the building's id (0: no building).
    static double CalcSkills(double value, ModType type, uint64_t generatorId);
    static double CalcResearches(double value, ModType type, uint64_t generatorId);
};
