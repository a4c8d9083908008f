#include "core/SaveManager.h"

#include <memory>

#include "core/App.h"
#include "core/Player.h"
#include "engine/KeyValueStore.h"

SaveManager::SaveManager() = default;

SaveManager::~SaveManager() {
    if (App::Player == player_.get()) App::Player = nullptr;
}

void SaveManager::Load() {
    player_ = std::make_unique<Player>();
    player_->Initialize();
    App::Player = player_.get();
}

void SaveManager::Save() {
    engine::KeyValueStore::Save();
}
