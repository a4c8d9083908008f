#include "core/Player.h"

#include "engine/Application.h"

Player::Player() = default;

void Player::Initialize() {
    saveVersion = engine::Application::Version();
}
