#pragma once

#include <functional>

// The simulator's steps for features that live in other folders. The game installs them once at start-up;
// a step left empty does nothing, so the simulator runs before every feature is in place.
struct SimulatedFeatures {
    // Picks up the mini reward showing on the map, when there is one.
    std::function<void()> pickUpMiniReward;
    // Claims every available quest, then the main reward.
    std::function<void()> claimQuests;
    // Tries to buy every available research, cheapest first.
    std::function<void()> buyResearches;
    // Claims finished expeditions and sends free ships out, shortest expedition first.
    std::function<void()> runExpeditions;
    // For the timeline: the player's skill points and completed researches.
    std::function<double()> skillPoints;
    std::function<int()> researchesCompleted;

    // The steps every new simulator starts with.
    static SimulatedFeatures& Installed();
};
