/*
 * Adds ships and finds those in port or out by filtering the holder's records anew on each call.
 */
#include "activities/expeditions/ShipManager.h"

#include "core/Events.h"

bool ShipManager::AddNewShip(uint64_t id) {
    Ship* ship = GetData(id);
    if (!ship) return false;
    ship->amount += 1;
    Events::OnShipsChanged.Raise();
    return true;
}

std::vector<Ship*> ShipManager::GetAvailable() {
    std::vector<Ship*> available;
    for (auto& [id, ship] : data) {
        if (ship.IsActive() && !ship.IsOnExpedition()) available.push_back(&ship);
    }
    return available;
}

std::vector<Ship*> ShipManager::GetOnExpedition() {
    std::vector<Ship*> out;
    for (auto& [id, ship] : data) {
        if (ship.IsOnExpedition()) out.push_back(&ship);
    }
    return out;
}

// Crew counts once per record, whatever the amount: three ships of a kind that needs 10 add 10.
int ShipManager::GetActiveCrewCount() {
    int crew = 0;
    for (Ship* ship : GetOnExpedition()) crew += ship->RequiredCrew();
    return crew;
}
