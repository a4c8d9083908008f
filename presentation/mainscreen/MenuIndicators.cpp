#include "presentation/mainscreen/MenuIndicators.h"

#include <functional>
#include <utility>
#include <vector>

#include "core/App.h"
#include "core/Events.h"
#include "core/Player.h"
#include "engine/SceneObject.h"
#include "presentation/mainscreen/MainScreen.h"
#include "presentation/ui/Indicator.h"
#include "presentation/ui/UIMainMenuButton.h"

namespace {

using Listen = std::function<engine::Subscription(std::function<void()>)>;

template <class... Args>
Listen On(Event<Args...>& event) {
    return [&event](std::function<void()> refresh) {
        return event.Add([refresh = std::move(refresh)](Args...) { refresh(); });
    };
}

void AddIndicator(UIMainMenuButton& button, std::function<bool(Player&)> condition,
                  std::vector<Listen> events) {
    engine::SceneObject& object = button.Owner();
    const bool wasActive = object.ActiveSelf();
    // Switched off while it is set up, so the indicator looks for the first time with its condition known.
    object.SetActive(false);
    auto& indicator = object.AddComponent<FunctionIndicator>();
    indicator.objContent = object.FindChild("RedDot");
    indicator.shouldShow = [condition = std::move(condition)] {
        return App::Player && condition(*App::Player);
    };
    indicator.events = std::move(events);
    object.SetActive(wasActive);
}

}  // namespace

void AddMenuIndicators(const MainScreen& screen) {
    for (UIMainMenuButton* button : screen.menu) {
        switch (button->windowID) {
            case WindowID::ResearchPanel:
                AddIndicator(*button,
                             [](Player& player) { return player.researches.IsAnyResearchAvailableToBuy(); },
                             {On(Events::OnResearchComplete), On(Events::OnEverySecond)});
                break;
            case WindowID::SkillsPanel:
                AddIndicator(*button, [](Player& player) { return player.skills.skillPoints > 0; },
                             {On(Events::OnSkillChanged), On(Events::OnEverySecond)});
                break;
            case WindowID::Quests:
                AddIndicator(*button,
                             [](Player& player) {
                                 return player.quests.AnyQuestsToClaim() || player.achievements.AnyToClaim();
                             },
                             {On(Events::OnQuestCompleted), On(Events::OnAchivementChanged),
                              On(Events::OnEverySecond)});
                break;
            default:
                break;
        }
    }
}
