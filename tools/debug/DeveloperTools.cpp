/*
 * Adds a Simulator to the scene and, to the interface, a DEV button with the debug and simulator
 * panels. InstallDeveloperTools only stores AddDeveloperTools in the GameplayScene's hook, so it
 * has to run before the scene uses that hook; whether the tools are enabled is tested when the
 * hook is called.
 */
#include "tools/debug/DeveloperTools.h"

#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "presentation/scenes/GameplayScene.h"
#include "tools/Simulator.h"
#include "tools/debug/DebugPanel.h"
#include "tools/debug/PanelWidgets.h"
#include "tools/debug/SimulatorPanel.h"

namespace {

// Keeps the panels' openers alive with the interface.
class DeveloperButtons : public engine::Component {
public:
    // The component sits on the parent of both panels, so the handlers, which refer to the panels,
    // go away with them.
    std::vector<engine::Subscription> clicks;
};

}  // namespace

void AddDeveloperTools(engine::Scene& scene, engine::SceneObject& interface) {
    // Tested before anything is created, so without the developer tools there is no Simulator
    // object either.
    if (!engine::Application::DeveloperToolsEnabled()) return;
    Simulator& simulator = scene.CreateObject("Simulator").AddComponent<Simulator>();

    engine::SceneObject& tools = interface.CreateChild("Developer tools");
    tools.AddComponent<engine::RectTransform>().StretchToParent();
    auto& buttons = tools.AddComponent<DeveloperButtons>();
    auto& opener = debug_ui::Panel(tools, "DEV", 0.88f, 1);
    auto& openerRect = *opener.GetComponent<engine::RectTransform>();
    openerRect.anchorMin = {0.88f, 1};
    openerRect.pivot = {0.5f, 1};
    openerRect.sizeDelta = {0, debug_ui::kRowHeight};
    // Just under the main screen's top bar, clear of the gem counter.
    openerRect.SetAnchoredPosition({0, -180});
    auto dev = debug_ui::Button(opener, 0, 0, 1, "DEV");

    auto& debugPanel = debug_ui::Panel(tools, "Debug panel", 0, 0.5f).AddComponent<DebugPanel>();
    auto& simulatorPanel = debug_ui::Panel(tools, "Simulator panel", 0.5f, 1).AddComponent<SimulatorPanel>();
    debugPanel.Build();
    simulatorPanel.Build(simulator);
    // debugPanel is itself a reference, so the handler refers to the component and not to a local
    // that ends with this function.
    buttons.clicks.push_back(dev.button.onClick.Add([&debugPanel] { debugPanel.Toggle(); }));
    buttons.clicks.push_back(
        debug_ui::Button(debugPanel.GameObject(), 8, 0, 1, "Simulator").button.onClick.Add([&simulatorPanel] {
            simulatorPanel.Toggle();
        }));
}

void InstallDeveloperTools() {
    GameplayScene::addDeveloperTools = &AddDeveloperTools;
}
