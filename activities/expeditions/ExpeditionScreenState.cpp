/*
 * Works out what the expedition screens show: the expeditions to choose from, the ships for the
 * chosen one, the ships already out and the paid reset. The functions keep nothing between calls,
 * so a screen calls them again whenever a timer, a selection or a record changes. The selection is
 * read from the manager's selectedExpeditionID, and run times come from its GetDurationForShip,
 * which StartExpedition uses too.
 */
#include "activities/expeditions/ExpeditionScreenState.h"

#include <algorithm>
#include <sstream>

#include "activities/expeditions/ExpeditionsManager.h"
#include "activities/expeditions/ShipManager.h"
#include "core/Epoch.h"
#include "core/IntExtensions.h"
#include "core/NumberUtils.h"

namespace {

std::string PlainNumber(double value) {
    std::ostringstream text;
    // The default stream format drops needless zeros: 2.0 is written as 2 and 1.5 stays 1.5.
    text << value;
    return text.str();
}

std::string Highlighted(const std::string& value) {
    return "<color=#ffffff><b><size=110%>" + value + "</size></b></color>";
}

}  // namespace

std::vector<Expedition*> StartableExpeditions(ExpeditionsManager& expeditions) {
    std::vector<Expedition*> items = expeditions.GetAllData(ExpeditionsManager::kAllRecords);
    // This also drops records without a configuration, because IsUnlocked is false for them.
    std::erase_if(items, [](const Expedition* record) {
        return record->state != ExpeditionState::NotStarted || !ExpeditionsManager::IsUnlocked(*record);
    });
    // Sorts by the base duration at speed 1, before a ship is known. Expeditions of equal length
    // keep their order.
    std::ranges::stable_sort(items, {}, [](const Expedition* record) {
        const ExpeditionConfig* config = record->Config();
        return config ? config->duration : 0;
    });
    return items;
}

ExpeditionResetState DescribeExpeditionReset(ExpeditionsManager& expeditions) {
    ExpeditionResetState reset;
    // The caption and timer are filled in either way; the caller decides by this flag whether to
    // show the offer.
    reset.offered = expeditions.AreAllExpeditionsComplete();
    reset.caption = "Reset <sprite=2>" + PlainNumber(expeditions.Balance().resetPrice);
    reset.timerText = IntExtensions::Time(Epoch::Duration(expeditions.NextResetMoment()));
    return reset;
}

std::vector<Ship*> ShipsForSelectedExpedition(ExpeditionsManager& expeditions, ShipManager& ships) {
    const uint64_t selected = expeditions.selectedExpeditionID;
    if (selected == 0) return {};
    std::vector<Ship*> items = ships.GetAvailable();
    // The key is the run time for this very expedition, so it follows the rounding used when the
    // ship sails. Ships with equal times keep their order.
    std::ranges::stable_sort(items, {}, [&expeditions, selected](const Ship* ship) {
        return expeditions.GetDurationForShip(selected, ship->id);
    });
    return items;
}

ShipSlotState DescribeShipSlot(ExpeditionsManager& expeditions, const Ship& ship) {
    ShipSlotState slot;
    const ShipConfig* config = ship.Config();
    if (!config) return slot;
    slot.title = config->title;
    const int freeCrew = expeditions.AvailableCrewCount();
    // The whole free crew may be used: a ship that needs 5 sails with exactly 5 free.
    slot.canSail = config->requiredCrew <= freeCrew;
    if (!slot.canSail)
        slot.reason =
            "Needs " + std::to_string(config->requiredCrew) + " crew, " + std::to_string(freeCrew) + " free";

    const uint64_t selected = expeditions.selectedExpeditionID;
    const Expedition* record = selected ? expeditions.data.Find(selected) : nullptr;
    const ExpeditionConfig* expedition = record ? record->Config() : nullptr;
    // Without a selected expedition there is no run time to show, so the slot keeps its title and
    // crew check and leaves the description empty.
    if (!expedition) return slot;
    const int seconds = expeditions.GetDurationForShip(selected, ship.id);
    // An expedition of 3600 seconds that takes this ship 2400 saves 1200. A slower ship gives a
    // negative number and shows no saving.
    const int saved = expedition->duration - seconds;
    if (saved > 0) slot.savingText = "(-" + IntExtensions::Time(saved) + ")";
    slot.description = "Speed:    " + Highlighted(PlainNumber(config->baseSpeed)) + "\n" +
                       "Req. Crew:    " + Highlighted(std::to_string(config->requiredCrew)) + "\n" +
                       "Time:    <color=#ffffff><b><size=110%>" + IntExtensions::Time(seconds) +
                       " </size></b></color><color=#07FFC7>" + slot.savingText + "</color>\n";
    return slot;
}

ShipOutState DescribeShipOut(ExpeditionsManager& expeditions, const Ship& ship) {
    ShipOutState out;
    const ShipConfig* config = ship.Config();
    if (config) out.title = config->title;
    // Whole minutes only: 90 seconds are shown as 1.
    const int minutes = expeditions.Balance().adSkipDuration / 60;
    out.videoSkipCaption = "Skip\n<size=50%>(" + std::to_string(minutes) + " min)</size>";
    Expedition* record = ship.expeditionID ? expeditions.data.Find(ship.expeditionID) : nullptr;
    // A ship without a known expedition still gets its title and video caption; the rest stays at
    // the defaults.
    if (!record) return out;
    if (const ExpeditionConfig* expedition = record->Config()) out.title += " · " + expedition->title;
    out.readyForClaim = record->state == ExpeditionState::ReadyForClaim;
    const int left = record->SecondsLeft();
    if (out.readyForClaim) {
        out.timeText = "Expedition Complete";
        out.progress = 1;
    } else {
        out.timeText = IntExtensions::Time(left);
        // With 300 of 1200 seconds left the bar is at 0.75. A skip cuts the time left but not the
        // duration, so the bar jumps ahead. A duration of 0 would divide by zero and counts as
        // full.
        out.progress =
            record->duration > 0 ? std::clamp(1 - static_cast<float>(left) / record->duration, 0.f, 1.f) : 1;
    }
    out.gemSkipCaption = "Skip <sprite=2>" + NumberUtils::Format(expeditions.GetSkipPrice(record->id).amount);
    return out;
}
