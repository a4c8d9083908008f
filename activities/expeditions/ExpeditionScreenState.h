#pragma once

#include <string>
#include <vector>

class Expedition;
class ExpeditionsManager;
class Ship;
class ShipManager;

// What the expedition screens show, worked out from the records so that every text can be checked headless.

// The open expeditions that can be started today, shortest first.
std::vector<Expedition*> StartableExpeditions(ExpeditionsManager& expeditions);

// The paid reset: offered once every expedition of the day is completed.
struct ExpeditionResetState {
    bool offered = false;
    // "Reset <sprite=2>{price}".
    std::string caption;
    // The time until the daily reset renews the expeditions for free.
    std::string timerText;
};

ExpeditionResetState DescribeExpeditionReset(ExpeditionsManager& expeditions);

// The ships in port for the selected expedition, quickest first; none without a selection.
std::vector<Ship*> ShipsForSelectedExpedition(ExpeditionsManager& expeditions, ShipManager& ships);

// One ship of the ship list for the selected expedition.
struct ShipSlotState {
    std::string title;
    // Speed, crew and run time, a line each; the run time ends with the saving text.
    std::string description;
    // "(-{time saved})" for a ship quicker than the expedition's base time; empty otherwise.
    std::string savingText;
    // The free crew can sail it.
    bool canSail = false;
    // Why it can't sail; empty when it can.
    std::string reason;
};

ShipSlotState DescribeShipSlot(ExpeditionsManager& expeditions, const Ship& ship);

// One ship out on its expedition.
struct ShipOutState {
    std::string title;
    bool readyForClaim = false;
    // The time left, or "Expedition Complete".
    std::string timeText;
    // How far the run is, 0 … 1.
    float progress = 0;
    // "Skip\n<size=50%>({minutes} min)</size>": what a watched video takes off.
    std::string videoSkipCaption;
    // "Skip <sprite=2>{price}".
    std::string gemSkipCaption;
};

ShipOutState DescribeShipOut(ExpeditionsManager& expeditions, const Ship& ship);
