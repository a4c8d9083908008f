/*
 * Ties the authored tutorial to the content system: the field lists name what is read, Validate
 * checks the result, and the registration function binds the names used for step and task kinds to
 * their classes. Those bindings have to exist before content that uses the names can be turned
 * into objects. The order and ending that Validate enforces are what the completion record relies
 * on, since it knows steps by type alone.
 */
#include "tutorial/TutorialConfig.h"

#include <string>

#include "activities/expeditions/ExpeditionConfig.h"
#include "core/App.h"
#include "core/Player.h"
#include "core/WindowID.h"
#include "core/config/ConfigManager.h"
#include "core/config/Fields.h"
#include "core/config/KindRegistry.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/TutorialTask.h"

void WindowVisibility::DescribeFields(FieldVisitor& fields) {
    fields("showAtStep", showAtStep);
    fields("windowID", windowID);
    fields("gameObj", gameObj);
}

void TutorialConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("steps", steps);
    fields("windowVisibilities", windowVisibilities);
}

bool TutorialConfig::Validate(const MasterConfig& content, std::string& error) const {
    if (!ScriptableConfig::Validate(content, error)) return false;
    // The first failure ends the check, so error describes one problem, with the index of the step
    // in its path.
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const TutorialStep* step = steps[index].get();
        const std::string path = "steps[" + std::to_string(index) + "]";
        // This test comes first because the checks below dereference both the step and its task.
        if (!step || !step->task) {
            error = path + ".task: every step has a task";
            return false;
        }
        if (!(step->task->target > 0)) {
            error = path + ".task.target: must be positive";
            return false;
        }
        // Equal types fail too: types 0, 1, 1 are refused at steps[2]. Two steps of one type would
        // share a record entry, so completing the first would mark the second done. The previous
        // step is known to be non-null from the last pass.
        if (index > 0 && step->type <= steps[index - 1]->type) {
            error = path + ".type: the steps stand in ascending order of their types";
            return false;
        }
    }
    // An empty list is accepted. Otherwise the ending matters because TutorialManager::IsCompleted
    // looks for ShowPrestige alone.
    if (!steps.empty() && steps.back()->type != TutorialManager::Type::ShowPrestige) {
        error = "steps: the last step is the prestige step, which ends the tutorial";
        return false;
    }
    return true;
}

const ExpeditionConfig* TutorialConfig::ExpeditionShownAlone() {
    const TutorialConfig* tutorial = App::Configs ? App::Configs->Get<TutorialConfig>() : nullptr;
    if (!tutorial || !App::Player) return nullptr;
    for (const auto& step : tutorial->steps) {
        const auto* expedition = dynamic_cast<const CompleteExpeditionStep*>(step.get());
        // Steps of other kinds are passed over whether or not they are done, so the expedition is
        // returned even while an earlier step is still being played.
        if (!expedition || App::Player->tutorial.IsStepCompleted(expedition->type)) continue;
        return expedition->expeditionConfig.Get();
    }
    return nullptr;
}

void RegisterTutorialContentTypes() {
    KindRegistry<ScriptableConfig>::Register<TutorialConfig>("TutorialConfig");
    using Steps = KindRegistry<TutorialStep>;
    Steps::Register<BuildStep>("BuildStep");
    Steps::Register<CollectStep>("CollectStep");
    Steps::Register<SwipeCollectStep>("SwipeCollectStep");
    Steps::Register<UpgradeGeneratorStep>("UpgradeGeneratorStep");
    Steps::Register<CompleteExpeditionStep>("CompleteExpeditionStep");
    Steps::Register<BuyResearchStep>("BuyResearchStep");
    Steps::Register<ShowWindowStep>("ShowWindowStep");

    using Tasks = KindRegistry<Task>;
    Tasks::Register<BuildGeneratorTask>("BuildGeneratorTask");
    Tasks::Register<CollectSoftCurrencyTask>("CollectSoftCurrencyTask");
    Tasks::Register<UpgradeGeneratorTask>("UpgradeGeneratorTask");
    Tasks::Register<BuyResearchTask>("BuyResearchTask");
    Tasks::Register<CompleteExpeditionTask>("CompleteExpeditionTask");
    Tasks::Register<ShowWindowTask>("ShowWindowTask");
}
