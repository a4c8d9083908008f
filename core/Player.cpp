/*
 * Sets up one player's record, hands out the daily reset moment and lists the fields for the save.
 * The constructor prepares the managers, a save's values may then be read through DescribeFields,
 * RemoveDataWithoutConfig drops stale records, and Initialize runs last on the finished state.
 * Expeditions and the shop reach GlobalResetTimestamp through callbacks, so a read from either can
 * be the one that starts a new day.
 */
#include "core/Player.h"

#include "core/Epoch.h"
#include "core/Events.h"
#include "core/IntExtensions.h"
#include "core/Log.h"
#include "core/config/Fields.h"
#include "core/save/DerivedFields.h"
#include "engine/Application.h"

Player::Player() {
    // These calls sit in the body because every member exists by then, including ships, which
    // expeditions refers to although it is declared later.
    researches.Initialize();
    expeditions.Initialize();
    quests.Initialize();
    generators.Initialize();
    skills.Initialize();
    avatars.Initialize();
    ships.Initialize();
    achievements.Initialize();
}

void Player::Initialize() {
    // This replaces the version read from the save, so code that needs the old one must look
    // before this call.
    saveVersion = engine::Application::Version();
    BringValuesIntoRange();
    // Remote values can move the ranges (fewer storage stages, other research levels).
    configsUpdated_ = Events::OnConfigsUpdated.Add([this] { BringValuesIntoRange(); });
    doubleProfits.Initialize();
    prestige.Initialize();
    expeditions.Resume();
    statistics.Initialize();
    fishCollection.Initialize();
}

Timestamp Player::GlobalResetTimestamp() {
    const Timestamp resetMoment = Epoch::GlobalResetTimestamp();
    // With 100 stored and a reset moment of 200, this read stores 200 and raises the event; the
    // next read finds 200 >= 200 and returns here. A new player's 0 also takes the moment.
    if (globalResetTime != 0 && globalResetTime >= resetMoment) return globalResetTime;
    globalResetTime = resetMoment;
    Log::Msg("<color=green>New rest time: " + IntExtensions::Time(Epoch::Duration(globalResetTime)) +
             "</color>");
    // Raised after the new time is stored, so a listener that asks for the reset moment returns
    // early instead of raising the event again.
    Events::OnGlobalReset.Raise();
    return globalResetTime;
}

void Player::RemoveDataWithoutConfig() {
    researches.RemoveDataWithoutConfig();
    expeditions.RemoveDataWithoutConfig();
    quests.RemoveDataWithoutConfig();
    generators.RemoveDataWithoutConfig();
    skills.RemoveDataWithoutConfig();
    avatars.RemoveDataWithoutConfig();
    ships.RemoveDataWithoutConfig();
    achievements.RemoveDataWithoutConfig();
}

void Player::DescribeFields(FieldVisitor& fields) {
    fields("name", name);
    fields("inventory", inventory);
    fields("researches", researches);
    fields("expeditions", expeditions);
    fields("quests", quests);
    fields("prestige", prestige);
    fields("generators", generators);
    fields("doubleProfits", doubleProfits);
    fields("skills", skills);
    fields("offlineIncome", offlineIncome);
    fields("shop", shop);
    fields("tutorial", tutorial);
    fields("avatars", avatars);
    fields("ships", ships);
    fields("achievements", achievements);
    fields("statistics", statistics);
    fields("fishCollection", fishCollection);
    fields("globalResetTime", globalResetTime);
    fields("saveVersion", saveVersion);
    fields("adsWatched", adsWatched);
    save::DescribeDerivedInt<&Player::GlobalResetTimestamp>(fields, "GlobalResetTimestamp", *this);
}
