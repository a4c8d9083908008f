#pragma once

#include <functional>

// The simulator's steps for features that live in other folders. The game installs them once at start-up;
// a step left empty does nothing, so the simulator runs before every feature is in place.
struct SimulatedFeatures {
    // Tries to buy every available research, cheapest first.
    std::function<void()> buyResearches;
    // For the timeline: the player's skill points and completed researches.
    std::function<double()> skillPoints;
    std::function<int()> researchesCompleted;

    // The steps every new simulator starts with.
    static SimulatedFeatures& Installed();
};
