#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ScenarioScript.h"
#include "core/MonoBase.h"
#include "engine/Signal.h"
#include "engine/routine/Routine.h"

class ShiftedClock;

// Plays a scenario in the running game, one step after another: fingers and the back key go through the
// engine's input queue exactly as the window's mouse and keyboard send them, windows open through the window
// manager, currencies and the tutorial come from the developer panel's actions, and a time away is the game
// going to the background while the clock moves on. When the last step is done the game quits. A step that
// finds nothing to act on is skipped with a warning naming its line.
class ScenarioPlayer : public MonoBase {
public:
    using ShotTaker = std::function<void(const std::string& name)>;

    // Set before the player starts.
    std::vector<ScenarioStep> steps;
    // Writes the frame being made as a picture of that name.
    ShotTaker takeShot;

    ScenarioPlayer();
    ~ScenarioPlayer() override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine PlayAll();
    engine::Routine Play(const ScenarioStep& step);
    static void PutAwayDeveloperOpener();
    engine::Routine Tap(const ScenarioStep& step);
    engine::Routine Swipe(const ScenarioStep& step);
    engine::Routine Pinch(const ScenarioStep& step);
    engine::Routine Away(const ScenarioStep& step);
    void Give(const ScenarioStep& step) const;
    void GiveShips(const ScenarioStep& step) const;
    void GiveFish(const ScenarioStep& step) const;
    void Dev(const ScenarioStep& step) const;

    int introsFinished_ = 0;
    int introsAwaited_ = 0;
    std::unique_ptr<ShiftedClock> clock_;
    engine::Subscription introFinished_;
};
