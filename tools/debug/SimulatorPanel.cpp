/*
 * Lets a designer drive a Simulator from buttons and shows its state. Build lays out the rows and
 * connects each button, the handlers change the simulator directly, and Update reads it back into
 * the captions each time it runs. The panel therefore keeps no copy of the speed or the switches,
 * and changes made elsewhere show up too. Build has to come first, and every later use checks that
 * the simulator reference still gives one.
 */
#include "tools/debug/SimulatorPanel.h"

#include <algorithm>
#include <string>

#include "core/App.h"
#include "core/Log.h"
#include "core/NumberUtils.h"
#include "core/SaveManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tools/Simulator.h"
#include "tools/debug/PanelWidgets.h"

namespace {

// The log shows its last lines; the whole log goes to the platform log when the run stops.
constexpr std::size_t kLogLinesShown = 10;
constexpr float kSlowest = 1;
constexpr float kFastest = 1000;

}  // namespace

void SimulatorPanel::Build(Simulator& simulator) {
    simulator_ = &simulator;
    engine::SceneObject& panel = GameObject();
    auto start = debug_ui::Button(panel, 0, 0, 0.5f, "Start");
    auto stop = debug_ui::Button(panel, 0, 0.5f, 1, "Stop");
    // The owning objects are kept so that Update can show Start or Stop, whichever applies.
    start_ = &start.button.Owner();
    stop_ = &stop.button.Owner();
    // The subscriptions are stored in the panel, since the handlers capture this and are needed
    // for as long as the panel is.
    clicks_.push_back(start.button.onClick.Add([this] { StartRun(); }));
    clicks_.push_back(stop.button.onClick.Add([this] { StopRun(); }));
    clicks_.push_back(
        debug_ui::Button(panel, 1, 0, 0.25f, "÷10").button.onClick.Add([this] { ChangeSpeed(0.1f); }));
    // This label spans the full row, and its centred text appears between the two speed buttons at
    // the outer quarters.
    speed_ = &debug_ui::Label(panel, 1, 1, "");
    clicks_.push_back(
        debug_ui::Button(panel, 1, 0.75f, 1, "×10").button.onClick.Add([this] { ChangeSpeed(10); }));
    AddSwitch(2, 0, 0.5f, "Prestige", &Simulator::doPrestige);
    AddSwitch(2, 0.5f, 1, "Super", &Simulator::useHC);
    AddSwitch(3, 0, 0.5f, "Mini rewards", &Simulator::collectMiniRewards);
    AddSwitch(3, 0.5f, 1, "Ads", &Simulator::useAds);
    AddSwitch(4, 0, 0.5f, "Pause", &Simulator::pause);
    clicks_.push_back(debug_ui::Button(panel, 4, 0.5f, 1, "Close").button.onClick.Add([this] { Toggle(); }));
    time_ = &debug_ui::Label(panel, 5, 1, "");
    log_ = &debug_ui::Label(panel, 6, static_cast<int>(kLogLinesShown), "");
    log_->fontSize = 26;
    panel.SetActive(false);
}

// The setting is a pointer to a bool member of Simulator, so one handler and one caption loop
// serve all the switches.
void SimulatorPanel::AddSwitch(int row, float from, float to, const char* name, bool Simulator::*setting) {
    auto parts = debug_ui::Button(GameObject(), row, from, to, name);
    switches_.emplace_back(&parts.caption, setting);
    clicks_.push_back(parts.button.onClick.Add([this, setting] {
        if (Simulator* simulator = simulator_.Get()) simulator->*setting = !(simulator->*setting);
    }));
}

void SimulatorPanel::StartRun() {
    Simulator* simulator = simulator_.Get();
    if (!simulator || simulator->IsRunning()) return;
    // The save has to be written before the flag below is raised, because from then on nothing is
    // saved. StopRun leaves the flag raised.
    App::Save();
    SaveManager::isClearingData = true;
    Log::Wrn(
        "[Simulator] The run plays on a copy of the player: your save was written and nothing more is saved "
        "until the game starts again");
    simulator->StartSimulation();
}

void SimulatorPanel::StopRun() {
    if (Simulator* simulator = simulator_.Get()) simulator->StopSimulation();
}

void SimulatorPanel::ChangeSpeed(float factor) {
    // At speed 1 the ÷10 button would give 0.1 and stays at 1; at 1000 the ×10 button stays at
    // 1000.
    if (Simulator* simulator = simulator_.Get())
        simulator->SetSpeed(std::clamp(simulator->simulationSpeed * factor, kSlowest, kFastest));
}

void SimulatorPanel::Update() {
    const Simulator* simulator = simulator_.Get();
    if (!simulator) return;
    const bool running = simulator->IsRunning();
    start_->SetActive(!running);
    stop_->SetActive(running);
    speed_->text = "speed ×" + NumberUtils::Format(simulator->simulationSpeed);
    speed_->alignment = engine::TextAlign::Center;
    for (auto& [caption, setting] : switches_) {
        // The name is whatever stands before the colon, so "Pause: on" becomes "Pause" and then
        // "Pause: off". A fresh caption has no colon, and substr then takes all of it. A switch
        // name must not contain a colon itself.
        const std::string name = caption->text.substr(0, caption->text.find(':'));
        caption->text = name + (simulator->*setting ? ": on" : ": off");
    }
    time_->text = simulator->timeText;
    const auto& progress = simulator->prestigeProgress;
    std::string shown;
    if (!running) {
        // Taking the smaller of the two sizes keeps the unsigned subtraction from wrapping: 25
        // lines start at 15, while 4 lines start at 0.
        for (std::size_t line = progress.size() - std::min(progress.size(), kLogLinesShown);
             line < progress.size(); ++line)
            shown += progress[line] + '\n';
    }
    log_->text = shown;
}
