#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

enum class WindowID : int32_t;

// What a finger step aims at: a point of the 1080×1920 reference screen (from its top-left corner), a
// building or one of its overlays (by its place in the buying order from 1, or its title), or an active
// interface object by name.
struct ScenarioTarget {
    enum class Kind { Point, Building, BuyButton, ClaimBubble, UpgradePanel, Interface, TutorialPointer };
    Kind kind = Kind::Point;
    engine::Vec2 point;
    // The building's number or title, or the interface object's name.
    std::string name;
};

// The developer panel's actions a scenario can ask for, named in scripts as the panel's buttons are.
enum class DevAction {
    Prestige,
    AddSoftCurrency,
    AddHardCurrency,
    BuildAll,
    CompleteTutorial,
    PlayMonsterFight,
    PlayCocoSlice,
    PlayFishing
};

// One line of a scenario.
struct ScenarioStep {
    enum class Kind { Wait, WaitForIntro, Tap, Swipe, Pinch, Back, Open, Give, Away, Dev, Shot };
    Kind kind = Kind::Wait;
    // Where the step stands in its script, for messages.
    int line = 0;
    // Wait: frames to wait; Swipe and Pinch: frames the fingers take.
    int frames = 0;
    // Tap and Swipe: where the finger goes down; Pinch: the point between the two fingers.
    ScenarioTarget target;
    // Swipe between points: where the finger is lifted.
    engine::Vec2 swipeEnd;
    // Pinch: how far apart the fingers are across, first and last, in reference units.
    float spreadFrom = 0;
    float spreadTo = 0;
    WindowID window{};
    // Give: how much; Away: how many seconds.
    double amount = 0;
    DevAction devAction{};
    // Open: the window's name; Give: "coins", "gems", "ships" or "fish"; Shot: the picture's name.
    std::string name;
};

// A parsed scenario, or the first error found in it ("FILE:LINE: what is wrong").
struct ScenarioScript {
    std::vector<ScenarioStep> steps;
    std::string error;
    // The game starts at the loading screen, as a player's does, instead of on the island at once.
    bool startsAtLoadingScreen = false;
};

// Reads a scenario, one step a line; blank lines and everything after '#' are ignored:
//   wait <frames> | wait intro
//   tap <x> <y> | tap building|buy|claim|upgrade <number or title> | tap ui <object name> | tap pointer
//   swipe <x0> <y0> <x1> <y1> <frames> | swipe building <number or title> <frames> | swipe pointer <frames>
//   pinch <x> <y> <spread from> <spread to> <frames>
//   back
//   open <window name> | give coins|gems|ships|fish <amount> | away <seconds>[s|m|h|d]
//   dev <developer panel action> | shot <name>
// A first line "start loading" begins at the loading screen (and its consent popup) as a player's start does.
ScenarioScript ParseScenario(std::string_view text, std::string_view source);
ScenarioScript LoadScenario(const std::filesystem::path& file);
