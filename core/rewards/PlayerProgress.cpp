/*
 * Holds the one installed progress source, starting with the default one.
 */
#include "core/rewards/PlayerProgress.h"

#include "core/App.h"
#include "core/Player.h"

namespace {

std::unique_ptr<PlayerProgress>& Installed() {
    static std::unique_ptr<PlayerProgress> installed = std::make_unique<PlayerProgress>();
    return installed;
}

}  // namespace

Inventory* PlayerProgress::PlayerInventory() const {
    return App::Player ? &App::Player->inventory : nullptr;
}

PlayerProgress& PlayerProgress::Current() {
    return *Installed();
}

void PlayerProgress::Install(std::unique_ptr<PlayerProgress> progress) {
    // Never stores null, because Current dereferences the pointer unchecked. The old source is
    // destroyed here, so don't keep references from Current across this call.
    Installed() = progress ? std::move(progress) : std::make_unique<PlayerProgress>();
}
