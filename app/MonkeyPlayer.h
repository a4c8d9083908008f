#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/MonkeyPlan.h"
#include "core/MonoBase.h"
#include "engine/Signal.h"
#include "engine/routine/Routine.h"

// Plays a monkey run in the game's window: every input of its plan goes into SDL's event queue as the
// system would send it (engine/sdl/InjectedInput.h), from the end of the island's intro on. Afterwards it
// presses back until nothing but the widgets is open, reports what it sent and whether the main screen
// came back, and quits the game.
class MonkeyPlayer : public MonoBase {
public:
    using ShotTaker = std::function<void(const std::string& name)>;

    // Set before the player starts.
    uint64_t seed = 0;
    std::vector<MonkeyAction> plan;
    // Writes the frame being made as a picture of that name; a shot every half minute when set.
    ShotTaker takeShot;

    // Back actions after the last input of the plan before the main screen counts as lost.
    static constexpr int kBackActionsAtTheEnd = 12;

protected:
    void OnEnable() override;
    void Start() override;

private:
    engine::Routine PlayAll();
    engine::Routine Send(const MonkeyAction& action);
    engine::Routine Frames(int count);
    engine::Routine CloseEveryWindow();
    void Report(int backActionsAtTheEnd) const;

    bool introFinished_ = false;
    int64_t frame_ = 0;
    std::map<MonkeyGesture, int> sent_;
    std::array<int, 2> byDevice_{};
    std::array<int, 2> byKey_{};
    engine::Subscription introFinishedSubscription_;
};

// What stands between the player and the main screen: the names of the open windows that are not widgets,
// oldest first, and a rewarded video that is playing.
std::vector<std::string> WhatCoversTheMainScreen();
