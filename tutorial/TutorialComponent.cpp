#include "tutorial/TutorialComponent.h"

#include "core/App.h"
#include "core/Player.h"

void TutorialComponent::CompleteAll() {
    if (!App::Player) {
        Log::Wrn("[Tutorial] No player is loaded; there is no tutorial to complete");
        return;
    }
    TutorialManager& record = App::Player->tutorial;
    for (int value = 0; value <= static_cast<int>(TutorialManager::Type::ShowPrestige); ++value) {
        record.Complete(static_cast<TutorialManager::Type>(value));
    }
    if (record.IsCompleted()) GameObject().SetActive(false);
}
