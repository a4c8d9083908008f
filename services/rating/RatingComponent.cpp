/*
 * Greets the player at each enabling, then listens for purchases until the required building is
 * bought and the request is shown.
 */
#include "services/rating/RatingComponent.h"

#include "core/App.h"
#include "core/Events.h"
#include "core/Player.h"
#include "engine/KeyValueStore.h"
#include "services/notifications/Toast.h"

void RatingComponent::OnEnable() {
    Toast::Show(WELCOME_TEXT);
    // The greeting above comes before this test, so players past the first level see it too.
    if (App::Player && App::Player->PrestigeLevel() > 1) {
        SetEnabled(false);
        return;
    }
    generatorBought_ = Events::OnGeneratorBought.Add([this](uint64_t id) { OnGeneratorBought(id); });
}

void RatingComponent::OnDisable() {
    generatorBought_.Reset();
}

void RatingComponent::OnGeneratorBought(uint64_t generatorId) {
    // Other buildings are ignored, and the stored flag silences later purchases, in later runs as
    // well.
    if (generatorId != requiredGenerator || engine::KeyValueStore::GetInt(ASKED_KEY, 0) != 0) return;
    engine::KeyValueStore::SetInt(ASKED_KEY, 1);
    Toast::Show(REQUEST_TEXT);
}
