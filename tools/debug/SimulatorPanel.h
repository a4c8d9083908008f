#pragma once

#include <vector>

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"

class Simulator;

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The designers' panel for the simulator in the window: start and stop, the speed, the switches, the elapsed
// simulated time and the progress log once a run has stopped. A run here plays on a copy of the player: the
// real save is written first and nothing is saved during or after the run, until the game restarts.
class SimulatorPanel : public MonoBase {
public:
    // Builds its rows under its own object for that simulator; the panel starts hidden.
    void Build(Simulator& simulator);
    void Toggle() { GameObject().SetActive(!GameObject().ActiveSelf()); }

    void StartRun();
    void StopRun();
    // Multiplies the speed (a factor of 10 or 0.1 from the buttons), between 1 and 1000.
    void ChangeSpeed(float factor);

protected:
    void Update() override;

private:
    void AddSwitch(int row, float from, float to, const char* name, bool Simulator::*setting);

    engine::Ref<Simulator> simulator_;
    engine::Text* speed_ = nullptr;
    engine::Text* time_ = nullptr;
    engine::Text* log_ = nullptr;
    engine::SceneObject* start_ = nullptr;
    engine::SceneObject* stop_ = nullptr;
    std::vector<engine::Subscription> clicks_;
    std::vector<std::pair<engine::Text*, bool Simulator::*>> switches_;
};
