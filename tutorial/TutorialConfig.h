#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/config/ScriptableConfig.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialStep.h"

class ExpeditionConfig;
enum class WindowID : int32_t;

// Windows and interface objects that stay away until the tutorial reaches a step.
struct WindowVisibility {
    // The first step at which they are shown; a value past the last step shows them once the tutorial is
    // over.
    TutorialManager::Type showAtStep = TutorialManager::Type::BuildFirstBuilding;
    // Opened when shown, closed when hidden.
    std::vector<WindowID> windowID;
    // Paths of interface objects ("Menu/Ships"), switched on and off.
    std::vector<std::string> gameObj;

    void DescribeFields(FieldVisitor& fields);
};

// The tutorial as authored: its steps in the order they are played (ascending step types, the prestige step
// last) and what each step unlocks on the screen.
class TutorialConfig : public ScriptableConfig {
public:
    std::vector<std::unique_ptr<TutorialStep>> steps;
    std::vector<WindowVisibility> windowVisibilities;

    void DescribeFields(FieldVisitor& fields) override;
    bool Validate(const MasterConfig& content, std::string& error) const override;

    // The expedition the tutorial sends a ship on, while its step is not recorded: until then the expedition
    // list shows it alone. Nothing when there is no such step or it is done.
    static const ExpeditionConfig* ExpeditionShownAlone();
};

// Registers the step and task kinds by the names the content uses.
void RegisterTutorialContentTypes();
