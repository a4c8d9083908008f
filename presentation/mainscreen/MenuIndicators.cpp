/*
 * Attaches the red-dot indicators to the main screen's buttons. AddMenuIndicators chooses a
 * condition and a list of events by each menu button's windowID, AddIndicator stores them in a
 * FunctionIndicator, and AddIndicatorOf puts the component on the button's object. On gives events
 * with different argument lists one common shape, so a single list can mix them. A menu button
 * with any other windowID is left without an indicator.
 */
#include "presentation/mainscreen/MenuIndicators.h"

#include <functional>
#include <utility>
#include <vector>

#include "core/App.h"
#include "core/Events.h"
#include "core/Player.h"
#include "engine/SceneObject.h"
#include "presentation/mainscreen/MainScreen.h"
#include "presentation/mainscreen/OfflineStorageIndicator.h"
#include "presentation/ui/Indicator.h"
#include "presentation/ui/UIMainMenuButton.h"

namespace {

using Listen = std::function<engine::Subscription(std::function<void()>)>;

// Drops the event's arguments, so one plain refresh function can listen to any event. The returned
// function holds the event by reference, so the event has to outlive it.
template <class... Args>
Listen On(Event<Args...>& event) {
    return [&event](std::function<void()> refresh) {
        return event.Add([refresh = std::move(refresh)](Args...) { refresh(); });
    };
}

// Puts an indicator of the kind on the button's red dot; the button is switched off meanwhile, so the
// indicator looks for the first time with everything it needs.
template <class Kind, class Configure>
void AddIndicatorOf(UIMainMenuButton& button, Configure configure) {
    engine::SceneObject& object = button.Owner();
    const bool wasActive = object.ActiveSelf();
    object.SetActive(false);
    auto& indicator = object.AddComponent<Kind>();
    indicator.objContent = object.FindChild("RedDot");
    configure(indicator);
    // Puts back the earlier state rather than switching on, so a button that was inactive stays
    // inactive.
    object.SetActive(wasActive);
}

void AddIndicator(UIMainMenuButton& button, std::function<bool(Player&)> condition,
                  std::vector<Listen> events) {
    AddIndicatorOf<FunctionIndicator>(button, [&](FunctionIndicator& indicator) {
        // App::Player is looked up at every check, not captured once: with no player the dot stays
        // off, and a replaced player is picked up.
        indicator.shouldShow = [condition = std::move(condition)] {
            return App::Player && condition(*App::Player);
        };
        indicator.events = std::move(events);
    });
}

}  // namespace

void AddMenuIndicators(const MainScreen& screen) {
    for (UIMainMenuButton* button : screen.menu) {
        switch (button->windowID) {
            case WindowID::ResearchPanel:
                // The every-second event repeats the check even when no research completes.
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
            case WindowID::Expeditions:
                // Also once the island is in: a ship that came back while the game was closed raises nothing,
                // and the screen is built before the player's record is loaded.
                AddIndicator(*button, [](Player& player) { return player.expeditions.IsAnyToClaim(); },
                             {On(Events::OnShipsChanged), On(Events::OnExpeditionEnded),
                              On(Events::OnExpeditionCompleted), On(Events::OnLevelAnimationComplete)});
                break;
            default:
                break;
        }
    }
    // This indicator brings its own condition and subscriptions, so there is nothing to configure.
    if (screen.offlineStorage) AddIndicatorOf<OfflineStorageIndicator>(*screen.offlineStorage, [](auto&) {});
}
