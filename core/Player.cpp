#include "core/Player.h"

#include "core/Epoch.h"
#include "core/Events.h"
#include "core/IntExtensions.h"
#include "core/Log.h"
#include "engine/Application.h"

Player::Player() = default;

void Player::Initialize() {
    saveVersion = engine::Application::Version();
}

int Player::GlobalResetTimestamp() {
    const int resetMoment = Epoch::GlobalResetTimestamp();
    if (globalResetTime != 0 && globalResetTime >= resetMoment) return globalResetTime;
    globalResetTime = resetMoment;
    Log::Msg("<color=green>New rest time: " + IntExtensions::Time(Epoch::Duration(globalResetTime)) +
             "</color>");
    Events::OnGlobalReset.Raise();
    return globalResetTime;
}
