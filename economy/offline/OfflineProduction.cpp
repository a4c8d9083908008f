#include "economy/offline/OfflineProduction.h"

namespace {

std::unique_ptr<OfflineProduction>& Installed() {
    static std::unique_ptr<OfflineProduction> installed = std::make_unique<OfflineProduction>();
    return installed;
}

}  // namespace

OfflineProduction& OfflineProduction::Current() {
    return *Installed();
}

void OfflineProduction::Install(std::unique_ptr<OfflineProduction> production) {
    Installed() = production ? std::move(production) : std::make_unique<OfflineProduction>();
}
